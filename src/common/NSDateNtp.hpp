// Dates (seconds since the reference date) compared with the network-corrected now.
#pragma once

#include "common/NetworkClock.hpp"

namespace velkor {

class NSDateNtp {
 public:
  /// The corrected now.
  static double dateNTP(const NetworkClock& clock = NetworkClock::shared()) { return clock.currentTime(); }
  /// Seconds from the corrected now to `date`; negative when `date` lies before it.
  static double timeIntervalSinceNTPNow(double date, const NetworkClock& clock = NetworkClock::shared()) {
    return date - clock.currentTime();
  }
  static bool pastNTP(double date, const NetworkClock& clock = NetworkClock::shared()) {
    return timeIntervalSinceNTPNow(date, clock) < 0;
  }
  /// Not past: a date equal to the corrected now counts as future.
  static bool futureNTP(double date, const NetworkClock& clock = NetworkClock::shared()) {
    return !pastNTP(date, clock);
  }
};

}  // namespace velkor
