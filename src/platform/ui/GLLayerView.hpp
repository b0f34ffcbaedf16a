// A view backed by a GL drawable, for the race view: the drawable's pixel size follows the
// bounds times the content scale, and what its context last presented is drawn where the view is.
#pragma once

#include "platform/gl/EAGLDrawable.hpp"
#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

class GLLayerView : public View {
 public:
  GLLayerView();
  explicit GLLayerView(const Rect& frame);

  EAGLDrawable& drawable() { return drawable_; }
  double contentScaleFactor() const { return contentScale_; }
  void setContentScaleFactor(double scale);

  void layoutSubviews() override;
  void drawContent(Renderer& renderer, const AffineTransform& world, float alpha) override;
  const EAGLDrawable* opaqueDrawable() const override;

  /// Whether a drawable has a picture to show: presented into its texture, or drawn into the surface.
  static bool hasPicture(const EAGLDrawable& drawable);
  /// YES once for a frame the drawable drew straight into the surface: nothing is left to draw.
  static bool takeSurfacePicture(const EAGLDrawable& drawable);

 private:
  EAGLDrawable drawable_;
  double contentScale_;
};

}  // namespace velkor::platform::ui
