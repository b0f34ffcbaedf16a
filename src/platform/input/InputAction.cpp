/*
 * Maps key and gamepad button names to actions through one fixed table, and actions to readable
 * words. Several names may share an action, so an action does not tell which key gave it.
 */
#include "platform/input/InputAction.hpp"

#include <algorithm>
#include <cctype>

namespace velkor::platform {
namespace {

struct KeyBinding {
  std::string_view key;
  InputAction action;
};

// Names here must be lower case: the lookup lowers only the caller's side, so an entry written
// "Up" would never match.
constexpr KeyBinding kBindings[] = {
    {"up", InputAction::Throttle},           {"w", InputAction::Throttle},
    {"down", InputAction::Brake},            {"s", InputAction::Brake},
    {"left", InputAction::LeanBack},         {"a", InputAction::LeanBack},
    {"right", InputAction::LeanForward},     {"d", InputAction::LeanForward},
    {"space", InputAction::TouchRaceView},   {"escape", InputAction::Back},
    {"esc", InputAction::Back},              {"f12", InputAction::Screenshot},
    {"gamepada", InputAction::Throttle},     {"gamepadrighttrigger", InputAction::Throttle},
    {"gamepadb", InputAction::Brake},        {"gamepadlefttrigger", InputAction::Brake},
    {"gamepaddpleft", InputAction::LeanBack}, {"gamepaddpright", InputAction::LeanForward},
    {"gamepadx", InputAction::TouchRaceView}, {"gamepadback", InputAction::Back},
    {"gamepadstart", InputAction::Back},
};

}  // namespace

std::optional<InputAction> actionForKey(std::string_view keyName) {
  for (const KeyBinding& binding : kBindings) {
    // The lengths are compared first because std::equal reads as many characters of the entry as
    // keyName has; "esc" therefore never matches "escape".
    if (binding.key.size() == keyName.size() &&
        std::equal(keyName.begin(), keyName.end(), binding.key.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
      return binding.action;
    }
  }
  return std::nullopt;
}

const char* actionName(InputAction action) {
  switch (action) {
    case InputAction::Throttle: return "throttle";
    case InputAction::Brake: return "brake";
    case InputAction::LeanBack: return "lean back";
    case InputAction::LeanForward: return "lean forward";
    case InputAction::TouchRaceView: return "touch race view";
    case InputAction::Back: return "back";
    case InputAction::Screenshot: return "screenshot";
  }
  // Reached only for a value outside the enumerators, such as one cast from a number.
  return "?";
}

}  // namespace velkor::platform
