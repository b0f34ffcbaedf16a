/*
 * Fills the new-bike screen from stored content, lays it on a window and reports the player's
 * choice to a delegate. showNewBike stores the content before it asks for the view, because
 * viewDidLoad reads it to fill the picture, the title and the achievement rows. The information
 * panel starts transparent and is revealed by the animation's callbacks. The use-it and shop
 * buttons report their choice first and then end in dismiss, which gives up the reference the
 * screen holds to itself.
 */
#include "raceflow/screens/NewBikeAnimationViewController.hpp"

#include <algorithm>

#include "platform/ui/Application.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "raceflow/screens/UnlockAnimationViewController.hpp"
#include "common/Utils.hpp"

namespace velkor {
namespace {

// The constant exists for its initialiser, which registers the class during static initialisation
// so that the interface loader can create this screen by name.
const bool kOwnerRegistered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("NewBikeAnimationViewController",
                                                    [] { return std::make_shared<NewBikeAnimationViewController>(); });
  return true;
}();

}  // namespace

void NewBikeAnimationViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewWithInformation", viewWithInformation);
  b.outlet("imgOfPrize", imgOfPrize);
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblCongratulations", lblCongratulations);
  b.outlet("lblCongratulationsSubTitle", lblCongratulationsSubTitle);
  b.outlet("lblUseIt", lblUseIt);
  for (int i = 0; i < kAchievementRows; ++i) {
    // Outlet names count from 1 and the arrays from 0: i = 0 binds "achievement1Text" to
    // achievementText[0], and i = 4 binds "achievement5Text" to achievementText[4].
    const std::string n = std::to_string(i + 1);
    b.outlet("achievement" + n + "Text", achievementText[static_cast<std::size_t>(i)]);
    b.outlet("imgAchievement" + n, imgAchievement[static_cast<std::size_t>(i)]);
    b.outlet("imgCheckedAchievement" + n, imgCheckedAchievement[static_cast<std::size_t>(i)]);
  }
  // The actions capture a bare this, so the bindings must not call them once the screen is gone.
  b.action("dismissCurrentView:", [this](platform::ui::View& sender) { dismissCurrentView(sender); });
  b.action("pressedUseIt:", [this](platform::ui::View& sender) { pressedUseIt(sender); });
  b.action("pressedShop:", [this](platform::ui::View& sender) { pressedShop(sender); });
}

platform::ui::Window& NewBikeAnimationViewController::window() const {
  return window_ ? *window_ : platform::ui::Application::shared().keyWindow();
}

AchievementsManager& NewBikeAnimationViewController::achievements() const {
  return achievements_ ? *achievements_ : AchievementsManager::sharedAchievementsManager();
}

void NewBikeAnimationViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  const platform::ui::Rect w = static_cast<platform::ui::View&>(window()).frame();
  // The longer window side becomes the width, which keeps the screen landscape even if the window
  // reports portrait: 320 by 480 gives a view of 480 by 320. Centring on the window's midpoint
  // then places it correctly in both cases.
  view().setFrame(platform::ui::Rect(0, 0, std::max(w.width(), w.height()), std::min(w.width(), w.height())));
  view().setCenter({w.midX(), w.midY()});
  // Kept transparent until the animation covers the screen; otherwise the panel would be seen
  // before the animation reveals it.
  if (viewWithInformation) viewWithInformation->setAlpha(0);
  fillScreen();
  for (platform::ui::Label* label : {lblCongratulations.get(), lblCongratulationsSubTitle.get(), lblUseIt.get(), lblTitle.get()}) {
    Utils::formatStarsLabelToAvengeanceFont(label);
  }
}

void NewBikeAnimationViewController::fillScreen() {
  if (imgOfPrize) {
    const platform::ui::Rect frame = imgOfPrize->frame();
    // Guards against a missing picture and against dividing by a zero height. The view then keeps
    // its size from the layout.
    if (imgToShow && imgToShow->size().height > 0) {
      // Keeps the picture's proportions at the layout's height: a 200 by 100 picture in a frame 50
      // high gets a width of 50 * 200 / 100 = 100.
      const double width = frame.height() * imgToShow->size().width / imgToShow->size().height;
      const platform::ui::Point centre = imgOfPrize->center();
      imgOfPrize->setBounds(platform::ui::Rect(0, 0, width, imgOfPrize->bounds().height()));
      imgOfPrize->setCenter(centre);
    }
    imgOfPrize->setImage(imgToShow);
  }
  if (lblTitle) lblTitle->setText(mainTitle);
  std::vector<std::shared_ptr<Achievement>> list;
  // An unknown identifier leaves the list empty, and the loop below then hides all the rows.
  if (auto group = achievements().getAchievementGroup(identifier)) list = group->getAllAchievements();
  for (int i = 0; i < kAchievementRows; ++i) {
    // A group of three fills rows 0 to 2 and hides rows 3 and 4. Achievements beyond the fifth are
    // not shown, and a null entry hides its row.
    if (static_cast<std::size_t>(i) < list.size() && list[static_cast<std::size_t>(i)]) {
      showAchievementRow(i, *list[static_cast<std::size_t>(i)]);
    } else {
      hideAchievementRow(i);
    }
  }
}

void NewBikeAnimationViewController::showAchievementRow(int index, const Achievement& achievement) {
  // The index goes straight into fixed-size arrays, so anything outside 0 to 4 is refused.
  if (index < 0 || index >= kAchievementRows) return;
  const auto i = static_cast<std::size_t>(index);
  if (imgAchievement[i]) imgAchievement[i]->setHidden(false);
  if (achievementText[i]) {
    achievementText[i]->setHidden(false);
    achievementText[i]->setText(achievement.getDescription());
  }
  if (imgCheckedAchievement[i]) imgCheckedAchievement[i]->setHidden(!achievement.isCompleted());
}

void NewBikeAnimationViewController::hideAchievementRow(int index) {
  if (index < 0 || index >= kAchievementRows) return;
  const auto i = static_cast<std::size_t>(index);
  // Labels and image views are cast to their common base because a braced list in a range-for
  // needs a single element type.
  for (platform::ui::View* v : {static_cast<platform::ui::View*>(achievementText[i].get()),
                                static_cast<platform::ui::View*>(imgAchievement[i].get()),
                                static_cast<platform::ui::View*>(imgCheckedAchievement[i].get())}) {
    if (v) v->setHidden(true);
  }
}

void NewBikeAnimationViewController::showNewBike(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                                                 const std::string& itemIdentifier,
                                                 NewBikeUnlockAnimationDelegate* bikeDelegate) {
  imgToShow = std::move(image);
  mainTitle = title;
  identifier = itemIdentifier;
  delegate = bikeDelegate;
  // The screen owns itself from here on; without this it would be destroyed as soon as the
  // announcer's local pointer went out of scope. shared_from_this also requires that a shared_ptr
  // already owns the screen.
  self_ = std::static_pointer_cast<NewBikeAnimationViewController>(shared_from_this());
  window().addSubview(viewPointer());
  // Started once this screen is on the window, so that the animation lies above it.
  controllerAnimation = std::make_shared<UnlockAnimationViewController>();
  controllerAnimation->setWindow(&window());
  controllerAnimation->startAnimationOnTopView(view(), imgToShow, self_);
}

void NewBikeAnimationViewController::dismissCurrentView(platform::ui::View&) { dismiss(); }

void NewBikeAnimationViewController::pressedUseIt(platform::ui::View&) {
  if (hasPressedUseIt) return;
  hasPressedUseIt = true;
  // dismiss resets self_, which may be the last reference, so this one keeps the object alive
  // until the method returns.
  auto keep = shared_from_this();
  if (delegate) delegate->hasPressedUseIt(identifier);
  dismiss();
}

void NewBikeAnimationViewController::pressedShop(platform::ui::View&) {
  auto keep = shared_from_this();
  // The delegate hears of the shop before dismiss tells it that the screen has finished.
  if (delegate) delegate->pressedShowShop(identifier);
  dismiss();
}

void NewBikeAnimationViewController::dismiss() {
  // Once only: a second report would tell the shop that a later announcement had finished.
  if (!self_) return;
  // Needed because self_.reset() below could otherwise destroy the screen while its own method is
  // still running.
  auto keep = shared_from_this();
  if (delegate) delegate->hasFinishedAnimation();
  view().removeFromSuperview();
  self_.reset();
}

void NewBikeAnimationViewController::animationHasOccupiedAllScreen() {
  if (viewWithInformation) viewWithInformation->setAlpha(1);
}

void NewBikeAnimationViewController::animationHasFinished() {
  // Set here as well, so the panel is visible at the end even if the callback for the covered
  // screen never came.
  if (viewWithInformation) viewWithInformation->setAlpha(1);
  controllerAnimation.reset();
}

void NewBikeScreenAnnouncer::announceNewBike(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                                             const std::string& groupId, platform::ui::Window* window,
                                             AchievementsManager* achievements,
                                             NewBikeUnlockAnimationDelegate& delegate) {
  auto screen = std::make_shared<NewBikeAnimationViewController>();
  // Window and manager must be set before showNewBike, which uses both while building the screen.
  // Null for either selects the application's key window or the shared manager.
  screen->setWindow(window);
  screen->setAchievementsManager(achievements);
  // The delegate is kept as a plain pointer, so it must outlive the screen.
  screen->showNewBike(std::move(image), title, groupId, &delegate);
}

}  // namespace velkor
