// Every alert of the game: a one-button warning, or several actions with an optional cancel
// button shown first. Every button closes the alert and then runs its handler; the completion runs
// once the alert is on screen, before any button is pressed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AlertController.hpp"
#include "common/DVXAction.hpp"

namespace velkor {

class DVXAlertView {
 public:
  /// An action titled "OK" without handler stands in for a missing one.
  static std::shared_ptr<platform::ui::AlertController> presentWarningWithTitle(
      const std::string& title, const std::string& message, std::optional<DVXAction> action,
      platform::ui::ViewController& presenter, std::function<void()> completion = {});
  static std::shared_ptr<platform::ui::AlertController> presentAlertWithTitle(
      const std::string& title, const std::string& message, const std::vector<DVXAction>& actions,
      std::optional<DVXAction> cancelAction, platform::ui::ViewController& presenter,
      std::function<void()> completion = {});
};

}  // namespace velkor
