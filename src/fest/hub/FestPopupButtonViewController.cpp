/*
 * Switches a popup button between its ready and busy looks and runs its action when pressed. Text,
 * action and price are fixed at construction and reach the labels in viewDidLoad(), once the
 * outlets are bound. The priced button extends each step by calling the base version first and
 * then treating its price and icon like the text.
 */
#include "fest/hub/FestPopupButtonViewController.hpp"

namespace velkor {

using namespace platform::ui;

void FestPopupButtonViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblText", lblText);
  b.outlet("button", button);
  b.outlet("activity", activity);
  b.action("buttonPressed", [this](View&) { buttonPressed(); });
}

void FestPopupButtonViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (lblText) lblText->setText(text_);
}

// Undoes disable(). Missing outlets are skipped, so a call before the view is bound changes
// nothing and is not replayed later.
void FestPopupButtonViewController::enable() {
  if (activity) {
    activity->stopAnimating();
    activity->setHidden(true);
  }
  if (button) button->setEnabled(true);
  if (lblText) lblText->setHidden(false);
}

void FestPopupButtonViewController::disable() {
  if (button) button->setEnabled(false);
  if (lblText) lblText->setHidden(true);
  if (activity) {
    activity->setHidden(false);
    activity->startAnimating();
  }
}

void FestPopupButtonViewController::buttonPressed() {
  if (!action_) return;
  // Runs a copy because the action may close the popup and reach clear(), which empties `action_`;
  // the function being executed must survive that.
  auto action = action_;
  action();
}

// Dropping the action also frees whatever it captured. Presses after this do nothing.
void FestPopupButtonViewController::clear() {
  action_ = nullptr;
  lblText.reset();
  button.reset();
  activity.reset();
}

void FestPopupButtonViewController::placeIn(View& holder) {
  // Uses the holder's bounds, not its frame, since a subview is placed in its parent's own
  // coordinates.
  view().setFrame(holder.bounds());
  holder.addSubview(viewPointer());
}

void FestButtonWithRubyPriceViewController::bindInterface(InterfaceBindings& b) {
  FestPopupButtonViewController::bindInterface(b);
  b.outlet("lblPrice", lblPrice);
  b.outlet("imgIcon", imgIcon);
}

void FestButtonWithRubyPriceViewController::viewDidLoad() {
  FestPopupButtonViewController::viewDidLoad();
  if (lblPrice) lblPrice->setText(std::to_string(price_));
}

void FestButtonWithRubyPriceViewController::enable() {
  FestPopupButtonViewController::enable();
  if (lblPrice) lblPrice->setHidden(false);
  if (imgIcon) imgIcon->setHidden(false);
}

void FestButtonWithRubyPriceViewController::disable() {
  FestPopupButtonViewController::disable();
  if (lblPrice) lblPrice->setHidden(true);
  if (imgIcon) imgIcon->setHidden(true);
}

void FestButtonWithRubyPriceViewController::clear() {
  FestPopupButtonViewController::clear();
  lblPrice.reset();
  imgIcon.reset();
}

}  // namespace velkor
