#include "platform/gl/WindowSurface.hpp"

#include <SDL.h>

#include "platform/gl/GLES.hpp"

namespace velkor::platform {
namespace {

GLError sdlFailure(const std::string& what) { return GLError(what + ": " + SDL_GetError()); }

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
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) throw sdlFailure("opening the window");
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    GLError error = sdlFailure("creating a GL ES 1.1 context");
    SDL_DestroyWindow(window_);
    throw error;
  }
  SDL_GL_MakeCurrent(window_, context_);
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  // The race view draws straight into the window when it fills it, with no copy of its picture.
  setDrawsLayersIntoItself(true);
}

WindowSurface::~WindowSurface() {
  markGone();
  if (shared() == this) setShared(nullptr);
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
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
  makeCurrent();
  const bool applied = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
  vsync_ = on && applied;
}

void WindowSurface::present() {
  makeCurrent();
  SDL_GL_SwapWindow(window_);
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
