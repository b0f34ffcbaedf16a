// Hexadecimal text of bytes: lower-case, two digits per byte.
#pragma once

#include "platform/crypto/CryptoResult.hpp"

namespace velkor::platform {

class Hex {
 public:
  static std::string encode(ByteView data);
  /// Strict: an even number of hexadecimal digits, either case.
  static CryptoResult decode(std::string_view text);
};

}  // namespace velkor::platform
