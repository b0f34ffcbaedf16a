// A picture drawn without any window system: an EGL pbuffer of a fixed pixel size on the surfaceless
// Mesa display. Used by --headless runs, tests, benchmarks and screenshots.
#pragma once

#include <EGL/egl.h>

#include "platform/gl/GLSurface.hpp"

namespace velkor::platform {

class OffscreenSurface final : public GLSurface {
 public:
  OffscreenSurface(int pixelWidth, int pixelHeight);
  ~OffscreenSurface() override;
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  int pixelWidth() const override { return width_; }
  int pixelHeight() const override { return height_; }
  void makeCurrent() override;
  void present() override;
  void releaseCurrent() override;
  bool keepsPresentedPicture() const override { return true; }
  std::unique_ptr<GLContext> createSharedContext() override;

 private:
  int width_;
  int height_;
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace velkor::platform
