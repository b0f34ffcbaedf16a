// The unlock celebration laid over a screen: three light rays that turn and grow, a glow behind
// them that grows and brightens until it covers the screen and then fades, and the prize picture
// growing in the centre. It runs for three seconds of clock time in ticks of 0.05 s, tells its
// delegate once when the glow covers the screen and again when it is over and gone.
#pragma once

#include <memory>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Window.hpp"
#include "raceflow/session/UnlockAnimationDelegate.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class UnlockAnimationViewController : public BaseViewController {
 public:
  static constexpr double kTickSeconds = 0.05;

  std::string className() const override { return "UnlockAnimationViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void showShop() override {}
  void hasToResizeViewsToFourInchDisplay() override {}

  /// Lays the animation over `topView` (same bounds, centre and transform) in the window and runs
  /// its first tick; the caller keeps the controller alive until it reports that it finished.
  void startAnimationOnTopView(platform::ui::View& topView, std::shared_ptr<platform::ui::Image> imageInTheCenter,
                               std::shared_ptr<UnlockAnimationDelegate> delegate);
  /// One step of the animation; the next is scheduled a tick later until the time is up.
  void animationTick();

  /// The window the animation lies on; the application's unless a test hands its own.
  void setWindow(platform::ui::Window* window) { window_ = window; }

  std::shared_ptr<platform::ui::ImageView> lightRay1, lightRay2, lightRay3, blurBack, centralImage;
  std::shared_ptr<platform::ui::Image> imgToShow;
  std::shared_ptr<UnlockAnimationDelegate> delegate;
  bool hasSendThatAnimationHasOccupiedAllScreen = false;

  double animationStartTime = 0;
  double totalAnimationTime = 0;
  double fadeOffTime = 0;
  double timeFaddingOffBack = 0;
  double totalRotationLightRay1 = 0, totalScaleOfLightRay1 = 0;
  double totalRotationLightRay2 = 0, totalScaleOfLightRay2 = 0;
  double totalRotationLightRay3 = 0, totalScaleOfLightRay3 = 0;
  double totalScaleOfBlurInBack = 0;
  double totalScaleOfCentralPicture = 0;

 private:
  platform::ui::Window& window() const;
  void scheduleNextTick();

  platform::ui::Window* window_ = nullptr;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace velkor
