/*
 * Picks one image per draw and places it in the bounds by content mode. The choice is worked out
 * from the Animator's clock on each call, so no frame index is stored and a counted run ends by
 * itself. Drawing and the list of images to decode ahead use the same choice.
 */
#include "platform/ui/ImageView.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "platform/ui/Renderer.hpp"

namespace velkor::platform::ui {

ImageView::ImageView(std::shared_ptr<Image> image) : image_(std::move(image)) {
  setUserInteractionEnabled(false);
  if (image_) setFrame(Rect(Point{}, image_->size()));
}

// Without frames this leaves the view still, so set the animation images first. Calling it again
// restarts the cycle.
void ImageView::startAnimating() {
  animating_ = !frames_.empty();
  animationStart_ = Animator::current().now();
}

Rect ImageView::imageRect(Size s) const {
  Rect b = bounds();
  if (mode_ == ContentMode::ScaleToFill || s.width <= 0 || s.height <= 0) return b;
  double sx = b.width() / s.width, sy = b.height() / s.height;
  // For a 50 × 50 image in 100 × 50 bounds, fit takes k = 1 and leaves 25 at each side; fill takes
  // k = 2 and reaches 25 beyond the top and bottom.
  double k = mode_ == ContentMode::ScaleAspectFit ? std::min(sx, sy) : mode_ == ContentMode::ScaleAspectFill ? std::max(sx, sy) : 1;
  double w = s.width * k, h = s.height * k;
  return Rect(b.midX() - w / 2, b.midY() - h / 2, w, h);
}

bool ImageView::isAnimating() const {
  if (!animating_ || frames_.empty()) return false;
  if (repeatCount_ <= 0) return true;
  // With no duration set, frames run at 30 a second: 12 frames last 0.4, and three repeats end
  // after 1.2.
  const double duration = frameDuration_ > 0 ? frameDuration_ : frames_.size() / 30.0;
  return Animator::current().now() - animationStart_ < duration * repeatCount_;
}

Image* ImageView::currentImage() const {
  Image* image = highlighted_ && highlightedImage_ ? highlightedImage_.get() : image_.get();
  if (isAnimating()) {
    double duration = frameDuration_ > 0 ? frameDuration_ : frames_.size() / 30.0;
    double t = std::fmod(Animator::current().now() - animationStart_, duration) / duration;
    // With four frames over 2 seconds, 2.5 seconds in gives t = 0.25 and frame 1. The min keeps
    // rounding from passing the last frame.
    std::size_t i = std::min(frames_.size() - 1, static_cast<std::size_t>(t * frames_.size()));
    image = frames_[i].get();
  }
  return image;
}

void ImageView::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  Image* image = currentImage();
  if (!image) return;
  renderer.drawImage(world, imageRect(image->size()), *image, alpha, tint_);
}

void ImageView::imagesToDraw(std::vector<const Image*>& images) const {
  if (const Image* image = currentImage()) images.push_back(image);
}

bool ImageView::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  if (key == "image") setImage(r.image(v));
  else if (key == "highlightedImage") setHighlightedImage(r.image(v));
  else if (key == "contentMode") {
    std::string m = r.string(v);
    if (m == "scaleToFill") setContentMode(ContentMode::ScaleToFill);
    else if (m == "aspectFit") setContentMode(ContentMode::ScaleAspectFit);
    else if (m == "aspectFill") setContentMode(ContentMode::ScaleAspectFill);
    else if (m == "center") setContentMode(ContentMode::Center);
    else r.fail("unknown content mode \"" + m + "\"");
  } else return View::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
