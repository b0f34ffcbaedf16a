/*
 * Manages the framebuffer and colour renderbuffer behind a drawable layer, and chooses for each
 * frame between them and the compositor's surface. A frame starts with setFrameTarget and ends
 * with presentFramebuffer, which reads the choice from intoSurface_. Changes of context or layout
 * only delete the GL objects; setFramebuffer makes them again when a frame next needs them. The
 * methods that issue GL calls first make the view's own context current.
 */
#include "race/draw/EAGLView.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace velkor {

EAGLView::EAGLView(float width, float height) : width_(width), height_(height) {
  layer_.setOpaque(true);
  layer_.setDrawableProperties({false, platform::kEAGLColorFormatRGBA8});
  layer_.setPixelSize(static_cast<int>(std::lround(width_ * contentScaleFactor_)),
                      static_cast<int>(std::lround(height_ * contentScaleFactor_)));
}

EAGLView::~EAGLView() {
  deleteFramebuffer();
  // deleteFramebuffer has just made this context current, so it is detached before the view gives
  // up its reference.
  if (context_ && platform::EAGLContext::currentContext() == context_.get())
    platform::EAGLContext::setCurrentContext(nullptr);
  context_.reset();
}

float& EAGLView::mainScreenScale() {
  static float scale = 2.0f;
  return scale;
}

void EAGLView::makeCurrent() { platform::EAGLContext::setCurrentContext(context_.get()); }

void EAGLView::setContext(std::shared_ptr<platform::EAGLContext> context) {
  if (context == context_) return;
  // The framebuffer names belong to the old context, so they must go while context_ still points
  // to it.
  deleteFramebuffer();
  context_ = std::move(context);
  platform::EAGLContext::setCurrentContext(nullptr);
}

void EAGLView::createFramebuffer() {
  if (!context_ || defaultFramebuffer_ != 0) return;
  makeCurrent();
  glGenFramebuffersOES(1, &defaultFramebuffer_);
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, defaultFramebuffer_);
  glGenRenderbuffersOES(1, &colorRenderbuffer_);
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, colorRenderbuffer_);
  // The storage comes from the layer, so its real pixel size is read back below and kept for the
  // viewport.
  context_->renderbufferStorage(GL_RENDERBUFFER_OES, &layer_);
  GLint w = 0, h = 0;
  glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &w);
  glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_HEIGHT_OES, &h);
  framebufferWidth_ = w;
  framebufferHeight_ = h;
  glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, colorRenderbuffer_);
  const GLenum status = glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES);
  if (status != GL_FRAMEBUFFER_COMPLETE_OES)
    std::fprintf(stderr, "Failed to make complete framebuffer object %x\n", static_cast<unsigned>(status));
}

// Zeroing each name makes a second call harmless and tells setFramebuffer to build new objects.
void EAGLView::deleteFramebuffer() {
  if (!context_) return;
  makeCurrent();
  if (defaultFramebuffer_ != 0) {
    glDeleteFramebuffersOES(1, &defaultFramebuffer_);
    defaultFramebuffer_ = 0;
  }
  if (colorRenderbuffer_ != 0) {
    glDeleteRenderbuffersOES(1, &colorRenderbuffer_);
    colorRenderbuffer_ = 0;
  }
}

void EAGLView::setFramebuffer() {
  if (!context_) return;
  makeCurrent();
  if (defaultFramebuffer_ == 0) createFramebuffer();
  context_->restoreDrawableTexture(layer_);
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, defaultFramebuffer_);
  glViewport(0, 0, framebufferWidth_, framebufferHeight_);
}

void EAGLView::setFrameTarget() {
  if (!context_) return;
  makeCurrent();
  intoSurface_ = context_->bindSurfaceFor(layer_);
  if (!intoSurface_) setFramebuffer();
}

bool EAGLView::presentFramebuffer() {
  if (!context_) return false;
  makeCurrent();
  // The flag is cleared as it is read: a further present without a new setFrameTarget goes through
  // the renderbuffer.
  lastInSurface_ = std::exchange(intoSurface_, false);
  if (lastInSurface_) {
    context_->presentIntoSurface(layer_);
    return true;
  }
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, colorRenderbuffer_);
  return context_->presentRenderbuffer(GL_RENDERBUFFER_OES);
}

void EAGLView::setBounds(float width, float height) {
  width_ = width;
  height_ = height;
  layoutSubviews();
}

void EAGLView::layoutSubviews() {
  // A new value of mainScreenScale reaches the view only here. At scale 2, a view of 568 × 320
  // points gets a layer of 1136 × 640 pixels.
  contentScaleFactor_ = mainScreenScale();
  layer_.setPixelSize(static_cast<int>(std::lround(width_ * contentScaleFactor_)),
                      static_cast<int>(std::lround(height_ * contentScaleFactor_)));
  deleteFramebuffer();
}

}  // namespace velkor
