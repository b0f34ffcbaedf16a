// Remaining-time texts of dates on the device clock: only the units present ("1h 5s", "2m"), and
// "0s" for a date that is not in the future; dates of calendar fields in the local time zone; and
// the tournaments server's date texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
  /// A "yyyy-MM-dd'T'HH:mm:ss.SSSZ" text read as the POSIX English locale would (the zone as
  /// "+hhmm", "+hh:mm" or "Z"); none for a text of another form.
  static std::optional<double> dateWithISOMessage(std::string_view text);
};

}  // namespace velkor
