/*
 * Plays a four-step loading animation on three pictures found among the view's subviews. setup()
 * must run first, with the bike at rest, because the bob is measured from the height it keeps;
 * after that a repeating timer calls updateFrame until stopAnimation.
 */
#include "fest/hub/FestLoadingAnimationView.hpp"

#include <cmath>

namespace velkor {

using namespace platform::ui;

namespace {
std::shared_ptr<ImageView> findImage(View& root, const std::string& outlet) {
  for (const auto& v : root.subviews()) {
    if (v->outletName() == outlet) {
      if (auto image = std::dynamic_pointer_cast<ImageView>(v)) return image;
    }
    // Searches depth first, so the first match in subview order wins.
    if (auto found = findImage(*v, outlet)) return found;
  }
  return nullptr;
}
}  // namespace

void FestLoadingAnimationView::setup() {
  if (!imageBike) imageBike = findImage(*this, "imageBike");
  if (!imageWheelBack) imageWheelBack = findImage(*this, "imageWheelBack");
  if (!imageWheelFront) imageWheelFront = findImage(*this, "imageWheelFront");
  if (imageBike) initialBikePosition_ = imageBike->frame().minY();
}

void FestLoadingAnimationView::startAnimation() {
  stopAnimation();
  // The timer holds the view weakly, so a running animation does not keep it alive.
  std::weak_ptr<View> self = std::static_pointer_cast<View>(shared_from_this());
  animationTimer_ = platform::Timer::scheduled(kStepSeconds, true, [self](platform::Timer& timer) {
    auto view = std::static_pointer_cast<FestLoadingAnimationView>(self.lock());
    if (!view) {
      timer.invalidate();
      return;
    }
    view->updateFrame();
  });
}

void FestLoadingAnimationView::stopAnimation() {
  if (animationTimer_) animationTimer_->invalidate();
  animationTimer_.reset();
}

// At a height of 282 the bike drops by 2 on odd frames. Frames 0 to 3 turn the wheels to 315, 225,
// 135 and 45 degrees, a quarter turn back each time.
void FestLoadingAnimationView::updateFrame() {
  const double drop = bounds().height() / 141;
  if (imageBike) {
    const Rect f = imageBike->frame();
    imageBike->setFrame(Rect(f.minX(), initialBikePosition_ + (animationFrame_ % 2 ? drop : 0), f.width(), f.height()));
  }
  static const double kAngles[] = {7 * M_PI / 4, 5 * M_PI / 4, 3 * M_PI / 4, M_PI / 4};
  const AffineTransform turn = AffineTransform::rotation(kAngles[animationFrame_]);
  if (imageWheelBack) imageWheelBack->setTransform(turn);
  if (imageWheelFront) imageWheelFront->setTransform(turn);
  animationFrame_ = (animationFrame_ + 1) % 4;
}

}  // namespace velkor
