// A plain alert: a title, a message and buttons for its actions over a dimmed screen. Presented
// over the current context, so the screen beneath gets no appearance calls. Every button closes
// the alert; its action's handler runs once the alert is gone. The cancel action's button comes
// first, then the others in the order they were added.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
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

  void loadView() override;

 private:
  void pressed(std::size_t index);
  std::string message_;
  std::vector<AlertAction> actions_;
  std::vector<std::shared_ptr<Button>> buttons_;
  bool closing_ = false;
};

}  // namespace velkor::platform::ui
