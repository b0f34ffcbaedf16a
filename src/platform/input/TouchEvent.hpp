// One finger's change, in points of the phone's screen (568×320), as the window reports it.
#pragma once

namespace velkor::platform {

struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };
  Phase phase = Phase::Began;
  int id = 0;         ///< the same for one finger from Began to Ended (the mouse is always 0)
  double x = 0;       ///< points from the left edge
  double y = 0;       ///< points from the top edge
  double timestamp = 0;  ///< monotonic seconds
};

}  // namespace velkor::platform
