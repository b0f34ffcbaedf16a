// What Escape and the mouse's back button do outside the race: press the front screen's own back
// or close control, as a tap on it would. A screen without one (the title screen) keeps it: the
// key never quits. The race screen answers the key itself (pause, resume).
#pragma once

#include "platform/ui/Control.hpp"
#include "platform/ui/Window.hpp"

namespace velkor {

class BackKey {
 public:
  /// The visible, enabled and uncovered control of the front screen that goes back or closes it,
  /// or nullptr. An alert's is its cancel button, or its only button.
  static platform::ui::Control* backControl(platform::ui::Window& window);
  /// Presses the back control; false when the front screen has none.
  static bool press(platform::ui::Window& window);
};

}  // namespace velkor
