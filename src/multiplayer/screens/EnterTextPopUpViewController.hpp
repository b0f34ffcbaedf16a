// The multiplayer mode's one-line text popup (guest names, race comments, pasted links): a title,
// a field that never holds more than 100 characters, OK and Cancel. A line break typed or pasted
// into the field acts as the return key. The popup keeps itself alive from the moment it is shown
// until OK or Cancel, then leaves its parent view.
#pragma once

#include <memory>
#include <string>

#include "screenbase/MultiplayerInterfaceViewController.hpp"

namespace velkor {

class EnterTextPopUpDelegate;

namespace platform::ui {
class Label;
class TextField;
}  // namespace platform::ui

class EnterTextPopUpViewController : public MultiplayerInterfaceViewController {
 public:
  static constexpr std::size_t kMaxLength = 100;
  static constexpr const char* kDefaultTitle = "Enter the value";

  EnterTextPopUpViewController(std::string nibName, std::string titleMessage, EnterTextPopUpDelegate* delegate);

  void setTitle(const std::string& titleMessage, EnterTextPopUpDelegate* delegate);
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  /// The field takes the keyboard once the popup is on a window.
  void viewDidAppear(bool animated) override;

  /// Called by whoever shows the popup: it owns itself until it closes.
  void retainUntilClosed();
  void okPressed();
  void cancelPressed();

  std::shared_ptr<platform::ui::Label> lblTitle;
  std::shared_ptr<platform::ui::TextField> popUpTextField;

 private:
  void close();
  void textChanged();

  std::string titleMessage_;
  EnterTextPopUpDelegate* delegate_ = nullptr;
  std::shared_ptr<EnterTextPopUpViewController> self_;
};

}  // namespace velkor
