/*
 * Reuses the full world menu's bindings and appearance steps, then narrows them to worlds 2 to 6
 * plus one entry for the hard worlds. The base calls the overridden lock and animation hooks, so
 * its shared steps act on this menu's own views. Control leaves through presentHardLevels, either
 * from a tap or when an armed animation finds a button without a lock. The level list and
 * analytics object are passed on to the screen it opens.
 */
#include "shell/PlayMenuBViewController.hpp"

#include <string>

#include "progress/Records.hpp"
#include "shell/HardLevelsSelectionViewController.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"

namespace velkor {

using platform::ui::View;

PlayMenuBViewController::PlayMenuBViewController(std::shared_ptr<WorldViewController> worldViewController,
                                                 std::shared_ptr<platform::ui::ViewController> moreGamesViewController,
                                                 std::shared_ptr<VelkorAnalytics> analytics)
    : PlayMenuViewController("PlayMenuBViewController"), analytics(std::move(analytics)) {
  controladorMundo = std::move(worldViewController);
  controladorMoreGames = std::move(moreGamesViewController);
}

void PlayMenuBViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  PlayMenuViewController::bindInterface(b);
  b.outlet("btnHardLevels", btnHardLevels);
  b.outlet("starsHardLevels", starsHardLevels);
  b.action("goHardLevels", [this](View&) { goHardLevels(); });
}

void PlayMenuBViewController::viewDidLoad() {
  PlayMenuViewController::viewDidLoad();
  // Must follow the base viewDidLoad, which has just set the size for twelve worlds; this menu is
  // shorter, 1003 instead of 1270 on iPad and 2720 instead of 3850 elsewhere.
  if (scrollView) {
    scrollView->setContentSize(Utils::isIpad() ? platform::ui::Size{1024, 1003} : platform::ui::Size{2720, 320});
  }
  Utils::formatStarsLabelToAvengeanceFont(starsHardLevels.get(), 11,
                                          platform::ui::Color::rgba(133 / 255.f, 60 / 255.f, 9 / 255.f, 1));
  // The outlet is typed as a plain View, so the text styling applies only if it really is a Label.
  // The label keeps its own point size, cut to a whole number: 17.5 becomes 17.
  if (auto* label = dynamic_cast<platform::ui::Label*>(lblUserCreatedLevelsOnTop.get())) {
    const int size = static_cast<int>(label->font().pointSize());
    Utils::formatStarsLabelToAvengeanceFont(label, size, platform::ui::Color::rgba(62 / 255.f, 62 / 255.f, 62 / 255.f, 1));
  }
  doAnimationForWorld = -1;
}

void PlayMenuBViewController::updateLocks() {
  for (int w = 2; w <= 6; ++w) showLock(lock[w].get(), w, w >= 4 && menus().progress->worldPackBought(w));
  showLock(lockHoliday.get(), 13, false);
  showLock(lockUserCreatedLevels.get(), Records::kUserLevelsWorld, false);
}

void PlayMenuBViewController::viewWillAppear(bool animated) {
  if (starsHardLevels) {
    Records* r = records();
    int stars = 0;
    // Six worlds at up to 24 stars give the 144 in the text. Without records the loop ends at once
    // and the label reads 0/144.
    for (int w = kFirstHardWorld; w <= kLastHardWorld && r; ++w) stars += r->nEstrelasMundo(w);
    starsHardLevels->setText(std::to_string(stars) + "/144");
  }
  // The world menu's own steps: locks (this menu's), the star labels it has, the holiday
  // background off, the multiplayer buttons and the badges.
  PlayMenuViewController::viewWillAppear(animated);
}

void PlayMenuBViewController::viewDidAppear(bool animated) {
  // Goes past PlayMenuViewController's version, which would start the same animation with an empty
  // completion and never reach the hard-worlds screen.
  PickWorldViewController::viewDidAppear(animated);
  // The completion may run after this screen is gone, so it holds only a weak reference and then
  // does nothing.
  std::weak_ptr<ViewController> weak = weak_from_this();
  animateWorldTransitionWithCompletion([weak](bool noLockHere) {
    auto self = std::static_pointer_cast<PlayMenuBViewController>(weak.lock());
    if (self && noLockHere) self->presentHardLevels(kFirstHardWorld);
  });
}

void PlayMenuBViewController::getViewToMoveToAnimating(View*& button, View*& lockView) {
  if (doAnimationForWorld >= 2 && doAnimationForWorld <= 6) {
    button = btnMundo[doAnimationForWorld].get();
    lockView = lock[doAnimationForWorld].get();
  } else if (doAnimationForWorld == kFirstHardWorld) {
    // The lock output is left untouched because the hard-levels button has none.
    button = btnHardLevels.get();
  }
}

void PlayMenuBViewController::goHardLevels() { presentHardLevels(-1); }

void PlayMenuBViewController::presentHardLevels(int world) {
  auto hard = std::make_shared<HardLevelsSelectionViewController>();
  hard->setMenus(&menus());
  hard->controladorMundo = controladorMundo;
  hard->analytics = analytics;
  // Set before presenting, since the new screen reads it once shown.
  hard->doAnimationForWorld = world;
  presentViewController(hard, true);
}

std::shared_ptr<HardLevelsSelectionViewController> PlayMenuBViewController::presentedHardLevels() const {
  auto* presented = presentedViewController();
  if (!presented) return nullptr;
  return std::dynamic_pointer_cast<HardLevelsSelectionViewController>(presented->shared_from_this());
}

}  // namespace velkor
