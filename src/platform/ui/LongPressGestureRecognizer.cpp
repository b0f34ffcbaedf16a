/*
 * Turns touch events and the times passed to frame() into a held press. touchBegan() stores the
 * start time, and frame() moves Possible to Began once the press has lasted long enough.
 * touchMoved() and touchEnded() run the same time check, so a press can begin between two frames.
 */
#include "platform/ui/LongPressGestureRecognizer.hpp"

#include <cmath>

namespace velkor::platform::ui {

void LongPressGestureRecognizer::touchBegan(const Touch& touch) {
  reset();
  location_ = touch.location;
  began_ = touch.timestamp;
  down_ = true;
}

void LongPressGestureRecognizer::touchMoved(const Touch& touch) {
  if (!down_) return;  // a subclass kept the press from starting: nothing to fail or follow
  location_ = touch.location;
  if (state() == State::Possible) {
    double moved = std::hypot(touch.location.x - touch.startLocation.x, touch.location.y - touch.startLocation.y);
    if (moved > allowableMovement) setState(State::Failed);
    else frame(touch.timestamp);
  } else if (state() == State::Began || state() == State::Changed) {
    setState(State::Changed);
  }
}

void LongPressGestureRecognizer::touchEnded(const Touch& touch) {
  if (!down_) return;
  location_ = touch.location;
  // Runs before down_ is cleared, because frame() tests it. A lift after 0.6 s can still go
  // through Began to Ended.
  if (state() == State::Possible) frame(touch.timestamp);
  down_ = false;
  if (state() == State::Began || state() == State::Changed) setState(State::Ended);
  else if (state() == State::Possible) setState(State::Failed);
}

void LongPressGestureRecognizer::frame(double now) {
  if (state() == State::Possible && down_ && now - began_ >= minimumPressDuration) {
    setState(State::Began);
  }
}

}  // namespace velkor::platform::ui
