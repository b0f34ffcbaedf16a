/*
 * Keeps a stack of child controllers and swaps the top one's view inside its own. Push and pop
 * change the stack first and then call show(), which places the incoming view, starts the slide
 * and leaves removal and the closing appearance calls to the animation's completion. While the
 * view is not loaded only the stack and the child links change, and loadView() later installs
 * whatever is on top.
 */
#include "platform/ui/NavigationController.hpp"

#include "platform/ui/Animator.hpp"
#include "platform/ui/Screen.hpp"

namespace velkor::platform::ui {

NavigationController::NavigationController(Ptr root) {
  if (root) {
    addChildViewController(root);
    stack_.push_back(std::move(root));
  }
}

void NavigationController::loadView() {
  setView(View::make(Screen::main().bounds()));
  if (!stack_.empty()) {
    View& top = stack_.back()->view();
    top.setFrame(view().bounds());
    top.setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    view().addSubview(stack_.back()->viewPointer());
  }
}

std::vector<ViewController*> NavigationController::appearanceChildren() const {
  if (stack_.empty()) return {};
  return {stack_.back().get()};
}

void NavigationController::show(const Ptr& incoming, const Ptr& outgoing, bool forward, bool animated) {
  View& container = view();
  bool onScreen = isAppearing();
  View& in = incoming->view();
  in.setFrame(container.bounds());
  in.setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  if (onScreen) {
    if (outgoing) outgoing->beginAppearanceTransition(false, animated);
    incoming->beginAppearanceTransition(true, animated);
  }
  // A pushed view goes above the old one to slide over it; on a pop the incoming view goes below
  // and is uncovered.
  if (forward || !outgoing) container.addSubview(incoming->viewPointer());
  else container.insertSubviewBelow(incoming->viewPointer(), outgoing->viewPointer().get());
  // Holds both controllers by value, so a popped one lives until the slide is over. onScreen is
  // captured too, which keeps the begin and end appearance calls paired.
  auto done = [incoming, outgoing, onScreen] {
    if (outgoing && outgoing->isViewLoaded()) outgoing->view().removeFromSuperview();
    if (onScreen) {
      if (outgoing) outgoing->endAppearanceTransition();
      incoming->endAppearanceTransition();
    }
  };
  double w = container.bounds().width();
  View& moving = forward || !outgoing ? in : outgoing->view();
  Point home = container.bounds().center();
  if (!animated || !outgoing) {
    Animator::current().animate(0, 0, 0, {}, [done](bool) { done(); });
    return;
  }
  // In a 320-point wide container a push moves the centre from x = 480 to 160, and a pop from 160
  // to 480.
  if (forward) moving.setCenter({home.x + w, home.y});
  Animator::current().animate(
      0.35, 0, AnimationOptionCurveEaseInOut, [&] { moving.setCenter(forward ? home : Point{home.x + w, home.y}); },
      [done, &moving, home, keep = moving.shared_from_this()](bool) {
        // Recentres a popped view so that it does not keep the slide's offset.
        moving.setCenter(home);
        done();
      });
}

void NavigationController::pushViewController(Ptr controller, bool animated) {
  if (!controller || controller->parentViewController()) return;
  Ptr outgoing = stack_.empty() ? nullptr : stack_.back();
  addChildViewController(controller);
  stack_.push_back(controller);
  if (isViewLoaded()) show(controller, outgoing, true, animated);
}

ViewController::Ptr NavigationController::popViewController(bool animated) {
  if (stack_.size() < 2) return nullptr;
  Ptr outgoing = stack_.back();
  stack_.pop_back();
  if (isViewLoaded()) show(stack_.back(), outgoing, false, animated);
  outgoing->removeFromParentViewController();
  return outgoing;
}

void NavigationController::popToRootViewController(bool animated) {
  if (stack_.size() < 2) return;
  Ptr outgoing = stack_.back();
  // Copied before the resize so that each removed controller can still be unparented below.
  std::vector<Ptr> removed(stack_.begin() + 1, stack_.end());
  stack_.resize(1);
  if (isViewLoaded()) show(stack_.back(), outgoing, false, animated);
  for (auto& c : removed) c->removeFromParentViewController();
}

}  // namespace velkor::platform::ui
