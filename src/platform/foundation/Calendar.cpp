/*
 * Converts between dates and calendar fields, going through the C library for zone rules and
 * through plain day counting for the rest. `components` and `date` are the two directions, and the
 * day operations split a date, change its fields and join them again. Working on fields instead of
 * adding seconds keeps local results right when a day is not 24 hours long.
 */
#include "platform/foundation/Calendar.hpp"

#include <cmath>
#include <ctime>
#include <limits>

#include "platform/foundation/Clock.hpp"

namespace velkor::platform {
namespace {

bool toTm(double date, TimeZoneKind zone, std::tm& out) {
  // Floor, not truncation, so a moment before 1970 falls in the second that contains it.
  const double unix = std::floor(date + kReferenceDateUnixOffset);
  // Refuses infinities, NaN and huge values before the cast to `time_t`, which would be undefined
  // for values it cannot hold.
  if (!std::isfinite(unix) || std::fabs(unix) > 6.7e13) return false;
  const auto t = static_cast<std::time_t>(unix);
  return zone == TimeZoneKind::Utc ? gmtime_r(&t, &out) != nullptr : localtime_r(&t, &out) != nullptr;
}

// Days from the civil date to 1970-01-01 (proleptic Gregorian), valid for any int year.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last. For
  // 2001-01-01, y becomes 2000, era 5, doy and doe 306, and the result is 5 * 146097 + 306 -
  // 719468 = 11323.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

DateComponents Calendar::components(double date) const {
  DateComponents c;
  std::tm tm{};
  // A date that cannot be converted yields the default fields, 2001-01-01 at midnight.
  if (!toTm(date, zone_, tm)) return c;
  c.year = tm.tm_year + 1900;
  c.month = tm.tm_mon + 1;
  c.day = tm.tm_mday;
  c.hour = tm.tm_hour;
  c.minute = tm.tm_min;
  c.second = tm.tm_sec;
  c.fraction = date - std::floor(date);
  c.weekday = tm.tm_wday + 1;
  return c;
}

std::optional<double> Calendar::date(const DateComponents& c) const {
  // Normalise the month first so the day arithmetic below sees 1…12.
  long long month0 = static_cast<long long>(c.month) - 1;
  // Rounds down for months below 1 too: month 13 gives the next year and month0 0, month 0 gives
  // the previous year and month0 11.
  long long year = c.year + (month0 >= 0 ? month0 / 12 : -((11 - month0) / 12));
  month0 -= (year - c.year) * 12;
  // Counting from the first of the month lets the day overflow: January 32 becomes February 1.
  const long long days = daysFromCivil(year, static_cast<unsigned>(month0 + 1), 1) + (c.day - 1);
  const double wall = static_cast<double>(days) * 86400.0 + c.hour * 3600.0 + c.minute * 60.0 +
                      c.second + c.fraction;
  if (!std::isfinite(wall) || std::fabs(wall) > 6.7e13) return std::nullopt;
  if (zone_ == TimeZoneKind::Utc) return wall - kReferenceDateUnixOffset;
  // Local: let mktime resolve the zone's offset (and clock changes) for that wall time.
  std::tm tm{};
  const auto wallSeconds = static_cast<std::time_t>(std::floor(wall));
  // Splits the wall time as if it were UTC only to get normalised fields for `mktime`.
  if (!gmtime_r(&wallSeconds, &tm)) return std::nullopt;
  // `gmtime_r` leaves 0 here, which would claim standard time. With -1 `mktime` works out itself
  // whether summer time applies.
  tm.tm_isdst = -1;
  const std::time_t local = std::mktime(&tm);
  return static_cast<double>(local) + (wall - std::floor(wall)) - kReferenceDateUnixOffset;
}

double Calendar::startOfDay(double date) const {
  DateComponents c = components(date);
  c.hour = c.minute = c.second = 0;
  c.fraction = 0;
  // `this->` is needed because the parameter hides the method of the same name.
  return this->date(c).value_or(date);
}

double Calendar::addingDays(double date, int days) const {
  DateComponents c = components(date);
  c.day += days;
  return this->date(c).value_or(date + days * 86400.0);
}

// Compares calendar days only, so 23:59 to 00:01 the next day counts as 1.
int Calendar::daysBetween(double from, double to) const {
  const DateComponents a = components(from), b = components(to);
  return static_cast<int>(daysFromCivil(b.year, static_cast<unsigned>(b.month), static_cast<unsigned>(b.day)) -
                          daysFromCivil(a.year, static_cast<unsigned>(a.month), static_cast<unsigned>(a.day)));
}

int Calendar::offsetFromUtc(double date) const {
  if (zone_ == TimeZoneKind::Utc) return 0;
  std::tm tm{};
  if (!toTm(date, zone_, tm)) return 0;
  return static_cast<int>(tm.tm_gmtoff);
}

}  // namespace velkor::platform
