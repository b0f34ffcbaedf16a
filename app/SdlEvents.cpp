/*
 * Drains SDL's event queue once per pump call and passes each event on to the input layer as a
 * named key, typed text, a tilt, a window event or a touch. Mouse and finger positions both go
 * through touchAt, which turns window coordinates into points. The open pads, the fingers, the
 * mouse button and the triggers are remembered between calls, so a press and its release can be
 * paired even when they arrive in different frames.
 */
#include "SdlEvents.hpp"

#include <SDL.h>

#include <string>

namespace velkor {
namespace {

using platform::TouchEvent;
using Window = platform::DesktopInput::WindowEvent;

std::string padButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "GamepadA";
    case SDL_CONTROLLER_BUTTON_B: return "GamepadB";
    case SDL_CONTROLLER_BUTTON_X: return "GamepadX";
    case SDL_CONTROLLER_BUTTON_BACK: return "GamepadBack";
    case SDL_CONTROLLER_BUTTON_START: return "GamepadStart";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "GamepadDpLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "GamepadDpRight";
    // Up and down on the pad share the names of A and B, so the input layer cannot tell them
    // apart.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "GamepadA";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "GamepadB";
    default: return "";
  }
}

// Both limits are in SDL's raw axis units, where full deflection is 32767: about 24% of a
// trigger's travel and 18% of the stick's.
constexpr int kTriggerThreshold = 8000;
constexpr int kStickDeadZone = 6000;

}  // namespace

// Pads unplugged earlier have already left the map, so none is closed twice.
SdlEvents::~SdlEvents() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void SdlEvents::touchAt(TouchEvent::Phase phase, int id, double windowX, double windowY, const Letterbox& box,
                        double now) {
  // Window coordinates are not drawable pixels on high-density screens.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  TouchEvent touch;
  touch.phase = phase;
  touch.id = id;
  touch.timestamp = now;
  // With a window 1136 wide and 2272 pixels across, x = 100 becomes pixel 200 before the letterbox
  // maps it. The max keeps a zero-sized window from dividing by zero.
  box.toPoints(windowX * box.pixelWidth() / std::max(ww, 1), windowY * box.pixelHeight() / std::max(wh, 1), touch.x,
               touch.y);
  input_.touch(touch);
}

bool SdlEvents::pump(const Letterbox& box, double now) {
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // The loop goes on after a quit, so events queued behind it are still delivered before
        // false is returned.
        running = false;
        input_.window(Window::Quit);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: input_.window(Window::FocusGained); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: input_.window(Window::FocusLost); break;
          case SDL_WINDOWEVENT_MINIMIZED: input_.window(Window::Minimised); break;
          case SDL_WINDOWEVENT_RESTORED: input_.window(Window::Restored); break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
        // Backspace acts on key repeats too, so holding it keeps deleting; Return counts once per
        // press.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
          input_.text({platform::DesktopInput::TextInput::Kind::DeleteBackward, {}});
        } else if (event.key.keysym.sym == SDLK_RETURN && !event.key.repeat) {
          input_.text({platform::DesktopInput::TextInput::Kind::Return, {}});
        }
        if (!event.key.repeat) input_.keyDown(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        input_.text({platform::DesktopInput::TextInput::Kind::Insert, event.text.text});
        break;
      case SDL_KEYUP:
        input_.keyUp(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The mouse's back button is the Escape key.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_X1) input_.keyDown("Escape");
        // SDL also reports fingers as a synthetic mouse; skipping that one keeps a finger from
        // becoming two touches.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
        mouseDown_ = true;
        touchAt(TouchEvent::Phase::Began, 0, event.button.x, event.button.y, box, now);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        touchAt(TouchEvent::Phase::Moved, 0, event.motion.x, event.motion.y, box, now);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_X1) input_.keyUp("Escape");
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        touchAt(TouchEvent::Phase::Ended, 0, event.button.x, event.button.y, box, now);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Finger positions run from 0 to 1 across the window; 0.5 of 1136 gives 568, the unit
        // touchAt expects.
        const double x = event.tfinger.x * ww, y = event.tfinger.y * wh;
        const long long finger = static_cast<long long>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
          // Ids start at 1 because the mouse uses 0, and each new finger takes the next number.
          fingers_[finger] = nextFinger_++;
          touchAt(TouchEvent::Phase::Began, fingers_[finger], x, y, box, now);
        } else if (auto it = fingers_.find(finger); it != fingers_.end()) {
          const bool up = event.type == SDL_FINGERUP;
          touchAt(up ? TouchEvent::Phase::Ended : TouchEvent::Phase::Moved, it->second, x, y, box, now);
          if (up) fingers_.erase(it);
        }
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
          // The added event carries a device index but the removed event an instance id, so the
          // map is keyed by the latter.
          pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
          SDL_GameControllerClose(it->second);
          pads_.erase(it);
          // An unplugged pad can no longer send releases for buttons still held.
          input_.releaseAll();
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const std::string name = padButtonName(event.cbutton.button);
        if (name.empty()) break;
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
          input_.keyDown(name);
        } else {
          input_.keyUp(name);
        }
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        const int value = event.caxis.value;
        // A value of -16384 gives about 0.5, and 5999 gives 0.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
          // Stick left leans back, as the Left key does.
          input_.setAnalogTilt(std::abs(value) < kStickDeadZone ? 0.0 : -value / 32767.0);
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ||
                   event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
          const bool right = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
          bool& held = right ? rightTrigger_ : leftTrigger_;
          const bool now = value > kTriggerThreshold;
          // Only a crossing is reported: readings of 7900, 8100 and 9000 give one key press, at
          // 8100.
          if (now != held) {
            held = now;
            const char* name = right ? "GamepadRightTrigger" : "GamepadLeftTrigger";
            if (now) {
              input_.keyDown(name);
            } else {
              input_.keyUp(name);
            }
          }
        }
        break;
      }
      default:
        break;
    }
  }
  return running;
}

}  // namespace velkor
