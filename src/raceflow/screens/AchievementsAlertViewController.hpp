// The banner of a completed achievement: slides in at the upper edge of the window over whatever
// screen is showing, stays three seconds, slides out and tells its delegate. Touches keep reaching
// the screens below. Owns itself from showAchievementText until it has slid out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class AchievementsAlertViewController : public platform::ui::ViewController {
 public:
  static constexpr double kStartDelay = 0.03;
  static constexpr double kSlideInSeconds = 1.5;
  static constexpr double kHoldSeconds = 3.0;
  static constexpr double kSlideOutSeconds = 0.6;

  std::string className() const override { return "AchievementsAlertViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  /// Sets up the banner in `window` and starts it; `finished` is the delegate's
  /// finishedShowingAchievement, called once when the banner is gone.
  static void showAchievementText(const std::string& text, platform::ui::View& window, std::function<void()> finished);

  void performAnimation();
  void performAnimationStep2();
  void performAnimationStep3();

  std::shared_ptr<platform::ui::Label> lblAchievementText;

 private:
  std::string achievementText_;
  std::function<void()> delegate_;
  platform::ui::Point initialPoint_;
  std::shared_ptr<AchievementsAlertViewController> self_;
};

}  // namespace velkor
