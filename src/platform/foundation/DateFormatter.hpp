// Formats and parses dates with a fixed pattern, in UTC or local time, in English.
// Pattern letters: yyyy yy (year), M MM MMM MMMM (month), d dd (day), H HH (hour 0-23),
// h hh (1-12), a (AM/PM), m mm, s ss, S… (fraction), EEE EEEE (weekday), Z (+hhmm), and
// 'quoted text' ('' is a quote). Any other character stands for itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Result.hpp"

namespace velkor::platform {

class DateFormatter {
 public:
  DateFormatter(std::string pattern, TimeZoneKind zone);

  std::string format(double date) const;
  /// The whole of `text` must match the pattern; fields left out default to 2001-01-01 00:00:00.
  Result<double> parse(std::string_view text) const;

  const std::string& pattern() const { return pattern_; }

 private:
  struct Token {
    char letter;        // 0 for literal text
    int count;
    std::string text;   // the literal
  };
  std::string pattern_;
  Calendar calendar_;
  std::vector<Token> tokens_;
};

}  // namespace velkor::platform
