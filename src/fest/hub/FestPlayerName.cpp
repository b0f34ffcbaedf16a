/*
 * Trims, measures and checks player names by decoding UTF-8 into code points and testing each
 * against small character classes. Callers are expected to trim before asking for an error, since
 * the check does no trimming itself. The typing rule looks at length alone and leaves forbidden
 * characters to the full check.
 */
#include "fest/hub/FestPlayerName.hpp"

#include <algorithm>
#include <array>

#include "platform/ui/TextLayout.hpp"

namespace velkor {

namespace {

// Tab and the Unicode space separators. Line breaks are kept apart in isNewline, so trimming
// removes them at the ends while one inside a name fails the character check.
bool isWhiteSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool isNewline(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

// The first code point of each run of ten decimal digits.
constexpr std::array<char32_t, 64> kDigitRuns{
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,
    0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,
    0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,
    0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0,
    0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60,
    0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E950};

bool isDecimalDigit(char32_t c) {
  // A code point counts when it lies within ten of a run's start: U+0665 falls in the run from
  // U+0660, as its digit 5.
  return std::any_of(kDigitRuns.begin(), kDigitRuns.end(), [c](char32_t start) { return c >= start && c < start + 10; });
}

bool allowed(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || isDecimalDigit(c) || isWhiteSpace(c);
}

// Code points above U+FFFF take a surrogate pair, so they count as two.
std::size_t utf16(const std::u32string& s) {
  std::size_t n = 0;
  for (char32_t c : s) n += c > 0xFFFF ? 2 : 1;
  return n;
}

}  // namespace

std::size_t FestPlayerName::utf16Length(const std::string& text) { return utf16(platform::ui::decodeUtf8(text)); }

std::string FestPlayerName::trimmed(const std::string& name) {
  // Trim whole UTF-8 sequences: find the first and last code points that are kept.
  std::size_t begin = 0, end = name.size();
  // Steps over the continuation bytes (10xxxxxx) to the start of the next sequence, so a character
  // is never split.
  const auto next = [&](std::size_t i) {
    std::size_t j = i + 1;
    while (j < name.size() && (static_cast<unsigned char>(name[j]) & 0xC0) == 0x80) ++j;
    return j;
  };
  // Anything that does not decode to exactly one blank code point stops the trimming.
  const auto blank = [&](std::size_t from, std::size_t to) {
    const std::u32string c = platform::ui::decodeUtf8(name.substr(from, to - from));
    return c.size() == 1 && (isWhiteSpace(c[0]) || isNewline(c[0]));
  };
  while (begin < end && blank(begin, next(begin))) begin = next(begin);
  // The same walk from the back: a no-break space, bytes C2 A0, moves end by two. For " Ana" plus
  // a line break, begin is 1 and end goes from 5 to 4, leaving "Ana". An all-blank name was used
  // up by the first loop and gives an empty string.
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) --start;
    if (!blank(start, end)) break;
    end = start;
  }
  return name.substr(begin, end - begin);
}

// The order decides the message: a two-letter name containing "é" is reported as too short, not as
// having special characters.
std::optional<std::string> FestPlayerName::error(const std::string& name) {
  const std::u32string points = platform::ui::decodeUtf8(name);
  if (utf16(points) < kMinimum) return "Your name must have at least three characters";
  if (!std::all_of(points.begin(), points.end(), allowed)) {
    return "Special characters are not allowed. Please fix it and try again";
  }
  if (utf16(points) > kMaximum) return "Your name must have up to " + std::to_string(kMaximum) + " characters";
  return std::nullopt;
}

bool FestPlayerName::acceptsEdit(const std::string& current, const std::string& replacement) {
  const std::u32string add = platform::ui::decodeUtf8(replacement);
  if (std::any_of(add.begin(), add.end(), isNewline)) return true;
  // With 18 units in the field, two more make 20 and are accepted, while three make 21 and are
  // refused.
  return utf16Length(current) + utf16(add) < kMaximum + 1;
}

}  // namespace velkor
