// The picture in a desktop window: an SDL window with a GL ES 1.1 context (through EGL), resizable,
// swapped in step with the display when the driver offers vertical sync.
// Implements: creation, drawable size, swap, shared contexts. Not: full screen, several windows.
#pragma once

#include <memory>
#include <string>

#include "platform/gl/GLSurface.hpp"

struct SDL_Window;

namespace velkor::platform {

class WindowSurface final : public GLSurface {
 public:
  /// Opens the window. SDL's video must be initialised. Throws GLError with SDL's reason.
  WindowSurface(const std::string& title, int width, int height);
  ~WindowSurface() override;
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;

  int pixelWidth() const override;
  int pixelHeight() const override;
  void makeCurrent() override;
  void present() override;
  void releaseCurrent() override;
  std::unique_ptr<GLContext> createSharedContext() override;

  SDL_Window* window() const { return window_; }
  /// Whether swaps wait for the display's refresh (else the frame loop paces itself).
  bool hasVSync() const { return vsync_; }
  /// Lets swaps return at once (false), for frames drawn as fast as they can be; true waits again.
  void setVSync(bool on);

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
};

}  // namespace velkor::platform
