/*
 * Draws one slot button and reports taps on it. setImage puts the picture on the button, swaps the
 * ground behind it and then refits the picture through the button's insets. A tap runs the sound
 * first and then the action, each only if one was given.
 */
#include "fest/screens/SelectableItemButtonViewController.hpp"

#include "fest/ItemProtocol.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

SelectableItemButtonViewController::SelectableItemButtonViewController(Action action, std::function<void()> buttonSound)
    : action_(std::move(action)), buttonSound_(std::move(buttonSound)) {
  registerFestScreens();
}

void SelectableItemButtonViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("button", button);
  b.outlet("imageView", imageView);
  b.action("pressedButton:", [this](View&) { pressedButton(); });
}

void SelectableItemButtonViewController::setEnabled(bool enabled) {
  // Loading the view first lets bindInterface fill the outlets; while they are null the change
  // would be dropped without a trace.
  loadViewIfNeeded();
  if (button) button->setEnabled(enabled);
}

void SelectableItemButtonViewController::setImage(std::shared_ptr<Image> image) {
  loadViewIfNeeded();
  if (button) {
    for (unsigned state : {ControlStateNormal, ControlStateHighlighted, ControlStateDisabled}) button->setImage(image, state);
  }
  if (imageView) imageView->setImage(Image::named(image ? kFilledGround : kEmptyGround));
  adjustButtonImageSize();
}

void SelectableItemButtonViewController::adjustButtonImageSize() {
  if (!button) return;
  const auto image = button->imageForState(ControlStateNormal);
  if (!image) {
    button->imageEdgeInsets = {};
    return;
  }
  const Size s = image->size();
  if (s.width <= 0 || s.height <= 0) return;
  const Rect b = button->bounds();
  // The picture's longer side spans the button and the other is padded: 200x100 in a 100x100
  // button gives (100 - 100 * 100 / 200) / 2 = 25 above and below.
  if (s.width > s.height) {
    const double inset = (b.height() - b.width() * s.height / s.width) / 2;
    button->imageEdgeInsets = EdgeInsets{inset, 0, inset, 0};
  } else {
    const double inset = (b.width() - b.height() * s.width / s.height) / 2;
    button->imageEdgeInsets = EdgeInsets{0, inset, 0, inset};
  }
}

void SelectableItemButtonViewController::pressedButton() {
  if (buttonSound_) buttonSound_();
  if (action_) action_(*this);
}

}  // namespace velkor
