// The tournaments server's dates: "yyyy-MM-dd'T'HH:mm:ss.SSSZ" read as an English (POSIX) locale
// would, the zone given as "+hhmm", "+hh:mm" or "Z"; seconds since the reference date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

class FestDates {
 public:
  /// None when the text is not such a date.
  static std::optional<double> dateWithISOMessage(std::string_view text);
  /// The server's form of a date, in UTC ("+0000").
  static std::string isoMessageWithDate(double date);
};

}  // namespace velkor
