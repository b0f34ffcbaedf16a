// The base of the World Tour screens: a screen base that never brings the shared shop forward over
// an event screen, and the event's one way of showing a popup over a screen.
#pragma once

#include <memory>

#include "screenbase/BaseViewController.hpp"
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor {

class WorldCupBaseViewController : public BaseViewController {
 public:
  static constexpr double kCoveredFadeSeconds = 0.5;

  // Each names the event's view classes for interface files first.
  WorldCupBaseViewController();
  explicit WorldCupBaseViewController(std::string nibName);
  void showShop() override {}

  /// Presents `popup` over `covered` without animation; once it is up, the covered screen's view
  /// goes to alpha 0 without touches and fades back to 1 over half a second before it takes
  /// touches again.
  static void presentPopup(platform::ui::ViewController& covered, const platform::ui::ViewController::Ptr& popup);

  /// Dismisses this popup without animation.
  void closePopup(std::function<void()> completion = {});

  const WorldCupScreenContext& context() const { return context_; }
  void setContext(WorldCupScreenContext context) { context_ = std::move(context); }

 private:
  WorldCupScreenContext context_;
};

}  // namespace velkor
