// The picture in a desktop window: an SDL window with a GL ES 1.1 context (through EGL), resizable,
// swapped in step with the display when the driver offers vertical sync. With a software renderer on
// X11 the picture is read back into the window's framebuffer instead (shared memory, no swap).
// Implements: creation, drawable size, swap, shared contexts. Not: full screen, several windows.
#pragma once

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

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
  /// Read back, not swapped, the back buffer keeps the picture shown.
  bool keepsPresentedPicture() const override { return throughFramebuffer_; }

  SDL_Window* window() const { return window_; }
  /// Whether swaps wait for the display's refresh (else the frame loop paces itself).
  bool hasVSync() const { return vsync_; }
  /// Lets swaps return at once (false), for frames drawn as fast as they can be; true waits again.
  void setVSync(bool on);
  /// Whether frames reach the window through its framebuffer (read back) rather than a swap.
  bool presentsThroughFramebuffer() const { return throughFramebuffer_; }

 private:
  /// Opens the window (hidden) and its context; `alpha` gives the picture an alpha channel.
  void open(const std::string& title, int width, int height, bool alpha);
  void close();
  bool presentThroughFramebuffer();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
  bool throughFramebuffer_ = false;
  static constexpr int kStripRows = 32;
  std::vector<std::uint8_t> strip_;  // rows on their way from the picture to the window
};

}  // namespace velkor::platform
