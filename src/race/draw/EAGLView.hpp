// The race's drawing view: a view backed by a drawable GL layer, with the framebuffer and colour
// renderbuffer the race draws into. The race screen hands it its GL context; every display frame
// it binds the framebuffer (made lazily at the layer's pixel size) and presents it afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gl/EAGLContext.hpp"
#include "platform/gl/EAGLDrawable.hpp"

namespace velkor {

class EAGLView {
 public:
  /// The view as built from the race screen's interface file: an opaque layer, drawable
  /// properties retained backing NO and colour format RGBA8, `width` × `height` points.
  EAGLView(float width = 568, float height = 320);
  ~EAGLView();
  EAGLView(const EAGLView&) = delete;
  EAGLView& operator=(const EAGLView&) = delete;

  /// The kind of layer that backs the view.
  static std::string layerClass() { return "CAEAGLLayer"; }

  const std::shared_ptr<platform::EAGLContext>& context() const { return context_; }
  /// Replacing the context drops the framebuffer; setting the same context does nothing.
  void setContext(std::shared_ptr<platform::EAGLContext> context);

  void createFramebuffer();
  void deleteFramebuffer();
  /// Makes the context current and binds the framebuffer (made first when there is none).
  void setFramebuffer();
  /// Binds where a display frame is drawn: the surface's own framebuffer when the compositor
  /// lets the view draw straight into it (it covers the whole picture), else the view's framebuffer.
  void setFrameTarget();
  /// Presents the colour renderbuffer, or ends a frame drawn into the surface; NO without a context.
  bool presentFramebuffer();
  /// Whether the last frame presented went into the surface, so the layer's own picture is older.
  bool lastFrameInSurface() const { return lastInSurface_; }
  /// A change of size or scale: the framebuffer is rebuilt at the next setFramebuffer.
  void layoutSubviews();

  void setBounds(float width, float height);
  float contentScaleFactor() const { return contentScaleFactor_; }
  /// The scale of the screen the view is on (pixels per point).
  static float& mainScreenScale();

  platform::EAGLDrawable& layer() { return layer_; }
  std::int32_t framebufferWidth() const { return framebufferWidth_; }
  std::int32_t framebufferHeight() const { return framebufferHeight_; }
  std::uint32_t defaultFramebuffer() const { return defaultFramebuffer_; }
  std::uint32_t colorRenderbuffer() const { return colorRenderbuffer_; }

 private:
  void makeCurrent();

  std::shared_ptr<platform::EAGLContext> context_;
  platform::EAGLDrawable layer_;
  float width_, height_;
  float contentScaleFactor_ = 1.0f;
  std::int32_t framebufferWidth_ = 0;
  std::int32_t framebufferHeight_ = 0;
  std::uint32_t defaultFramebuffer_ = 0;
  std::uint32_t colorRenderbuffer_ = 0;
  bool intoSurface_ = false;
  bool lastInSurface_ = false;
};

}  // namespace velkor
