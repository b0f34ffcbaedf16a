/*
 * Encodes text for URLs one byte at a time, and builds form bodies by passing every name and value
 * through that same encoder.
 */
#include "platform/net/PercentEncoding.hpp"

namespace velkor::platform {

std::string percentEncode(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, because a negative char would break the shift and the table index below.
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are encoded even when `keep` holds them, so "é" (C3 A9) gives %C3%A9.
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
                       (byte < 0x80 && keep.find(c) != std::string_view::npos);
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0f];
    }
  }
  return out;
}

std::string formEncode(const std::map<std::string, std::string>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // The "=" is appended even for an empty pair, so `out` is empty only before the first one.
    if (!out.empty()) out += '&';
    out += percentEncode(name) + "=" + percentEncode(value);
  }
  return out;
}

}  // namespace velkor::platform
