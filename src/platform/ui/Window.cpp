/*
 * Swaps the root screen and routes each touch from its start to its end. sendTouch() opens an
 * Active entry per touch id, which fixes the target and the recognisers; later events with that id
 * find the entry and go through deliver(). Recognisers see a touch before the target does, and the
 * target is cancelled when one of them claims it or a scroll view takes it over. frame() makes the
 * same claim check between events, and the text calls reach firstResponder_ only while it is a
 * field being edited.
 */
#include "platform/ui/Window.hpp"

#include "platform/ui/TextField.hpp"

#include "platform/ui/GestureRecognizer.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/ScrollView.hpp"

namespace velkor::platform::ui {

Window::Window(const Rect& frame) : View(frame) {}

void Window::setRootViewController(ViewController::Ptr controller) {
  if (root_) {
    root_->beginAppearanceTransition(false, false);
    if (root_->isViewLoaded()) root_->view().removeFromSuperview();
    root_->endAppearanceTransition();
  }
  root_ = std::move(controller);
  if (!root_) return;
  // The view is loaded and sized before the will-appear call, so hooks see its final bounds.
  View& v = root_->view();
  v.setFrame(bounds());
  v.setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  root_->beginAppearanceTransition(true, false);
  // Index 0 puts the root view behind anything the window already holds.
  insertSubview(root_->viewPointer(), 0);
  root_->endAppearanceTransition();
}

std::vector<ViewController*> Window::presentedStack() const {
  std::vector<ViewController*> stack;
  for (ViewController* c = root_.get(); c; c = c->presentedViewController()) stack.push_back(c);
  return stack;
}

ViewController* Window::topViewController() const {
  auto stack = presentedStack();
  if (stack.empty()) return nullptr;
  ViewController* top = stack.back();
  // Navigation controllers may be nested, so this goes down until it meets another kind of screen;
  // an empty navigation controller is returned itself.
  while (auto* nav = dynamic_cast<NavigationController*>(top)) {
    if (!nav->topViewController()) break;
    top = nav->topViewController();
  }
  return top;
}

void Window::sendTouch(const platform::TouchEvent& e) {
  Point p{e.x, e.y};
  using Phase = platform::TouchEvent::Phase;
  if (e.phase == Phase::Began) {
    if (touches_.count(e.id)) {  // a Began without its end: the old touch is lost
      deliver(touches_.at(e.id), Touch::Phase::Cancelled);
      touches_.erase(e.id);
    }
    // Pending layout is settled first so that the hit test uses current frames.
    layoutIfNeeded();
    View* hit = hitTest(p);
    if (!hit) return;
    // Exclusive touch works both ways: a new touch is dropped if it lands on an exclusive view
    // while others are down, or if a held touch belongs to one. A dropped touch has no entry, so
    // its later events are ignored too.
    if (!touches_.empty()) {
      if (hit->isExclusiveTouch()) return;
      for (const auto& entry : touches_) {
        if (entry.second.target->isExclusiveTouch()) return;
      }
    }
    // The nearest scroll view still in motion takes the touch from its content. The recognisers
    // below are then gathered from the scroll view upwards, leaving out those of the content.
    for (View* v = hit->superview(); v; v = v->superview()) {
      auto* scroll = dynamic_cast<ScrollView*>(v);
      if (scroll && scroll->catchesTouchesWhileMoving()) {
        hit = scroll;
        break;
      }
    }
    Active a;
    a.target = hit->shared_from_this();
    a.touch.id = e.id;
    a.touch.location = a.touch.previousLocation = a.touch.startLocation = p;
    a.touch.timestamp = a.touch.startTimestamp = e.timestamp;
    a.touch.view = a.target;
    // Innermost first, and fixed for the life of the touch: enabling a recogniser later does not
    // add it to this one.
    for (View* v = hit; v; v = v->superview()) {
      for (auto& r : v->gestureRecognizers()) {
        if (r->isEnabled()) a.recognizers.push_back(r);
      }
    }
    auto [it, ok] = touches_.emplace(e.id, std::move(a));
    deliver(it->second, Touch::Phase::Began);
    return;
  }
  auto it = touches_.find(e.id);
  if (it == touches_.end()) return;
  Active& a = it->second;
  a.touch.previousLocation = a.touch.location;
  a.touch.location = p;
  a.touch.timestamp = e.timestamp;
  Touch::Phase phase = e.phase == Phase::Moved ? Touch::Phase::Moved
                       : e.phase == Phase::Ended ? Touch::Phase::Ended
                                                 : Touch::Phase::Cancelled;
  deliver(a, phase);
  if (phase == Touch::Phase::Ended || phase == Touch::Phase::Cancelled) {
    // The entry leaves the map before the resets, so the touch no longer counts as down while
    // recognisers start afresh.
    Active done = std::move(a);
    touches_.erase(it);
    for (auto& r : done.recognizers) r->reset();
  }
}

void Window::deliver(Active& a, Touch::Phase phase) {
  Touch& t = a.touch;
  t.phase = phase;
  for (auto& r : a.recognizers) {
    // A recogniser that failed or was cancelled sits out the rest of the touch, until reset.
    if (r->state() == GestureRecognizer::State::Failed || r->state() == GestureRecognizer::State::Cancelled) continue;
    switch (phase) {
      case Touch::Phase::Began: r->touchBegan(t); break;
      case Touch::Phase::Moved: r->touchMoved(t); break;
      case Touch::Phase::Ended: r->touchEnded(t); break;
      case Touch::Phase::Cancelled: r->touchCancelled(t); break;
      default: break;
    }
  }
  bool taken = false;
  for (auto& r : a.recognizers) taken = taken || (r->hasRecognized() && r->cancelsTouchesInView());
  // Tested only after the recognisers have run, so they keep following a touch whose target has
  // already been cancelled.
  if (!a.delivering) return;
  // A claim made on Began waits for the next event or frame(), so the target gets its touchesBegan
  // before any touchesCancelled.
  if (taken && phase != Touch::Phase::Began) {
    a.delivering = false;
    a.target->touchesCancelled(t);
    return;
  }
  if (phase == Touch::Phase::Moved) {
    // A drag that starts on something inside a scroll view moves the scroll view instead.
    for (View* v = a.target.get(); v; v = v->superview()) {
      auto* scroll = dynamic_cast<ScrollView*>(v);
      // The current target is passed over but the climb goes on, so an outer scroll view can still
      // take a touch from an inner one.
      if (!scroll || scroll == a.target.get() || !scroll->shouldTakeOverTouch(t)) continue;
      a.target->touchesCancelled(t);
      a.target = scroll->shared_from_this();
      scroll->takeOverTouch(t);
      return;
    }
  }
  switch (phase) {
    case Touch::Phase::Began: a.target->touchesBegan(t); break;
    case Touch::Phase::Moved: a.target->touchesMoved(t); break;
    case Touch::Phase::Ended:
      if (taken) a.target->touchesCancelled(t);
      else a.target->touchesEnded(t);
      break;
    case Touch::Phase::Cancelled: a.target->touchesCancelled(t); break;
    default: break;
  }
}

void Window::frame(double now) {
  for (auto& [id, a] : touches_) {
    for (auto& r : a.recognizers) r->frame(now);
    bool taken = false;
    for (auto& r : a.recognizers) taken = taken || (r->hasRecognized() && r->cancelsTouchesInView());
    // Clearing delivering makes the cancellation happen once, although the recogniser may stay
    // recognised over many frames.
    if (taken && a.delivering) {
      a.delivering = false;
      a.target->touchesCancelled(a.touch);
    }
  }
}

namespace {

TextField* editedField(Responder* responder) {
  // A null responder is fine: the cast gives null and the callers report false.
  auto* field = dynamic_cast<TextField*>(responder);
  return field && field->isEditing() ? field : nullptr;
}

}  // namespace

bool Window::insertText(const std::string& utf8) {
  TextField* field = editedField(firstResponder_);
  if (field) field->insertText(utf8);
  return field != nullptr;
}

bool Window::deleteBackward() {
  TextField* field = editedField(firstResponder_);
  if (field) field->deleteBackward();
  return field != nullptr;
}

bool Window::returnKey() {
  TextField* field = editedField(firstResponder_);
  if (field) field->returnKey();
  return field != nullptr;
}

}  // namespace velkor::platform::ui
