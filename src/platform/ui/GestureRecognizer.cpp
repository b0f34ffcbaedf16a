/*
 * Keeps the state of a gesture and reports Began, Changed, Ended and Cancelled to the registered
 * actions, while Failed is set silently.
 */
#include "platform/ui/GestureRecognizer.hpp"

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

Point GestureRecognizer::locationInView(const View* view) const {
  return view ? view->convertPointFromView(location_, nullptr) : location_;
}

void GestureRecognizer::touchCancelled(const Touch& touch) {
  if (state_ == State::Began || state_ == State::Changed) setState(State::Cancelled);
  else state_ = State::Failed;
}

void GestureRecognizer::setState(State state) {
  state_ = state;
  if (state == State::Began || state == State::Changed || state == State::Ended || state == State::Cancelled) {
    // A copy is walked, so an action may call addAction without invalidating the loop.
    auto actions = actions_;
    for (auto& a : actions) a(*this);
  }
}

}  // namespace velkor::platform::ui
