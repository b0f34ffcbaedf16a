// A fresh UI for a test: a manual clock, an animator installed for views, and a window.
#pragma once

#include <memory>

#include "platform/foundation/Clock.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::test {

struct UITest {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(0, 100);
  platform::ui::Animator animator{clock};
  std::shared_ptr<platform::ui::Window> window = platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 568, 320));

  UITest() { platform::ui::Animator::setCurrent(&animator); }
  ~UITest() { platform::ui::Animator::setCurrent(nullptr); }

  /// Moves time on and runs one animation step.
  void step(double seconds) {
    clock->advance(seconds);
    animator.tick();
    window->frame(clock->monotonic());
  }
  void touch(platform::TouchEvent::Phase phase, double x, double y) {
    platform::TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.timestamp = clock->monotonic();
    window->sendTouch(e);
  }
  void tap(double x, double y) {
    touch(platform::TouchEvent::Phase::Began, x, y);
    touch(platform::TouchEvent::Phase::Ended, x, y);
  }
};

}  // namespace velkor::test
