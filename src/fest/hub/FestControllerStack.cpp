/*
 * Keeps callStack_ and the hub's canvas area in step: a push or pop changes the stack at once,
 * then animates the two views, and a completion detaches the outgoing view and gives back the
 * buttons and title. While the stack is empty, the hub's own canvas controller plays the part of
 * the screen below. The completions hold the screens strongly but learn through alive_ whether the
 * stack still exists. The loading pair parks a screen in delayedController_ until it can take the
 * loading screen's place. The remaining methods go through the hub and do nothing, or return null,
 * when mainController_ is null.
 */
#include "fest/hub/FestControllerStack.hpp"

#include "common/Utils.hpp"
#include "fest/hub/FestLoadingViewController.hpp"

namespace velkor {

using namespace platform::ui;

FestControllerStack::~FestControllerStack() {
  *alive_ = false;
  // The flag drops first, so screens leaving through clear() and slide completions still to run
  // both find the stack gone.
  clear();
  delayedController_.reset();
}

void FestControllerStack::leave(const ViewController::Ptr& screen) {
  if (auto* stacked = dynamic_cast<FestStackedControllerProtocol*>(screen.get())) stacked->removeFromStack();
}

// A null screen casts to null, so a missing controller gets an empty title, just like one outside
// the protocol.
std::string FestControllerStack::titleOf(ViewController* screen) {
  auto* stacked = dynamic_cast<FestStackedControllerProtocol*>(screen);
  return stacked ? stacked->description() : std::string();
}

// Keeps the view's own y and takes the canvas area's height, or keeps its own height when the hub
// has no canvas view.
void FestControllerStack::place(View& view, double x) const {
  const double w = Utils::getScreenHeight();
  Rect f = view.frame();
  View* canvas = mainController_ ? mainController_->viewCanvas() : nullptr;
  view.setFrame(Rect(x, f.minY(), w, canvas ? canvas->bounds().height() : f.height()));
}

void FestControllerStack::pushController(ViewController::Ptr screen, bool replace) {
  if (!screen || !mainController_) return;
  FestStackHost& hub = *mainController_;
  const double w = Utils::getScreenHeight();
  ViewController::Ptr previous;
  if (!callStack_.empty()) {
    previous = callStack_.back();
    // The replaced screen is told and popped before the new one goes in, yet `previous` still
    // holds it for the slide. With nothing stacked, a replace acts as a plain push over the canvas
    // controller.
    if (replace) {
      leave(previous);
      callStack_.pop_back();
    }
  } else if (ViewController* canvas = hub.controllerCanvas()) {
    previous = canvas->shared_from_this();
  }
  View& incoming = screen->view();
  // Starts just past the right edge: with w = 800 the incoming view runs from x 800 to 0 while the
  // outgoing one moves to -800.
  place(incoming, w);
  callStack_.push_back(screen);
  if (Label* title = hub.labelTitle()) title->setText("");
  if (View* canvas = hub.viewCanvas()) canvas->addSubview(screen->viewPointer());
  hub.disableAllButtonsIncludingBack();
  // A view that was never loaded is not created merely to slide it away.
  View::Ptr outgoing = previous && previous->isViewLoaded() ? previous->viewPointer() : nullptr;
  View::animate(
      kSlideSeconds,
      [&incoming, outgoing, w] {
        if (outgoing) {
          Rect f = outgoing->frame();
          outgoing->setFrame(Rect(-w, f.minY(), f.width(), f.height()));
        }
        Rect f = incoming.frame();
        incoming.setFrame(Rect(0, f.minY(), f.width(), f.height()));
      },
      [this, alive = std::weak_ptr<bool>(alive_), screen, previous, outgoing](bool) {
        // The outgoing view is detached even if the stack has gone. Everything after needs the
        // flag check first, because `this` may be dangling by then.
        if (outgoing) outgoing->removeFromSuperview();
        auto on = alive.lock();
        if (!on || !*on || !mainController_) return;
        mainController_->enableAllButtonsIncludingBack();
        if (Label* title = mainController_->labelTitle()) title->setText(titleOf(screen.get()));
      });
}

void FestControllerStack::popController() {
  if (callStack_.empty() || !mainController_) return;
  FestStackHost& hub = *mainController_;
  const double w = Utils::getScreenHeight();
  // This copy keeps the screen alive past pop_back, so it can still be told to leave and slide out
  // to the right.
  ViewController::Ptr leaving = callStack_.back();
  callStack_.pop_back();
  leave(leaving);
  ViewController::Ptr next;
  if (!callStack_.empty()) {
    next = callStack_.back();
  } else if (ViewController* canvas = hub.controllerCanvas()) {
    next = canvas->shared_from_this();
  }
  // Without a screen below or a canvas controller, only the outgoing view moves and the title
  // stays empty. The raw pointer relies on `next`, which the completion holds.
  View* incoming = next ? &next->view() : nullptr;
  if (incoming) place(*incoming, -w);
  if (Label* title = hub.labelTitle()) title->setText("");
  if (incoming) {
    if (View* canvas = hub.viewCanvas()) canvas->addSubview(next->viewPointer());
  }
  hub.disableAllButtons();
  View::Ptr outgoing = leaving->isViewLoaded() ? leaving->viewPointer() : nullptr;
  View::animate(
      kSlideSeconds,
      [incoming, outgoing, w] {
        if (outgoing) {
          Rect f = outgoing->frame();
          outgoing->setFrame(Rect(w, f.minY(), f.width(), f.height()));
        }
        if (incoming) {
          Rect f = incoming->frame();
          incoming->setFrame(Rect(0, f.minY(), f.width(), f.height()));
        }
      },
      [this, alive = std::weak_ptr<bool>(alive_), leaving, next, outgoing](bool) {
        if (outgoing) outgoing->removeFromSuperview();
        auto on = alive.lock();
        if (!on || !*on || !mainController_) return;
        mainController_->enableAllButtons();
        if (Label* title = mainController_->labelTitle()) title->setText(titleOf(next.get()));
      });
}

void FestControllerStack::clear() {
  if (callStack_.empty()) return;
  // At rest only the uppermost view sits in the canvas area, so the others need no detaching.
  if (callStack_.back()->isViewLoaded()) callStack_.back()->view().removeFromSuperview();
  // The stack is emptied before the screens are told, so one that reaches back from
  // removeFromStack finds nothing to pop, and the loop runs over a vector that cannot change.
  const auto screens = std::move(callStack_);
  callStack_.clear();
  for (const auto& s : screens) leave(s);
}

// The parked screen is not on callStack_ yet; only the loading screen is.
void FestControllerStack::showLoadingAndPushController(ViewController::Ptr screen) {
  delayedController_ = std::move(screen);
  pushController(std::make_shared<FestLoadingViewController>());
}

void FestControllerStack::dismissLoading() {
  // Without a parked screen nothing is replaced, so a repeated call is harmless.
  if (!delayedController_) return;
  replaceController(std::move(delayedController_));
  delayedController_.reset();
}

void FestControllerStack::showOnTopController(ViewController::Ptr controller, std::function<void()> completion) {
  if (!mainController_ || !controller) return;
  ViewController& hub = mainController_->hubController();
  hub.setModalPresentationStyle(ModalPresentationStyle::FullScreen);
  hub.presentViewController(std::move(controller), true, std::move(completion));
}

void FestControllerStack::showOnTopControllerWithTransparency(ViewController::Ptr controller) {
  if (!mainController_ || !controller) return;
  ViewController& hub = mainController_->hubController();
  // Both presenting methods set the hub's style anew, since the other one leaves a different value
  // behind.
  hub.setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
  controller->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
  hub.presentViewController(std::move(controller), false);
}

ViewController* FestControllerStack::topmostController() const {
  if (!mainController_) return nullptr;
  ViewController* top = &mainController_->hubController();
  while (top->presentedViewController()) top = top->presentedViewController();
  return top;
}

void FestControllerStack::showMainLoading() {
  if (mainController_) mainController_->showLoading();
}
void FestControllerStack::dismissMainLoading() {
  if (mainController_) mainController_->dismissLoading();
}
void FestControllerStack::disableAllButtonsFromMain() {
  if (mainController_) mainController_->disableAllButtons();
}
void FestControllerStack::enableAllButtonsFromMain() {
  if (mainController_) mainController_->enableAllButtons();
}
void FestControllerStack::dismissFest() {
  if (mainController_) mainController_->closeFest();
}
void FestControllerStack::goToTournaments() {
  if (mainController_) mainController_->updateCanvasTo(FestCanvasTournaments);
}
void FestControllerStack::goToGarage() {
  if (mainController_) mainController_->updateCanvasTo(FestCanvasGarage);
}
void FestControllerStack::goToSpecialChest() {
  if (mainController_) mainController_->updateCanvasTo(FestCanvasSpecialChest);
}
void FestControllerStack::goToLevelUp(const std::shared_ptr<FestBike>& bike) {
  // The canvas must be switched first, since controllerCanvas() is then asked for the controller
  // that receives the bike.
  goToGarage();
  if (!mainController_) return;
  if (auto* canvas = dynamic_cast<FestStackedControllerProtocol*>(mainController_->controllerCanvas())) canvas->goToLevelUp(bike);
}

}  // namespace velkor
