/*
 * Converts between dates in seconds and text or calendar fields. Remaining time is the difference
 * of two dates broken into units, local dates go through the calendar, and server texts are
 * brought to one zone spelling before a shared formatter parses them.
 */
#include "common/NSDateMissingFunctions.hpp"

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"

namespace velkor {

std::string NSDateMissingFunctions::formatTimeAsPrettyString(double seconds) {
  const long long whole = static_cast<long long>(seconds);
  // Each unit takes what the larger ones leave: 90061 gives 1, 1, 1 and 1, hence "1d 1h 1m 1s".
  // Fractions are cut first, so 0.9 gives "0s", as do negative durations.
  const long long units[] = {whole / 86400, (whole % 86400) / 3600, (whole % 3600) / 60, whole % 60};
  const char letters[] = {'d', 'h', 'm', 's'};
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (units[i] < 1) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(units[i]) + letters[i];
  }
  return text.empty() ? "0s" : text;
}

std::string NSDateMissingFunctions::timeLeftString(double date, double now) {
  if (date <= now) return "0s";
  return formatTimeAsPrettyString(date - now);
}

double NSDateMissingFunctions::dateWithYear(int year, int month, int day, int hour, int minute) {
  platform::DateComponents c;
  c.year = year;
  c.month = month;
  c.day = day;
  c.hour = hour;
  c.minute = minute;
  // Fields that give no date yield 0, which is also the reference date itself.
  return platform::Calendar::local().date(c).value_or(0);
}

std::optional<double> NSDateMissingFunctions::dateWithISOMessage(std::string_view text) {
  static const platform::DateFormatter format("yyyy-MM-dd'T'HH:mm:ss.SSSZ", platform::TimeZoneKind::Utc);
  std::string t(text);
  // The zone is rewritten as "+hhmm" for the parser: a final "Z" becomes "+0000", and "+02:00"
  // loses its colon. Checking for the sign six characters from the end keeps other colons
  // untouched.
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) {
    t.back() = '+';
    t += "0000";
  } else if (t.size() >= 6 && t[t.size() - 3] == ':' && (t[t.size() - 6] == '+' || t[t.size() - 6] == '-')) {
    t.erase(t.size() - 3, 1);
  }
  auto parsed = format.parse(t);
  if (!parsed) return std::nullopt;
  return parsed.value();
}

}  // namespace velkor
