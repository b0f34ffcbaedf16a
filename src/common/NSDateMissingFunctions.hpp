// Remaining-time texts of dates on the device clock: only the units present ("1h 5s", "2m"), and
// "0s" for a date that is not in the future; and dates of calendar fields in the local time zone.
#pragma once

#include <string>

namespace velkor {

class NSDateMissingFunctions {
 public:
  /// The non-zero units of a duration, as in "1d 2h 3m 4s" or "1h 5s"; "0s" when none.
  static std::string formatTimeAsPrettyString(double seconds);
  /// From `now` to `date` (both reference-date seconds).
  static std::string timeLeftString(double date, double now);
  static bool past(double date, double now) { return date < now; }
  static bool future(double date, double now) { return !past(date, now); }
  /// The date of those fields in the Gregorian calendar and the device's time zone.
  static double dateWithYear(int year, int month, int day, int hour, int minute);
};

}  // namespace velkor
