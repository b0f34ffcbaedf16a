/*
 * Runs a dialog frame from its set-up to its release. `setup` stores the content and makes the
 * frame its parent and owner, `layout` puts the content's view into the frame once the interface
 * is loaded, and the appearance calls fade it in. Closing goes one way: fade out, dismiss action,
 * request to the owner, the caller's callback, then `clear`.
 */
#include "fest/hub/SmallPopupViewController.hpp"

namespace velkor {

using namespace platform::ui;

SmallPopupViewController::SmallPopupViewController() {
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
}

SmallPopupViewController::~SmallPopupViewController() { clear(); }

void SmallPopupViewController::setup(std::shared_ptr<ViewController> owner, std::string title,
                                     std::shared_ptr<ViewController> content, std::function<void()> dismissAction) {
  setOwner(std::move(owner));
  title_ = std::move(title);
  content_ = std::move(content);
  dismissAction_ = std::move(dismissAction);
  // The content hears of the frame's appearance (its pulses and countdowns start and stop by it).
  if (content_) addChildViewController(content_);
  // Needs the frame to be held by a shared pointer already, so this can't be done in the
  // constructor.
  if (auto* owned = dynamic_cast<FestOwnedControllerProtocol*>(content_.get())) owned->setOwner(shared_from_this());
}

void SmallPopupViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("btnClose", btnClose);
  b.outlet("viewContent", viewContent);
  b.outlet("lblTitle", lblTitle);
  b.action("dismiss", [this](View&) { dismiss(); });
}

void SmallPopupViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  layout();
}

void setExclusiveTouchOnButtons(View& root) {
  if (auto* button = dynamic_cast<Button*>(&root)) button->setExclusiveTouch(true);
  for (const auto& child : root.subviews()) setExclusiveTouchOnButtons(*child);
}

void SmallPopupViewController::layout() {
  if (lblTitle) lblTitle->setText(title_);
  if (viewContent) {
    // A copy, because removing a view changes the list being walked.
    const auto old = viewContent->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    if (content_) viewContent->addSubview(content_->viewPointer());
  }
  setExclusiveTouchOnButtons(view());
}

void SmallPopupViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // Done on every appearance; on later ones `viewDidAppear` restores the alpha at once.
  view().setAlpha(0);
}

void SmallPopupViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (animatedIn_) {
    view().setAlpha(1);
    return;
  }
  std::weak_ptr<ViewController> self = weak_from_this();
  View::animate(
      kFadeSeconds, [this] { view().setAlpha(1); },
      [self](bool) {
        if (auto s = self.lock()) static_cast<SmallPopupViewController&>(*s).animatedIn_ = true;
      });
}

void SmallPopupViewController::dismissWithCallback(std::function<void()> callback) {
  // Holds the frame until the owner has finished closing it, even if everyone else lets go.
  auto keep = std::static_pointer_cast<SmallPopupViewController>(shared_from_this());
  View::animate(
      kFadeSeconds, [this] { view().setAlpha(0); },
      [keep, callback = std::move(callback)](bool) {
        if (keep->dismissAction_) {
          // Runs from a copy, since the action may lead to `clear`, which empties the member.
          auto action = keep->dismissAction_;
          action();
        }
        auto owner = keep->owner();
        auto* o = dynamic_cast<FestControllerOwnerProtocol*>(owner.get());
        if (!o) return;
        // The callback comes before `clear`, so it can still read the content and title.
        o->dismissController(*keep, [keep, callback] {
          if (callback) callback();
          keep->clear();
        });
      });
}

void SmallPopupViewController::dismissController(ViewController&, std::function<void()> callback) {
  dismissWithCallback(std::move(callback));
}

void SmallPopupViewController::clear() {
  // Taken out first, so a repeated `clear`, such as the destructor's, doesn't clear the content
  // twice.
  auto content = std::move(content_);
  content_.reset();
  if (auto* owned = dynamic_cast<FestOwnedControllerProtocol*>(content.get())) owned->clear();
  btnClose.reset();
  dismissAction_ = nullptr;
  viewContent.reset();
  lblTitle.reset();
  dropOwner();
  title_.clear();
}

}  // namespace velkor
