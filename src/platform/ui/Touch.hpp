// One finger on the screen as the UI sees it: where it is in the window (points), its phase, and
// the view it started on. A touch keeps its identity from Began to Ended or Cancelled.
#pragma once

#include <memory>

#include "platform/ui/Geometry.hpp"

namespace velkor::platform::ui {

class View;

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
  int id = 0;
  Phase phase = Phase::Began;
  Point location;          ///< in window points
  Point previousLocation;  ///< where it was at the previous event
  Point startLocation;     ///< where it began
  double timestamp = 0;    ///< monotonic seconds of this event
  double startTimestamp = 0;
  int tapCount = 1;
  std::weak_ptr<View> view;  ///< the view hit when it began

  /// The touch's location in `view`'s bounds coordinates (window coordinates for nullptr).
  Point locationInView(const View* view) const;
  Point previousLocationInView(const View* view) const;
};

}  // namespace velkor::platform::ui
