/*
 * Shows worlds 7 to 12 as buttons with locks and star counts, and passes a tap to the base class,
 * which decides whether the world opens. Binding fills three arrays indexed by world number, and
 * the later steps read the same slots. Locks and stars are refreshed at each appearance, while the
 * unlock animation waits until the screen has appeared.
 */
#include "shell/HardLevelsSelectionViewController.hpp"

#include <string>

#include "progress/Records.hpp"
#include "common/Utils.hpp"

namespace velkor {

using platform::ui::View;

namespace {
// Both ends are included. The outlet arrays have 13 slots, so 12 is the highest index they can
// take; a higher kLast needs larger arrays.
constexpr int kFirst = 7;
constexpr int kLast = 12;
}  // namespace

void HardLevelsSelectionViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  for (int w = kFirst; w <= kLast; ++w) {
    // World 7, for example, binds btnMundo7, lock7 and starsMundo7, and the action goWorld7.
    const std::string n = std::to_string(w);
    b.outlet("btnMundo" + n, btnMundo[w]);
    b.outlet("lock" + n, lock[w]);
    b.outlet("starsMundo" + n, starsMundo[w]);
    b.action("goWorld" + n, [this, w](View&) { goWorldNumber(w); });
    worldActions[w] = [this, w] { goWorldNumber(w); };
  }
  b.outlet("scrollView", scrollView);
  b.action("goBack:", [this](View&) { goBack(); });
}

void HardLevelsSelectionViewController::viewDidLoad() {
  PickWorldViewController::viewDidLoad();
  if (scrollView) {
    scrollView->setContentSize(Utils::isIpad() ? platform::ui::Size{1024, 768} : platform::ui::Size{1405, 320});
  }
  for (int w = kFirst; w <= kLast; ++w) {
    Utils::formatStarsLabelToAvengeanceFont(starsMundo[w].get(), 11,
                                            platform::ui::Color::rgba(133 / 255.f, 60 / 255.f, 9 / 255.f, 1));
  }
}

void HardLevelsSelectionViewController::updateLocks() {
  for (int w = kFirst; w <= kLast; ++w) showLock(lock[w].get(), w, menus().progress->worldPackBought(w));
}

void HardLevelsSelectionViewController::viewWillAppear(bool animated) {
  updateLocks();
  Records* r = records();
  for (int w = kFirst; w <= kLast; ++w) {
    // Without records the label still gets a text, "0/24".
    if (starsMundo[w]) starsMundo[w]->setText(std::to_string(r ? r->nEstrelasMundo(w) : 0) + "/24");
  }
  PickWorldViewController::viewWillAppear(animated);
}

void HardLevelsSelectionViewController::viewDidAppear(bool animated) {
  PickWorldViewController::viewDidAppear(animated);
  animateWorldTransitionWithCompletion(nullptr);
}

void HardLevelsSelectionViewController::getViewToMoveToAnimating(View*& button, View*& lockView) {
  // For a world outside 7 to 12 both pointers keep what the caller put in them. The test also
  // keeps the index inside the arrays.
  if (doAnimationForWorld >= kFirst && doAnimationForWorld <= kLast) {
    button = btnMundo[doAnimationForWorld].get();
    lockView = lock[doAnimationForWorld].get();
  }
}

void HardLevelsSelectionViewController::goWorldNumber(int world) {
  if (world < kFirst || world > kLast) return;
  tryToGoToWorld(world, achievementGroupOfWorld(world), lock[world].get());
}

void HardLevelsSelectionViewController::goBack() { dismissViewController(true); }

}  // namespace velkor
