// The window's events into the input layer: keys and gamepad buttons by name, the left stick as
// lean, the mouse as one touch and a touch screen's fingers as touches, in points of the phone
// screen. Quitting and closing the window end the program.
#pragma once

#include <map>

#include "Letterbox.hpp"
#include "platform/input/DesktopInput.hpp"

struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;

namespace velkor {

class SdlEvents {
 public:
  SdlEvents(SDL_Window* window, platform::DesktopInput& input) : window_(window), input_(input) {}
  ~SdlEvents();
  SdlEvents(const SdlEvents&) = delete;
  SdlEvents& operator=(const SdlEvents&) = delete;

  /// Handles every waiting event; false once the player asked to quit.
  bool pump(const Letterbox& box, double now);

 private:
  void touchAt(platform::TouchEvent::Phase phase, int id, double windowX, double windowY, const Letterbox& box,
               double now);

  SDL_Window* window_;
  platform::DesktopInput& input_;
  bool mouseDown_ = false;
  std::map<long long, int> fingers_;  // SDL finger id → touch id
  int nextFinger_ = 1;
  std::map<int, SDL_GameController*> pads_;
  bool leftTrigger_ = false;
  bool rightTrigger_ = false;
};

}  // namespace velkor
