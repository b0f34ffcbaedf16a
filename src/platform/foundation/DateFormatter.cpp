/*
 * Turns a date pattern into tokens once, in the constructor, and then walks the same tokens both
 * to write dates and to read them. A token is either literal text (letter 0) or a run of one
 * repeated letter, whose length selects the width or style. Formatting splits the date through
 * calendar_; parsing collects fields in a DateComponents, checks their ranges and converts them
 * back. Both work on constant state after construction.
 */
#include "platform/foundation/DateFormatter.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace velkor::platform {
namespace {

constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                 "May",     "June",     "July",      "August",
                                                 "September", "October", "November", "December"};
// Sunday is at index 0 because format looks a weekday up as its number minus 1, with Sunday as 1.
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Pads with zeros up to `width` but never cuts: 7 at width 2 gives "07" and 123 gives "123". The
// sign is not counted, so -5 at width 3 gives "-005".
std::string padded(long long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// `m` must be 1 to 12, because it indexes the table unchecked.
int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Reads a run of digits: exactly `exact` of them, or (exact 0) between 1 and `most`.
std::optional<int> readNumber(std::string_view text, std::size_t& at, int exact, int most) {
  std::size_t end = at;
  const std::size_t limit = exact > 0 ? static_cast<std::size_t>(exact) : static_cast<std::size_t>(most);
  while (end < text.size() && end - at < limit && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // With `exact` 2, "7:" stops after one digit and fails; with `exact` 0 and `most` 2 it reads 7.
  const std::size_t n = end - at;
  if (n == 0 || (exact > 0 && n != static_cast<std::size_t>(exact))) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < end; ++i) value = value * 10 + (text[i] - '0');
  // The position moves only on success, so a failed read leaves `at` where it was.
  at = end;
  return value;
}

// Finds which of `names` (full, or its first three letters when `abbreviated`) starts here.
template <std::size_t N>
std::optional<int> readName(std::string_view text, std::size_t& at,
                            const std::array<const char*, N>& names, bool abbreviated) {
  for (std::size_t i = 0; i < N; ++i) {
    std::string_view name = names[i];
    if (abbreviated) name = name.substr(0, 3);
    // Near the end of the text substr returns fewer characters, and the length check in
    // equalsIgnoringCase then rejects the name.
    if (equalsIgnoringCase(text.substr(at, name.size()), name)) {
      at += name.size();
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

// Splits the pattern from left to right into quoted literals, letter runs and single other
// characters. "d 'of' MMM" becomes d×1, " ", "of", " " and M×3. Letters that have no meaning still
// become letter tokens, which format and parse treat as literal text.
DateFormatter::DateFormatter(std::string pattern, TimeZoneKind zone)
    : pattern_(std::move(pattern)), calendar_(zone) {
  const std::string& p = pattern_;
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    if (c == '\'') {
      std::string literal;
      ++i;
      if (i < p.size() && p[i] == '\'') {  // '' is one quote
        tokens_.push_back({0, 0, "'"});
        ++i;
        continue;
      }
      // A doubled quote inside the literal adds one quote and carries on; a single one closes it.
      // Without a closing quote the literal runs to the end of the pattern.
      while (i < p.size()) {
        if (p[i] == '\'') {
          if (i + 1 < p.size() && p[i + 1] == '\'') {
            literal += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        literal += p[i++];
      }
      tokens_.push_back({0, 0, literal});
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < p.size() && p[j] == c) ++j;
      tokens_.push_back({c, static_cast<int>(j - i), {}});
      i = j;
    } else {
      tokens_.push_back({0, 0, std::string(1, c)});
      ++i;
    }
  }
}

std::string DateFormatter::format(double date) const {
  const DateComponents c = calendar_.components(date);
  std::string out;
  for (const Token& t : tokens_) {
    switch (t.letter) {
      case 0: out += t.text; break;
      // Two letters keep the last two digits, so 2005 gives "05"; any other count sets the minimum
      // width of the full year.
      case 'y': out += t.count == 2 ? padded(c.year % 100, 2) : padded(c.year, t.count); break;
      case 'M':
        if (t.count >= 4) out += kMonths[c.month - 1];
        else if (t.count == 3) out += std::string(kMonths[c.month - 1]).substr(0, 3);
        else out += padded(c.month, t.count);
        break;
      case 'd': out += padded(c.day, t.count); break;
      case 'H': out += padded(c.hour, t.count); break;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': out += padded(c.hour % 12 == 0 ? 12 : c.hour % 12, t.count); break;
      case 'a': out += c.hour < 12 ? "AM" : "PM"; break;
      case 'm': out += padded(c.minute, t.count); break;
      case 's': out += padded(c.second, t.count); break;
      case 'S': {
        // Rounding down keeps the digit count: 0.9996 with SSS gives "999", where rounding to
        // nearest would give four digits.
        const double scaled = std::floor(c.fraction * std::pow(10.0, t.count));
        out += padded(static_cast<long long>(scaled), t.count);
        break;
      }
      case 'E':
        out += t.count >= 4 ? kWeekdays[c.weekday - 1] : std::string(kWeekdays[c.weekday - 1]).substr(0, 3);
        break;
      case 'Z': {
        // The offset is asked for this very date, since a local zone's offset can vary with
        // daylight saving. 19800 seconds is 330 minutes and is written "+0530".
        const int offset = calendar_.offsetFromUtc(date);
        const int minutes = std::abs(offset) / 60;
        out += (offset < 0 ? "-" : "+") + padded(minutes / 60, 2) + padded(minutes % 60, 2);
        break;
      }
      default: out += std::string(static_cast<std::size_t>(t.count), t.letter); break;
    }
  }
  return out;
}

// Consumes the text token by token, with `at` as the shared position; the first token that does
// not fit ends the parse with an error. The hour, AM/PM mark and zone are held aside and combined
// at the end, because the pattern may give them in any order.
Result<double> DateFormatter::parse(std::string_view text) const {
  const std::string where = "date \"" + std::string(text.substr(0, 64)) + "\"";
  auto mismatch = [&](const std::string& what) { return Error{where, what + " (pattern " + pattern_ + ")"}; };
  DateComponents c;
  std::optional<int> offset;
  std::optional<bool> pm;
  int hour12 = -1;
  std::size_t at = 0;
  for (const Token& t : tokens_) {
    if (t.letter == 0) {
      if (text.substr(at, t.text.size()) != t.text) return mismatch("expected \"" + t.text + "\"");
      at += t.text.size();
      continue;
    }
    // Two or more letters demand exactly that many digits, which lets "HHmm" split "0930" into 9
    // and 30. A single letter takes a variable number.
    const int exact = t.count >= 2 ? t.count : 0;
    std::optional<int> v;
    switch (t.letter) {
      case 'y':
        v = readNumber(text, at, exact, 4);
        // Two-digit years all fall in 2000 to 2099, so "99" reads as 2099.
        if (v) c.year = t.count == 2 ? 2000 + *v : *v;
        break;
      case 'M':
        if (t.count >= 3) {
          v = readName(text, at, kMonths, t.count == 3);
          if (v) c.month = *v + 1;
        } else if ((v = readNumber(text, at, exact, 2))) {
          c.month = *v;
        }
        break;
      case 'd': if ((v = readNumber(text, at, exact, 2))) c.day = *v; break;
      case 'H': if ((v = readNumber(text, at, exact, 2))) c.hour = *v; break;
      case 'h': if ((v = readNumber(text, at, exact, 2))) hour12 = *v; break;
      case 'm': if ((v = readNumber(text, at, exact, 2))) c.minute = *v; break;
      case 's': if ((v = readNumber(text, at, exact, 2))) c.second = *v; break;
      case 'S':
        // Exactly as many digits as letters are read, so "25" under SS gives 25 / 100 = 0.25.
        if ((v = readNumber(text, at, t.count, t.count))) c.fraction = *v / std::pow(10.0, t.count);
        break;
      // The weekday name must be a valid one but is not compared with the date.
      case 'E': v = readName(text, at, kWeekdays, t.count < 4); break;
      case 'a':
        if (equalsIgnoringCase(text.substr(at, 2), "AM") || equalsIgnoringCase(text.substr(at, 2), "PM")) {
          pm = equalsIgnoringCase(text.substr(at, 2), "PM");
          at += 2;
          // `v` serves only as the success mark here; the value itself is in `pm`.
          v = 0;
        }
        break;
      case 'Z':
        if (text.substr(at, 1) == "Z") {
          offset = 0;
          ++at;
          v = 0;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
          const int sign = text[at] == '-' ? -1 : 1;
          ++at;
          const auto hh = readNumber(text, at, 2, 2);
          // The colon is optional, so "+0530" and "+05:30" both give 19800.
          if (at < text.size() && text[at] == ':') ++at;
          const auto mm = readNumber(text, at, 2, 2);
          if (hh && mm && *hh < 24 && *mm < 60) {
            offset = sign * (*hh * 3600 + *mm * 60);
            v = 0;
          }
        }
        break;
      default:
        if (text.substr(at, static_cast<std::size_t>(t.count)) == std::string(static_cast<std::size_t>(t.count), t.letter)) {
          at += static_cast<std::size_t>(t.count);
          v = 0;
        }
        break;
    }
    if (!v) return mismatch(std::string("no match for field '") + t.letter + "'");
  }
  if (at != text.size()) return mismatch("unexpected text after the date");
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return mismatch("hour out of range");
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 3 PM gives 15. Without an AM/PM mark the hour counts as morning.
    c.hour = hour12 % 12 + (pm.value_or(false) ? 12 : 0);
  } else if (pm && *pm && c.hour < 12) {
    c.hour += 12;
  }
  // The month test must come before daysInMonth, which uses the month as an index.
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > daysInMonth(c.year, c.month) ||
      c.hour > 23 || c.minute > 59 || c.second > 59) {
    return mismatch("field out of range");
  }
  if (offset) {
    auto utc = Calendar::utc().date(c);
    if (!utc) return mismatch("out of range");
    // A zone in the text overrides the formatter's own. The fields are read as UTC and the offset
    // taken off: 12:00 at +0530 is 06:30 UTC.
    return *utc - *offset;
  }
  auto local = calendar_.date(c);
  if (!local) return mismatch("out of range");
  return *local;
}

}  // namespace velkor::platform
