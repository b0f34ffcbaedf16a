// The recent path of one touch on the card row (at most `maxPoints` newest points) and whether it
// still counts as a tap.
#pragma once

#include <deque>
#include <memory>

#include "platform/foundation/Clock.hpp"
#include "shop/Vertex2DClass.hpp"

namespace velkor {

class ToucheInfo {
 public:
  /// Reads the time of each point from `clock` (the process clock when none).
  explicit ToucheInfo(std::shared_ptr<const platform::Clock> clock = nullptr);

  /// Records `point` now; the first point decides when the touch stops being a tap.
  void addPoint(platform::ui::Point point);
  bool isTap() const { return tap; }

  /// Whether the two points are closer than `precision`.
  static bool verifyCollision(platform::ui::Point a, platform::ui::Point b, float precision);
  /// Whether a − p ≤ b ≤ a + p.
  static bool isEqual(float a, float b, float precision);

  std::deque<Vertex2DClass> arrayOfPoints;  ///< oldest first
  int maxPoints = 15;
  bool tap = true;

 private:
  std::shared_ptr<const platform::Clock> clock_;
};

}  // namespace velkor
