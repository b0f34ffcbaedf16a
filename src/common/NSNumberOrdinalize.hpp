// English ordinals of whole numbers (1st, 2nd, 3rd, 4th, 11th, 21st, 111th) and the small
// counting and time-span helpers the tournaments' texts and timers use.
#pragma once

#include <functional>
#include <string>

namespace velkor {

class NSNumberOrdinalize {
 public:
  static std::string ordinalize(unsigned long number);
  /// Runs `block` with 0, 1, … n − 1.
  static void times(unsigned long n, const std::function<void(unsigned long index)>& block) {
    for (unsigned long i = 0; i < n; ++i) block(i);
  }
  /// Seconds in n minutes, hours and days.
  static double minutes(double n) { return n * 60.0; }
  static double hours(double n) { return minutes(n) * 60.0; }
  static double days(double n) { return hours(n) * 24.0; }
};

}  // namespace velkor
