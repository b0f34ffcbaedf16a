/*
 * Takes one line of text and reports it, or a cancel, to the delegate. OK, the return key and a
 * line break in the text all lead to okPressed, while Cancel has its own path; both go through
 * close(), which clears the delegate, removes the view and drops the popup's reference to itself.
 */
#include "multiplayer/screens/EnterTextPopUpViewController.hpp"

#include "multiplayer/flow/EnterTextPopUpDelegate.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"

namespace velkor {

EnterTextPopUpViewController::EnterTextPopUpViewController(std::string nibName, std::string titleMessage,
                                                           EnterTextPopUpDelegate* delegate)
    : MultiplayerInterfaceViewController(std::move(nibName)), titleMessage_(std::move(titleMessage)), delegate_(delegate) {}

// Works before or after the view loads: without a label yet, the stored title is applied by
// viewDidLoad. The delegate is replaced too, so a null one silences the answer.
void EnterTextPopUpViewController::setTitle(const std::string& titleMessage, EnterTextPopUpDelegate* delegate) {
  titleMessage_ = titleMessage;
  delegate_ = delegate;
  if (lblTitle) lblTitle->setText(titleMessage_.empty() ? kDefaultTitle : titleMessage_);
}

void EnterTextPopUpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("popUpTextField", popUpTextField);
  b.action("okPressed:", [this](platform::ui::View&) { okPressed(); });
  b.action("cancelPressed:", [this](platform::ui::View&) { cancelPressed(); });
}

void EnterTextPopUpViewController::viewDidLoad() {
  MultiplayerInterfaceViewController::viewDidLoad();
  if (lblTitle) lblTitle->setText(titleMessage_.empty() ? kDefaultTitle : titleMessage_);
  if (!popUpTextField) return;
  // The field's own limit refuses a change that would pass 100 characters, a paste included.
  popUpTextField->maximumLength = kMaxLength;
  popUpTextField->addTarget([this](platform::ui::Control&) { textChanged(); }, platform::ui::ControlEventEditingChanged);
  popUpTextField->addTarget([this](platform::ui::Control&) { okPressed(); }, platform::ui::ControlEventEditingDidEndOnExit);
  popUpTextField->becomeFirstResponder();
}

void EnterTextPopUpViewController::viewDidAppear(bool animated) {
  MultiplayerInterfaceViewController::viewDidAppear(animated);
  if (popUpTextField && !popUpTextField->isEditing()) popUpTextField->becomeFirstResponder();
}

// Keeps only what precedes the first break and submits it: "Ana\r\nBob" becomes "Ana", and a
// leading break submits an empty text. Only the field's own event calls this, so the field is
// known to exist.
void EnterTextPopUpViewController::textChanged() {
  const std::string& text = popUpTextField->text();
  const auto lineBreak = text.find_first_of("\r\n");
  if (lineBreak == std::string::npos) return;
  popUpTextField->setText(text.substr(0, lineBreak));
  okPressed();
}

// Needs a shared_ptr already owning the popup, because shared_from_this fails without one.
void EnterTextPopUpViewController::retainUntilClosed() {
  self_ = std::static_pointer_cast<EnterTextPopUpViewController>(shared_from_this());
}

void EnterTextPopUpViewController::okPressed() {
  if (!self_ && !isViewLoaded()) return;
  const std::string text = popUpTextField ? popUpTextField->text() : std::string();
  // Text and delegate are copied to locals first, since close() clears the member and may destroy
  // this object. Nothing after it may touch a member.
  auto* delegate = delegate_;
  close();
  if (delegate) delegate->handleText(text);
}

void EnterTextPopUpViewController::cancelPressed() {
  auto* delegate = delegate_;
  close();
  if (delegate) delegate->handleCancelPressed();
}

void EnterTextPopUpViewController::close() {
  delegate_ = nullptr;
  if (popUpTextField && popUpTextField->isEditing()) popUpTextField->resignFirstResponder();
  if (isViewLoaded()) view().removeFromSuperview();
  // Released last: this call may be the one that ends the popup.
  auto keep = std::move(self_);
}

}  // namespace velkor
