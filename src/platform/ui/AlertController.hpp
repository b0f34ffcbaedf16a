// A plain alert: a title, a message and buttons for its actions over a dimmed screen. Presented
// over the current context, so the screen beneath gets no appearance calls. Every button closes
// the alert; its action's handler runs once the alert is gone. The cancel action's button comes
// first, then the others in the order they were added. An alert may carry one text field under
// its message, edited from the moment the alert is on screen; an action may be enabled only while
// the field's text passes its test.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor::platform::ui {

struct AlertAction {
  enum class Style { Default, Cancel, Destructive };
  std::string title;
  Style style = Style::Default;
  std::function<void()> handler;
};

class AlertController : public ViewController {
 public:
  AlertController(std::string title, std::string message);
  static std::shared_ptr<AlertController> make(std::string title, std::string message) {
    return std::make_shared<AlertController>(std::move(title), std::move(message));
  }

  void addAction(AlertAction action);
  /// Actions in button order (the cancel action first).
  std::vector<AlertAction> buttonOrder() const;
  const std::string& message() const { return message_; }
  const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }

  /// One plain text field under the message.
  void addTextField(std::string placeholder, TextAlignment alignment = TextAlignment::Left);
  /// The field (nullptr without one); its text is what the player typed.
  const std::shared_ptr<TextField>& textField() const { return textField_; }
  /// With a text field: the button of the action titled `title` is enabled only while `test`
  /// answers true of the field's text.
  void enableActionWhen(const std::string& title, std::function<bool(const std::string& text)> test);

  void loadView() override;
  void viewDidAppear(bool animated) override;

 private:
  void pressed(std::size_t index);
  void updateEnabledButtons();
  std::shared_ptr<TextField> textField_;
  std::map<std::string, std::function<bool(const std::string&)>> enabledWhen_;
  std::string message_;
  std::vector<AlertAction> actions_;
  std::vector<std::shared_ptr<Button>> buttons_;
  bool closing_ = false;
};

}  // namespace velkor::platform::ui
