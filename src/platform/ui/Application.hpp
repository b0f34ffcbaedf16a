// The UI as the program's frame loop sees it: the key window, the animator, and the renderer.
// Each frame the loop calls `frame` (animations, time-based gestures, layout) and, with the
// surface's context current, `draw` into the GL viewport where the UI is shown. Touches from the
// input layer go to `touch`.
#pragma once

#include <memory>

#include "platform/foundation/Clock.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Renderer.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform::ui {

class Application {
 public:
  /// `clock` nullptr follows the process clock.
  explicit Application(const Screen& screen = Screen::main(), std::shared_ptr<Clock> clock = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& shared();

  Window& keyWindow() { return *window_; }
  const std::shared_ptr<Window>& keyWindowPointer() const { return window_; }
  Animator& animator() { return animator_; }
  const Screen& screen() const { return screen_; }

  void frame();
  /// Draws the key window into the viewport (pixels, GL's bottom-left origin).
  void draw(int viewportX, int viewportY, int viewportWidth, int viewportHeight);
  void touch(const platform::TouchEvent& event);
  Renderer& renderer();

 private:
  Screen screen_;
  Animator animator_;
  std::shared_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace velkor::platform::ui
