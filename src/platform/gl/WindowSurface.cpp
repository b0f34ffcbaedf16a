#include "platform/gl/WindowSurface.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gl/GLES.hpp"

namespace velkor::platform {
namespace {

GLError sdlFailure(const std::string& what) { return GLError(what + ": " + SDL_GetError()); }

bool mentions(GLenum name, const char* word) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr && std::strstr(text, word) != nullptr;
}

bool videoIsX11() {
  const char* video = SDL_GetCurrentVideoDriver();
  return video != nullptr && std::strcmp(video, "x11") == 0;
}

bool windowHasAlphaVisual(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL loaded the X library for the window; it is asked, never loaded, so that headless runs
  // and other displays need none of it.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return false;
  using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);
  auto* getAttributes = reinterpret_cast<GetAttributes>(dlsym(x11, "XGetWindowAttributes"));
  XWindowAttributes attributes{};
  const bool read = getAttributes != nullptr && getAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0;
  dlclose(x11);
  return read && attributes.depth == 32;
}

// A software renderer's swap on X11 sends the whole picture down the display connection, a copy
// through the socket that costs about as much as drawing the frame; SDL's window framebuffer on X11
// hands the picture over in shared memory instead. A hardware driver's swap is nearly free and keeps
// vertical sync, so it stays. VELKOR_WINDOW_PRESENT=swap or =shared chooses, for comparisons.
bool presentsThroughWindowFramebuffer() {
  if (const char* chosen = std::getenv("VELKOR_WINDOW_PRESENT"); chosen != nullptr && *chosen != '\0') {
    if (std::strcmp(chosen, "swap") == 0) return false;
    if (std::strcmp(chosen, "shared") == 0) return mentions(GL_EXTENSIONS, "GL_EXT_read_format_bgra");
  }
  if (!videoIsX11()) return false;
  const bool software = mentions(GL_RENDERER, "llvmpipe") || mentions(GL_RENDERER, "softpipe") ||
                        mentions(GL_RENDERER, "Software Rasterizer");
  return software && mentions(GL_EXTENSIONS, "GL_EXT_read_format_bgra");
}

class WindowContext final : public GLContext {
 public:
  WindowContext(SDL_Window* window, SDL_GLContext context, std::shared_ptr<const bool> windowAlive)
      : window_(window), context_(context), alive_(std::move(windowAlive)) {}
  ~WindowContext() override {
    if (!*alive_) return;  // went with the window's video session
    if (SDL_GL_GetCurrentContext() == context_) SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
  }
  void makeCurrent() override {
    if (!*alive_) throw GLError("the window of this GL context is closed");
    if (SDL_GL_GetCurrentContext() == context_) return;
    if (SDL_GL_MakeCurrent(window_, context_) != 0) throw sdlFailure("making a window context current");
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
  std::shared_ptr<const bool> alive_;
};

}  // namespace

WindowSurface::WindowSurface(const std::string& title, int width, int height) {
  // GL ES 1 through EGL: the GLX path cannot give a version-1 ES context.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // On X11 the picture gets an alpha channel: read back into the window's framebuffer (present())
  // it is then a plain copy, where without one every pixel is converted, at about the cost the
  // swap had. Mesa gives such a picture an opaque 24-bit window; a window of a visual with alpha,
  // which the desktop would blend with what lies behind, is opened again without.
  const bool x11 = videoIsX11();
  open(title, width, height, x11);
  if (x11 && windowHasAlphaVisual(window_)) {
    close();
    open(title, width, height, false);
  }
  throughFramebuffer_ = presentsThroughWindowFramebuffer();
  if (throughFramebuffer_) {
    // SDL's own choice would be a GL texture drawn into the window, which this window's context owns.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    throughFramebuffer_ = shown != nullptr && shown->format->format == SDL_PIXELFORMAT_RGB888;
  }
  if (!throughFramebuffer_) vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  // The race view draws straight into the window when it fills it, with no copy of its picture.
  setDrawsLayersIntoItself(true);
}

void WindowSurface::open(const std::string& title, int width, int height, bool alpha) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha ? 8 : 0);
  // Nothing draws with a depth or stencil test, and SDL's default 16-bit depth buffer is another
  // window-sized block of the GL driver's memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) throw sdlFailure("opening the window");
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    GLError error = sdlFailure("creating a GL ES 1.1 context");
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    throw error;
  }
  SDL_GL_MakeCurrent(window_, context_);
}

void WindowSurface::close() {
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

WindowSurface::~WindowSurface() {
  markGone();
  if (shared() == this) setShared(nullptr);
  close();
}

int WindowSurface::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int WindowSurface::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void WindowSurface::makeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_ && SDL_GL_MakeCurrent(window_, context_) != 0) {
    throw sdlFailure("making the window context current");
  }
  deleteRetired();
}

void WindowSurface::releaseCurrent() {
  if (SDL_GL_GetCurrentContext() == context_) SDL_GL_MakeCurrent(window_, nullptr);
}

void WindowSurface::setVSync(bool on) {
  if (throughFramebuffer_) return;  // no swap to wait
  makeCurrent();
  const bool applied = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
  vsync_ = on && applied;
}

void WindowSurface::present() {
  makeCurrent();
  if (throughFramebuffer_ && presentThroughFramebuffer()) return;
  if (throughFramebuffer_) {
    // The window framebuffer failed once: the swap shows every frame from now on.
    std::fprintf(stderr, "velkor: the window's framebuffer cannot be used (%s); swapping instead\n", SDL_GetError());
    throughFramebuffer_ = false;
  }
  SDL_GL_SwapWindow(window_);
}

bool WindowSurface::presentThroughFramebuffer() {
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (shown == nullptr || shown->format->format != SDL_PIXELFORMAT_RGB888) return false;
  const int width = std::min(shown->w, pixelWidth());
  const int height = std::min(shown->h, pixelHeight());
  if (width <= 0 || height <= 0) return true;  // a window with no area shows nothing
  if (SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) != 0) return false;
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // BGRA bytes are the window's XRGB pixels in memory order, read with no conversion. GL's rows
  // run bottom-up, the window's top-down: a few rows at a time go through a strip small enough to
  // stay in the cache on their way to their flipped places.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  strip_.resize(stride * kStripRows);
  auto* pixels = static_cast<std::uint8_t*>(shown->pixels);
  for (int y = 0; y < height; y += kStripRows) {
    const int rows = std::min(kStripRows, height - y);
    glReadPixels(0, y, width, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE, strip_.data());
    for (int r = 0; r < rows; ++r) {
      std::memcpy(pixels + static_cast<std::size_t>(height - 1 - y - r) * shown->pitch,
                  strip_.data() + static_cast<std::size_t>(r) * stride, stride);
    }
  }
  if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
  return SDL_UpdateWindowSurface(window_) == 0;
}

std::unique_ptr<GLContext> WindowSurface::createSharedContext() {
  makeCurrent();
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext context = SDL_GL_CreateContext(window_);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  if (context == nullptr) throw sdlFailure("creating a shared GL ES 1.1 context");
  // Creating made it current; the caller decides when to switch.
  SDL_GL_MakeCurrent(window_, context_);
  return std::make_unique<WindowContext>(window_, context, aliveToken());
}

}  // namespace velkor::platform
