/*
 * Keeps a GL drawable's pixel size in step with the view and draws its latest picture. That
 * picture is either a presented texture or one already drawn into the surface, marked by a flag in
 * the drawable's state that drawContent uses up.
 */
#include "platform/ui/GLLayerView.hpp"

#include <cmath>
#include <utility>

#include "platform/ui/Renderer.hpp"
#include "platform/ui/Screen.hpp"

namespace velkor::platform::ui {

GLLayerView::GLLayerView() : contentScale_(Screen::main().scale()) {}
GLLayerView::GLLayerView(const Rect& frame) : View(frame), contentScale_(Screen::main().scale()) {}

void GLLayerView::setContentScaleFactor(double scale) {
  contentScale_ = scale > 0 ? scale : 1;
  // The pixel size is set in layoutSubviews, so a new scale takes effect with the next layout.
  setNeedsLayout();
}

void GLLayerView::layoutSubviews() {
  // 100.3 points at scale 2 is 200.6, rounded to 201 pixels.
  drawable_.setPixelSize(static_cast<int>(std::lround(bounds().width() * contentScale_)),
                         static_cast<int>(std::lround(bounds().height() * contentScale_)));
}

const EAGLDrawable* GLLayerView::opaqueDrawable() const {
  return drawable_.isOpaque() && hasPicture(drawable_) ? &drawable_ : nullptr;
}

bool GLLayerView::hasPicture(const EAGLDrawable& drawable) {
  const EAGLDrawable::Presented& p = drawable.presented();
  return drawable.state()->drawnIntoSurface || (p.texture != 0 && p.frames != 0);
}

bool GLLayerView::takeSurfacePicture(const EAGLDrawable& drawable) {
  // Reading clears the flag, so a second call for the same frame answers false.
  return std::exchange(drawable.state()->drawnIntoSurface, false);
}

void GLLayerView::drawContent(Renderer& renderer, const AffineTransform& world, float alpha) {
  if (takeSurfacePicture(drawable_)) return;  // already drawn where it shows
  const EAGLDrawable::Presented& p = drawable_.presented();
  if (p.texture == 0 || p.frames == 0) return;
  // Texture row 0 is the picture's bottom: the top edge of the view takes v = 1.
  renderer.drawTexture(world, bounds(), p.texture, 0, 1, 1, 0, alpha, true);  // the picture is opaque
}

}  // namespace velkor::platform::ui
