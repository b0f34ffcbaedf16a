/*
 * Turns a composed message into an alert and reports the user's choice through a callback. The
 * title and text are built from the message alone, with HTML bodies reduced to plain text first;
 * show then finds the frontmost screen and presents the alert there. The answer is true for Send
 * and false for Cancel, and it comes back before show returns when the key window has no root
 * screen.
 */
#include "common/ComposeSheetAlert.hpp"

#include <regex>

#include "platform/ui/AlertController.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Window.hpp"

namespace velkor {

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// An HTML body is shown as the reader would see it: tags go, line breaks stay.
std::string readable(const platform::ComposedMessage& message) {
  if (!message.html) return message.body;
  // Line breaks must be converted before the general pattern runs, which would delete them with
  // the other tags and join the lines. "Hi<BR/><b>you</b>" becomes "Hi", a new line, then "you".
  std::string text = std::regex_replace(message.body, std::regex("<br\\s*/?>", std::regex::icase), "\n");
  return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

}  // namespace

std::string ComposeSheetAlert::title(const platform::ComposedMessage& message) {
  return message.kind == platform::ComposedMessage::Kind::Mail ? "New Message" : "New Text Message";
}

std::string ComposeSheetAlert::text(const platform::ComposedMessage& message) {
  std::string text = "To: " + joined(message.recipients) + "\n";
  if (message.kind == platform::ComposedMessage::Kind::Mail) text += "Subject: " + message.subject + "\n";
  return text + "\n" + readable(message) + "\n\n(kept in the Outbox on this computer)";
}

void ComposeSheetAlert::show(const platform::ComposedMessage& message, std::function<void(bool)> answer) {
  auto* root = platform::ui::Application::shared().keyWindow().rootViewController();
  if (!root) {
    answer(false);
    return;
  }
  // Follows the chain of presented screens to its end, so the alert goes over whatever is already
  // on top of the root.
  platform::ui::ViewController* top = root;
  while (top->presentedViewController()) top = top->presentedViewController();
  auto alert = platform::ui::AlertController::make(title(message), text(message));
  // Each button keeps its own copy of the callback, so it can still be called after show has
  // returned.
  alert->addAction({"Cancel", platform::ui::AlertAction::Style::Cancel, [answer] { answer(false); }});
  alert->addAction({"Send", platform::ui::AlertAction::Style::Default, [answer] { answer(true); }});
  top->presentViewController(alert, true);
}

}  // namespace velkor
