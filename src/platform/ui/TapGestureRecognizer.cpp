/*
 * Follows one touch and ends in Failed or Ended; after a failure the later moves and the lift are
 * ignored.
 */
#include "platform/ui/TapGestureRecognizer.hpp"

#include <cmath>

namespace velkor::platform::ui {

void TapGestureRecognizer::touchBegan(const Touch& touch) {
  reset();
  location_ = touch.location;
}

void TapGestureRecognizer::touchMoved(const Touch& touch) {
  if (state() != State::Possible) return;
  // Measured from the start, not the previous event, so many small moves add up.
  if (std::hypot(touch.location.x - touch.startLocation.x, touch.location.y - touch.startLocation.y) > allowableMovement) {
    setState(State::Failed);
  }
}

void TapGestureRecognizer::touchEnded(const Touch& touch) {
  if (state() != State::Possible) return;
  location_ = touch.location;
  setState(State::Ended);
}

}  // namespace velkor::platform::ui
