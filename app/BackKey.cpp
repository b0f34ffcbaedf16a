#include "BackKey.hpp"

#include <sstream>

#include "platform/ui/AlertController.hpp"
#include "platform/ui/UIScriptCommands.hpp"

namespace velkor {

using platform::ui::Control;

namespace {

// The action names the screens give their back and close buttons.
constexpr const char* kBackActions[] = {"goBack", "goBack:", "cancel:", "dismissCurrentView:"};

}  // namespace

Control* BackKey::backControl(platform::ui::Window& window) {
  if (auto* alert = dynamic_cast<platform::ui::AlertController*>(window.topViewController())) {
    const auto order = alert->buttonOrder();
    const auto& buttons = alert->buttons();
    if (buttons.empty() || order.size() != buttons.size()) return nullptr;
    // Of several choices only the cancel one may be taken for the player.
    if (buttons.size() == 1 || order.front().style == platform::ui::AlertAction::Style::Cancel) {
      return buttons.front().get();
    }
    return nullptr;
  }
  // The script commands' search finds a control as a tap would reach it: shown, enabled and not
  // covered by a screen in front.
  std::ostringstream unused;
  const platform::ui::UIScriptCommands finder(window, [] { return 0.0; }, unused);
  for (const char* name : kBackActions) {
    std::string why;
    if (auto* control = dynamic_cast<Control*>(finder.findTappable(name, why))) return control;
  }
  return nullptr;
}

bool BackKey::press(platform::ui::Window& window) {
  Control* control = backControl(window);
  if (control == nullptr) return false;
  control->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  return true;
}

}  // namespace velkor
