/*
 * Runs a popup from its texts to its own release. `setTitle` stores the texts and the delegate,
 * `showPopUp` takes a reference to itself and fades the view into the window, and a button press
 * informs the delegate before the fade-out drops that reference. Texts and showing may both come
 * before the view is loaded; `viewDidLoad` catches up on them.
 */
#include "screenbase/GenericPopUpViewController.hpp"

#include <algorithm>
#include <cctype>

#include "platform/ui/Animator.hpp"
#include "platform/ui/Application.hpp"

namespace velkor {

using platform::ui::View;

void GenericPopUpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblBodyText", lblBodyText);
  b.outlet("btn1", btn1);
  b.outlet("btn2", btn2);
  b.action("buttonPressed:", [this](View& sender) { buttonPressed(sender); });
}

void GenericPopUpViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  updateScreen();
  // Set when `showPopUp` had to load the view first; the entrance then starts from here, once.
  if (hasToShowPopUp_) {
    hasToShowPopUp_ = false;
    animateToEnterView();
  }
}

void GenericPopUpViewController::setTitle(const std::string& title, const std::string& body, const std::string& b1,
                                          const std::string& b2, const CustomPopUpDelegate::Parameters& params,
                                          std::shared_ptr<CustomPopUpDelegate> delegate) {
  mainTitle = title;
  bodyText = body;
  button1Text = b1;
  button2Text = b2;
  parameters = params;
  delegate_ = std::move(delegate);
  updateScreen();
}

void GenericPopUpViewController::updateScreen() {
  if (!isViewLoaded()) return;
  std::string upper = mainTitle;
  // Taking each byte as unsigned char matters: `std::toupper` is undefined for negative values.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (lblTitle) lblTitle->setText(upper);
  if (lblBodyText) lblBodyText->setText(bodyText);
  if (btn1) btn1->setTitle(button1Text);
  if (btn2) btn2->setTitle(button2Text);
}

platform::ui::Window& GenericPopUpViewController::window() const {
  return window_ ? *window_ : platform::ui::Application::shared().keyWindow();
}

void GenericPopUpViewController::showPopUp() {
  // A deliberate cycle that ends when the removal animation completes. The popup must already be
  // owned by a shared_ptr.
  keepAlive_ = shared_from_this();
  if (!isViewLoaded()) {
    hasToShowPopUp_ = true;
    loadViewIfNeeded();
    return;
  }
  animateToEnterView();
}

void GenericPopUpViewController::animateToEnterView() {
  platform::ui::Window& w = window();
  View& v = view();
  w.addSubview(viewPointer());
  const platform::ui::Rect frame = w.bounds();
  // The longer side becomes the width whichever way the window reports its bounds: 320 x 480 gives
  // a 480 x 320 view, centred at (160, 240).
  v.setFrame(platform::ui::Rect(0, 0, std::max(frame.width(), frame.height()), std::min(frame.width(), frame.height())));
  v.setCenter(platform::ui::Point{frame.width() / 2, frame.height() / 2});
  v.setBackgroundColor(platform::ui::Color::rgba(0.1f, 0.1f, 0.1f, 0.8f));
  v.setAlpha(0);
  auto root = viewPointer();
  View::animate(kEnterDuration, 0, platform::ui::AnimationOptionAllowUserInteraction, [root] { root->setAlpha(1.0); });
}

void GenericPopUpViewController::buttonPressed(View& sender) {
  // Ignores presses during the fade-out, so the delegate hears of one press. The flag is not
  // lowered again, so each showing needs a new popup.
  if (removing_) return;
  auto self = shared_from_this();
  if (delegate_) delegate_->customPopUp(*this, sender.tag(), parameters);
  animateToRemoveFromSuperview();
}

void GenericPopUpViewController::animateToRemoveFromSuperview() {
  removing_ = true;
  auto root = viewPointer();
  auto self = std::static_pointer_cast<GenericPopUpViewController>(shared_from_this());
  View::animate(
      kRemoveDuration, 0, platform::ui::AnimationOptionAllowUserInteraction, [root] { root->setAlpha(0); },
      [self, root](bool) {
        // The captured `self` keeps the popup alive through this block, so resetting `keepAlive_`
        // cannot destroy it midway.
        root->removeFromSuperview();
        self->delegate_.reset();
        self->keepAlive_.reset();
      });
}

}  // namespace velkor
