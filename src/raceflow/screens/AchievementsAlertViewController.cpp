/*
 * Runs an achievement banner through a chain of timers and animations: a short delay, the slide
 * in, the hold, the slide out, then the callback. Each step starts the next when it finishes. The
 * banner holds a shared pointer to itself for the whole chain, and the last step releases it.
 */
#include "raceflow/screens/AchievementsAlertViewController.hpp"

#include "platform/foundation/Timer.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor {
namespace {

// Runs during static initialisation, so the class name is known to the interface loader before any
// banner is loaded.
const bool kOwnerRegistered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("AchievementsAlertViewController",
                                                    [] { return std::make_shared<AchievementsAlertViewController>(); });
  return true;
}();

}  // namespace

void AchievementsAlertViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblAchievementText", lblAchievementText);
}

void AchievementsAlertViewController::viewDidLoad() {
  if (lblAchievementText) lblAchievementText->setText(achievementText_);
}

void AchievementsAlertViewController::showAchievementText(const std::string& text, platform::ui::View& window,
                                                          std::function<void()> finished) {
  auto banner = std::make_shared<AchievementsAlertViewController>();
  // Set before view() is first called below, because viewDidLoad copies the text into the label.
  banner->achievementText_ = text;
  banner->delegate_ = std::move(finished);
  // Nothing else here keeps the banner after this function returns; without it the weak pointer in
  // the timer would find nothing.
  banner->self_ = banner;
  platform::ui::View& view = banner->view();
  window.addSubview(banner->viewPointer());
  const double h = view.frame().height();
  const platform::ui::Size w = window.bounds().size;
  // Centred on the window's longer side and just above its upper edge. In a 320 by 568 window a
  // banner 60 high starts at (284, -30), and the slide in brings it to (284, 30).
  view.setCenter({std::max(w.width, w.height) / 2, -h / 2});
  banner->initialPoint_ = view.center();
  std::weak_ptr<AchievementsAlertViewController> weak = banner;
  platform::Timer::scheduled(kStartDelay, false, [weak](platform::Timer&) {
    if (auto b = weak.lock()) b->performAnimation();
  });
}

void AchievementsAlertViewController::performAnimation() {
  const double h = view().frame().height();
  // The blocks capture a bare this, which stays valid because self_ is released only at the end of
  // step 3.
  platform::ui::View::animate(
      kSlideInSeconds, 0, platform::ui::AnimationOptionAllowUserInteraction,
      [this, h] { view().setCenter({initialPoint_.x, initialPoint_.y + h}); },
      [this](bool) { performAnimationStep2(); });
}

void AchievementsAlertViewController::performAnimationStep2() {
  std::weak_ptr<AchievementsAlertViewController> weak = self_;
  platform::Timer::scheduled(kHoldSeconds, false, [weak](platform::Timer&) {
    if (auto b = weak.lock()) b->performAnimationStep3();
  });
}

void AchievementsAlertViewController::performAnimationStep3() {
  const double h = view().frame().height();
  platform::ui::View::animate(
      kSlideOutSeconds, 0, platform::ui::AnimationOptionAllowUserInteraction,
      [this, h] { view().setCenter({initialPoint_.x, initialPoint_.y - h}); },
      [this](bool) {
        view().setHidden(true);
        view().removeFromSuperview();
        if (delegate_) {
          // Moved out before the call, so the callback cannot be run a second time through the
          // member.
          auto told = std::move(delegate_);
          delegate_ = nullptr;
          told();
        }
        auto last = std::move(self_);  // the last hold on the banner: it ends with this block
      });
}

}  // namespace velkor
