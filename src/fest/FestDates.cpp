#include "fest/FestDates.hpp"

#include "platform/foundation/DateFormatter.hpp"

namespace velkor {

namespace {

const platform::DateFormatter& formatter() {
  static const platform::DateFormatter f("yyyy-MM-dd'T'HH:mm:ss.SSSZ", platform::TimeZoneKind::Utc);
  return f;
}

}  // namespace

std::optional<double> FestDates::dateWithISOMessage(std::string_view text) {
  std::string t(text);
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) {
    t.back() = '+';
    t += "0000";
  } else if (t.size() >= 6 && t[t.size() - 3] == ':' && (t[t.size() - 6] == '+' || t[t.size() - 6] == '-')) {
    t.erase(t.size() - 3, 1);
  }
  auto parsed = formatter().parse(t);
  if (!parsed) return std::nullopt;
  return parsed.value();
}

std::string FestDates::isoMessageWithDate(double date) { return formatter().format(date); }

}  // namespace velkor
