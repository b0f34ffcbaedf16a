// The Gregorian calendar in UTC or in the local time zone (the TZ rules of the machine): dates
// (seconds since 2001-01-01 UTC) to year/month/day/time and back, days and weekdays.
#pragma once

#include <optional>

namespace velkor::platform {

enum class TimeZoneKind { Utc, Local };

struct DateComponents {
  int year = 2001;
  int month = 1;   // 1…12
  int day = 1;     // 1…31
  int hour = 0;
  int minute = 0;
  int second = 0;
  double fraction = 0;  // of a second, 0 ≤ fraction < 1
  int weekday = 2;      // 1 Sunday … 7 Saturday (2001-01-01 was a Monday)
};

class Calendar {
 public:
  explicit Calendar(TimeZoneKind zone = TimeZoneKind::Local) : zone_(zone) {}
  static Calendar local() { return Calendar(TimeZoneKind::Local); }
  static Calendar utc() { return Calendar(TimeZoneKind::Utc); }

  TimeZoneKind zone() const { return zone_; }
  DateComponents components(double date) const;
  /// The date of the given fields (weekday ignored); out-of-range fields carry over
  /// (month 13 is January of the next year). Fails only outside the representable range.
  std::optional<double> date(const DateComponents& components) const;

  double startOfDay(double date) const;
  /// The same time of day `days` calendar days later (or earlier), across clock changes.
  double addingDays(double date, int days) const;
  /// Calendar days from the day of `from` to the day of `to` (negative when `to` is earlier).
  int daysBetween(double from, double to) const;
  int weekday(double date) const { return components(date).weekday; }
  /// Seconds the zone is ahead of UTC at `date`.
  int offsetFromUtc(double date) const;

 private:
  TimeZoneKind zone_;
};

}  // namespace velkor::platform
