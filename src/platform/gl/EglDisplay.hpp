// The process's surfaceless EGL display (Mesa, no window system) and its RGBA8888 pbuffer config.
// Initialised on first use and never terminated: terminating unloads the driver under live contexts.
#pragma once

#include <EGL/egl.h>

namespace velkor::platform {

class EglDisplay {
 public:
  static EglDisplay& shared();
  EGLDisplay display() const { return display_; }
  EGLConfig config() const { return config_; }
  /// A GL ES 1.1 context, sharing objects with `share` (EGL_NO_CONTEXT for a new share group).
  EGLContext createContext(EGLContext share) const;

 private:
  EglDisplay();
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLConfig config_ = nullptr;
};

}  // namespace velkor::platform
