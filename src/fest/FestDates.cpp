/*
 * Converts the server's date text to seconds and back: reading is handed to
 * NSDateMissingFunctions, writing goes through one shared formatter fixed to UTC.
 */
#include "fest/FestDates.hpp"

#include "common/NSDateMissingFunctions.hpp"
#include "platform/foundation/DateFormatter.hpp"

namespace velkor {

namespace {

const platform::DateFormatter& formatter() {
  // Built on first use, then reused by later calls.
  static const platform::DateFormatter f("yyyy-MM-dd'T'HH:mm:ss.SSSZ", platform::TimeZoneKind::Utc);
  return f;
}

}  // namespace

std::optional<double> FestDates::dateWithISOMessage(std::string_view text) {
  return NSDateMissingFunctions::dateWithISOMessage(text);
}

std::string FestDates::isoMessageWithDate(double date) { return formatter().format(date); }

}  // namespace velkor
