/*
 * Builds the login question and shows it as a two-button alert on the front view controller, where
 * each button passes its yes or no to the same `answer` callback.
 */
#include "platform/facebook/FacebookLoginConfirmation.hpp"

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform {

std::string FacebookLoginConfirmation::message(const std::string& account, const std::vector<std::string>& permissions) {
  std::string asked;
  // The separator goes before each permission except the first: "email" and "user_friends" become
  // "email, user_friends". With no permissions the text stays empty and the bracketed part of the
  // message is left out.
  for (const auto& permission : permissions) asked += (asked.empty() ? "" : ", ") + permission;
  return "This is the game's local login: it talks only to the social host set in the game's settings.\n\nLog in as " +
         (account.empty() ? std::string("the host's player") : account) + (asked.empty() ? "" : " (" + asked + ")") + "?";
}

void AlertLoginConfirmation::confirm(const std::string& account, const std::vector<std::string>& permissions,
                                     std::function<void(bool)> answer) {
  ui::ViewController* top = ui::Application::shared().keyWindow().topViewController();
  if (!top) {
    // Queued instead of called here, so the caller's callback does not run inside its own call to
    // `confirm`.
    DispatchQueue::main().async([answer] { answer(false); });
    return;
  }
  auto alert = ui::AlertController::make(title(), message(account, permissions));
  alert->addAction({cancelButton(), ui::AlertAction::Style::Cancel, [answer] { answer(false); }});
  alert->addAction({confirmButton(), ui::AlertAction::Style::Default, [answer] { answer(true); }});
  top->presentViewController(alert, true);
}

}  // namespace velkor::platform
