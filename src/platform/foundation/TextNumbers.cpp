/*
 * Turns the start of a text into a number or a truth value, and a double back into text. Parsing
 * does not report failure: text with no leading number gives 0 or false, and trailing characters
 * are ignored.
 */
#include "platform/foundation/TextNumbers.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace velkor::platform {
namespace {

// The cast matters: isspace is undefined for a negative char, which bytes above 127 are where char
// is signed.
std::string_view skipSpace(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return text;
}

}  // namespace

std::int64_t integerFromText(std::string_view text) {
  text = skipSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Saturate instead of overflowing, as a reader of untrusted text must.
  std::uint64_t magnitude = 0;
  // The negative range reaches one further, so -9223372036854775808 is read exactly.
  const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                       : std::uint64_t(std::numeric_limits<std::int64_t>::max());
  for (char c : text) {
    if (c < '0' || c > '9') break;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // Tested before multiplying: magnitude * 10 + digit stays within limit exactly when this is
    // false, so the sum cannot wrap.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  // The lowest value is returned directly, as its magnitude does not fit in a positive int64_t.
  if (negative) return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                          : -static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(magnitude);
}

double realFromText(std::string_view text) {
  text = skipSpace(text);
  // from_chars takes a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    return (!text.empty() && text.front() == '-') ? -HUGE_VAL : HUGE_VAL;
  }
  return ec == std::errc() ? value : 0.0;
}

// "-007" loses its sign and zeros and is true by the 7; "0.5" stops at the point and is false.
bool booleanFromText(std::string_view text) {
  text = skipSpace(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  while (!text.empty() && text.front() == '0') text.remove_prefix(1);
  if (text.empty()) return false;
  const char c = text.front();
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::string textFromReal(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace velkor::platform
