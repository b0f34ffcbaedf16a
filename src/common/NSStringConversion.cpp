#include "common/NSStringConversion.hpp"

namespace velkor {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::vector<std::uint8_t> NSStringConversion::decodeFromHexadecimal(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    // A pair parses like a two-character base-16 number: digits count until the first
    // character that is not one.
    const int high = hexDigit(text[i]);
    const int low = hexDigit(text[i + 1]);
    int value = 0;
    if (high >= 0) value = low >= 0 ? high * 16 + low : high;
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

}  // namespace velkor
