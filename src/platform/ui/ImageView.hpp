// Shows an image (or its highlighted one) in the bounds by content mode, or cycles through
// animation images while animating.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Image.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

enum class ContentMode { ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center };

class ImageView : public View {
 public:
  ImageView() { setUserInteractionEnabled(false); }
  explicit ImageView(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }
  explicit ImageView(std::shared_ptr<Image> image);

  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
  const std::shared_ptr<Image>& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(std::shared_ptr<Image> image) { highlightedImage_ = std::move(image); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool on) { highlighted_ = on; }
  ContentMode contentMode() const { return mode_; }
  void setContentMode(ContentMode mode) { mode_ = mode; }
  Color tintColor() const { return tint_; }
  void setTintColor(const Color& tint) { tint_ = tint; }

  void setAnimationImages(std::vector<std::shared_ptr<Image>> images) { frames_ = std::move(images); }
  void setAnimationDuration(double seconds) { frameDuration_ = seconds; }
  /// Cycles played before the still image shows again; 0 plays them without end.
  void setAnimationRepeatCount(int count) { repeatCount_ = count; }
  void startAnimating();
  void stopAnimating() { animating_ = false; }
  /// Also false once a counted run of the frames has ended.
  bool isAnimating() const;
  /// The frame drawn now: the animation's while it runs, else the still (or highlighted) image.
  Image* currentImage() const;

  Size sizeThatFits(Size) const override { return image_ ? image_->size() : Size{}; }
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  void imagesToDraw(std::vector<const Image*>& images) const override;
  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;
  /// The rectangle the image is drawn in, for an image of `size` (bounds coordinates).
  Rect imageRect(Size size) const;

 private:
  std::shared_ptr<Image> image_;
  std::shared_ptr<Image> highlightedImage_;
  bool highlighted_ = false;
  ContentMode mode_ = ContentMode::ScaleToFill;
  Color tint_ = Color::white();
  std::vector<std::shared_ptr<Image>> frames_;
  double frameDuration_ = 0;
  int repeatCount_ = 0;
  double animationStart_ = 0;
  bool animating_ = false;
};

}  // namespace velkor::platform::ui
