/*
 * Draws into an EGL pbuffer, with the surface and its contexts on the one display that
 * EglDisplay::shared() holds. The constructor makes the pbuffer and a context and leaves that
 * context current on the calling thread. Contexts from createSharedContext() use the same pbuffer
 * and carry a token that tells them when it is gone. Both kinds switch through
 * makeCurrentOrThrow(), which turns an EGL failure into a GLError.
 */
#include "platform/gl/OffscreenSurface.hpp"

#include <string>

#include "platform/gl/EglDisplay.hpp"
#include "platform/gl/GLES.hpp"

namespace velkor::platform {
namespace {

void makeCurrentOrThrow(EGLSurface surface, EGLContext context) {
  EGLDisplay display = EglDisplay::shared().display();
  // EGL keeps its current context per thread, so this looks at the calling thread alone. Returning
  // early spares the flush that eglMakeCurrent implies.
  if (eglGetCurrentContext() == context && eglGetCurrentSurface(EGL_DRAW) == surface) return;
  if (!eglMakeCurrent(display, surface, surface, context)) {
    throw GLError("EGL: making an offscreen context current failed (error " + std::to_string(eglGetError()) + ")");
  }
}

class OffscreenContext final : public GLContext {
 public:
  OffscreenContext(EGLSurface surface, EGLContext share, std::shared_ptr<const bool> surfaceAlive)
      : surface_(surface), context_(EglDisplay::shared().createContext(share)), alive_(std::move(surfaceAlive)) {}
  ~OffscreenContext() override {
    EGLDisplay display = EglDisplay::shared().display();
    // EGL only marks a current context for deletion, so it is unbound first to be freed at once.
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context_);
  }
  void makeCurrent() override {
    if (!*alive_) throw GLError("EGL: the offscreen surface of this context is gone");
    makeCurrentOrThrow(surface_, context_);
  }

 private:
  EGLSurface surface_;
  EGLContext context_;
  std::shared_ptr<const bool> alive_;
};

}  // namespace

OffscreenSurface::OffscreenSurface(int pixelWidth, int pixelHeight) : width_(pixelWidth), height_(pixelHeight) {
  if (width_ <= 0 || height_ <= 0) {
    throw GLError("offscreen surface: bad size " + std::to_string(width_) + "x" + std::to_string(height_));
  }
  EglDisplay& egl = EglDisplay::shared();
  const EGLint attributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
  surface_ = eglCreatePbufferSurface(egl.display(), egl.config(), attributes);
  if (surface_ == EGL_NO_SURFACE) {
    throw GLError("EGL: creating a " + std::to_string(width_) + "x" + std::to_string(height_) +
                  " pbuffer failed (error " + std::to_string(eglGetError()) + ")");
  }
  // A constructor that throws gets no destructor call, so the handles are released here. context_
  // is still EGL_NO_CONTEXT if createContext() threw.
  try {
    context_ = egl.createContext(EGL_NO_CONTEXT);
    makeCurrent();
  } catch (...) {
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(egl.display(), context_);
    eglDestroySurface(egl.display(), surface_);
    throw;
  }
}

OffscreenSurface::~OffscreenSurface() {
  markGone();
  if (shared() == this) setShared(nullptr);
  EGLDisplay display = EglDisplay::shared().display();
  // Either match is enough: a shared context may be current on this pbuffer while context_ is not.
  if (eglGetCurrentSurface(EGL_DRAW) == surface_ || eglGetCurrentContext() == context_) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroyContext(display, context_);
  eglDestroySurface(display, surface_);
}

void OffscreenSurface::makeCurrent() {
  makeCurrentOrThrow(surface_, context_);
  deleteRetired();
}

void OffscreenSurface::releaseCurrent() {
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(EglDisplay::shared().display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
}

void OffscreenSurface::present() {
  makeCurrent();
  // A pbuffer has no swap, so presenting means waiting until GL has finished drawing.
  glFinish();
}

std::unique_ptr<GLContext> OffscreenSurface::createSharedContext() {
  return std::make_unique<OffscreenContext>(surface_, context_, aliveToken());
}

}  // namespace velkor::platform
