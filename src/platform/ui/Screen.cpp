/*
 * Keeps the one shared screen, created as a four-inch phone on first use.
 */
#include "platform/ui/Screen.hpp"

namespace velkor::platform::ui {

Screen& Screen::main() {
  static Screen screen = Screen::fourInchPhone();
  return screen;
}

}  // namespace velkor::platform::ui
