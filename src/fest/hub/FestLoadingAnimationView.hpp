// The hub's loading indicator: a small bike that bobs on spinning wheels, eight steps a second.
// Its three pictures are the subviews with the outlet names "imageBike", "imageWheelBack" and
// "imageWheelFront" in the hub's interface file.
#pragma once

#include <memory>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

class FestLoadingAnimationView : public platform::ui::View {
 public:
  static constexpr double kStepSeconds = 0.125;

  using View::View;
  ~FestLoadingAnimationView() override { stopAnimation(); }
  std::string className() const override { return "FestLoadingAnimationView"; }

  /// Finds the pictures and keeps the bike's resting height.
  void setup();
  void startAnimation();
  void stopAnimation();
  void updateFrame();
  bool isAnimating() const { return animationTimer_ != nullptr; }
  int animationFrame() const { return animationFrame_; }

  std::shared_ptr<platform::ui::ImageView> imageBike, imageWheelBack, imageWheelFront;

 private:
  double initialBikePosition_ = 0;
  int animationFrame_ = 0;
  std::shared_ptr<platform::Timer> animationTimer_;
};

}  // namespace velkor
