// Text-to-bytes conversions for data the program carries as text, such as levels kept as
// hexadecimal digit pairs inside the binary.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velkor {

class NSStringConversion {
 public:
  /// The bytes of a text of hexadecimal digit pairs, either case, read two characters at a
  /// time from the start: (length / 2) bytes, an odd last character ignored. A pair that is
  /// not hexadecimal gives the value of its valid leading digit, or 0; nothing is reported.
  static std::vector<std::uint8_t> decodeFromHexadecimal(std::string_view text);
};

}  // namespace velkor
