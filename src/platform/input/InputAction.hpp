// The player's desktop controls and the keys and gamepad buttons that give them. Scripts name keys
// the same way (`key Up 2`), so a scripted run goes through this very mapping.
#pragma once

#include <optional>
#include <string_view>

namespace velkor::platform {

enum class InputAction {
  Throttle,       ///< Up / W, gamepad A or right trigger
  Brake,          ///< Down / S, gamepad B or left trigger
  LeanBack,       ///< Left / A, gamepad d-pad left (tilt the phone back)
  LeanForward,    ///< Right / D, gamepad d-pad right
  TouchRaceView,  ///< Space, gamepad X
  Back,           ///< Escape, gamepad Back or Start
  Screenshot,     ///< F12
};

/// The action of a key or gamepad button by name ("Up", "w", "Space", "Escape", "F12",
/// "GamepadA"...), case-insensitive; none for anything else.
std::optional<InputAction> actionForKey(std::string_view keyName);
const char* actionName(InputAction action);

}  // namespace velkor::platform
