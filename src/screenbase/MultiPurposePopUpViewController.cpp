/*
 * Animates a presented popup in and out around two callbacks. Loading fills the layout's views,
 * appearing starts the entrance, and confirming only calls `success`. Cancelling goes through the
 * closing animation, whose completion dismisses the popup and hands `failure` to the dismissal.
 * Entrance and exit share one two-step pop and differ in the alpha and scale they settle on.
 */
#include "screenbase/MultiPurposePopUpViewController.hpp"

#include <algorithm>
#include <cctype>

#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using platform::ui::AffineTransform;
using platform::ui::View;

namespace {
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}
}  // namespace

// Presenting over the current context keeps the screen beneath visible around the popup, so each
// constructor sets this style.
MultiPurposePopUpViewController::MultiPurposePopUpViewController() {
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
}

MultiPurposePopUpViewController::MultiPurposePopUpViewController(std::string nibName)
    : BaseViewController(std::move(nibName)) {
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
}

MultiPurposePopUpViewController::MultiPurposePopUpViewController(const std::string& title, std::string message_,
                                                                 std::string image_, const std::string& buttonTitle_,
                                                                 std::function<void()> success_,
                                                                 std::function<void()> failure_)
    : BaseViewController("MultiPurposePopUpViewController"),
      message(std::move(message_)),
      buttonTitle(upper(buttonTitle_)),
      image(std::move(image_)),
      success(std::move(success_)),
      failure(std::move(failure_)) {
  // The title lives in the base controller, so it is set here rather than in the initialiser list;
  // `viewDidLoad` reads it back through `title()`.
  setTitle(upper(title));
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
}

void MultiPurposePopUpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewPopup", viewPopup);
  b.outlet("viewShadow", viewShadow);
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblMessage", lblMessage);
  b.outlet("lblButton", lblButton);
  b.outlet("imageView", imageView);
  b.action("confirm:", [this](View&) { confirm(); });
  b.action("cancel:", [this](View&) { cancel(); });
}

void MultiPurposePopUpViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // An empty text or image name leaves what the layout already shows, which lets a subclass's
  // layout carry its own content.
  if (!title().empty() && lblTitle) lblTitle->setText(title());
  if (!message.empty() && lblMessage) lblMessage->setText(message);
  if (!buttonTitle.empty() && lblButton) lblButton->setText(buttonTitle);
  if (!image.empty() && imageView) imageView->setImage(platform::ui::Image::named(image));
}

void MultiPurposePopUpViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  // Runs on every did-appear, so the entrance plays again if the popup comes back on screen.
  runEntrance();
}

namespace {
// Both the entrance and the exit swell the popup past its size first, then settle it on `alpha`
// and `transform`.
void popThrough(const View::Ptr& popup, double alpha, AffineTransform transform) {
  using Popup = MultiPurposePopUpViewController;
  // The settling step starts from the first one's completion because both change the same alpha
  // and transform. With the 0.1 s delay and two steps of 0.1 s, the pop takes about 0.3 s.
  View::animate(
      Popup::kPopStep, Popup::kPopDelay, platform::ui::AnimationOptionCurveEaseOut,
      [popup] {
        popup->setAlpha(0.5);
        popup->setTransform(AffineTransform::scale(1.1, 1.1));
      },
      [popup, alpha, transform](bool) {
        View::animate(Popup::kPopStep, 0, platform::ui::AnimationOptionCurveEaseIn, [popup, alpha, transform] {
          popup->setAlpha(alpha);
          popup->setTransform(transform);
        });
      });
}
}  // namespace

void MultiPurposePopUpViewController::runEntrance() {
  if (viewShadow) {
    View::animate(kShadowFade, [this] { viewShadow->setAlpha(kShadowAlpha); });
  }
  if (!viewPopup) return;
  popThrough(viewPopup, 1.0, AffineTransform::identity());
}

void MultiPurposePopUpViewController::confirm() {
  // Nothing closes here: a `success` block that wants the popup gone must close it itself, and
  // doing so through `cancel` also runs `failure`.
  if (success) success();
}

void MultiPurposePopUpViewController::cancel() {
  // Stops a second tap during the fade, which would dismiss the popup and run `failure` again.
  view().setUserInteractionEnabled(false);
  // Holding the popup by shared pointer keeps it alive until the animation ends. `failure` is read
  // only then, so a block assigned during the fade is the one used. The dismissal is not animated,
  // as the view has already faded out.
  auto self = std::static_pointer_cast<MultiPurposePopUpViewController>(shared_from_this());
  doAnimationCloseWithBlock([self] { self->dismissViewController(false, self->failure); });
}

void MultiPurposePopUpViewController::doAnimationCloseWithBlock(std::function<void()> block) {
  // Repeated from `cancel` because this method can also be called directly.
  view().setUserInteractionEnabled(false);
  if (viewPopup) {
    popThrough(viewPopup, 0, AffineTransform::scale(0.8, 0.8));
  }
  auto root = viewPointer();
  // This fade of the whole view, not the pop, decides when `block` runs: at 0.4 s the pop's 0.3 s
  // are over, and `block` still runs when the layout has no `viewPopup`.
  View::animate(
      kShadowFade, [root] { root->setAlpha(0); },
      [root, block = std::move(block)](bool) {
        // Touches are restored before `block`, so the view accepts input again even if `block` is
        // empty or keeps the popup.
        root->setUserInteractionEnabled(true);
        if (block) block();
      });
}

}  // namespace velkor
