/*
 * Opens one surfaceless EGL display for the process, settles on a pbuffer config and creates GL ES
 * contexts from both. The first use does the whole setup, and later calls reuse its display and
 * config. A failed step throws GLError, so a constructed object has a usable config.
 */
#include "platform/gl/EglDisplay.hpp"

#include <EGL/eglext.h>

#include <cstdio>
#include <string>

#include "platform/gl/GLSurface.hpp"

namespace velkor::platform {
namespace {

// Call it straight after the failing EGL call: eglGetError reports the latest call on this thread
// and resets the code.
std::string eglFailure(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string("EGL: ") + what + " failed (error " + code + ")";
}

}  // namespace

EglDisplay& EglDisplay::shared() {
  // If the constructor throws, the static stays uninitialised and the next call tries again.
  static EglDisplay instance;
  return instance;
}

EglDisplay::EglDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) throw GLError("EGL: no eglGetPlatformDisplayEXT (Mesa's EGL is needed)");
  display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
    throw GLError(eglFailure("initialising the surfaceless display"));
  }
  // Without EGL_PBUFFER_BIT the default asks for window configs, of which surfaceless has none.
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                           EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                           EGL_NONE};
  EGLConfig configs[64];
  EGLint count = 0;
  // Finding no match still counts as success with count 0; the loop is then skipped and the null
  // check below throws.
  if (!eglChooseConfig(display_, wanted, configs, 64, &count)) throw GLError(eglFailure("choosing a config"));
  // The first matches are 10-10-10-2; the picture and read-backs want exactly 8 bits a channel.
  for (EGLint i = 0; i < count && config_ == nullptr; ++i) {
    EGLint r, g, b, a;
    eglGetConfigAttrib(display_, configs[i], EGL_RED_SIZE, &r);
    eglGetConfigAttrib(display_, configs[i], EGL_GREEN_SIZE, &g);
    eglGetConfigAttrib(display_, configs[i], EGL_BLUE_SIZE, &b);
    eglGetConfigAttrib(display_, configs[i], EGL_ALPHA_SIZE, &a);
    // The requested sizes are minimums, so equality has to be tested here.
    if (r == 8 && g == 8 && b == 8 && a == 8) config_ = configs[i];
  }
  if (config_ == nullptr) throw GLError("EGL: no RGBA8888 pbuffer config for GL ES 1");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) throw GLError(eglFailure("binding the GL ES API"));
}

EGLContext EglDisplay::createContext(EGLContext share) const {
  // The caller owns the returned context; nothing here destroys it.
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
  EGLContext context = eglCreateContext(display_, config_, share, attributes);
  if (context == EGL_NO_CONTEXT) throw GLError(eglFailure("creating a GL ES 1.1 context"));
  return context;
}

}  // namespace velkor::platform
