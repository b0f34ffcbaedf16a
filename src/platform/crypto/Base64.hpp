// Standard Base64 (RFC 4648 alphabet, with '=' padding) on OpenSSL EVP.
#pragma once

#include "platform/crypto/CryptoResult.hpp"

namespace velkor::platform {

class Base64 {
 public:
  static std::string encode(ByteView data);
  /// Strict: whole quartets of the standard alphabet, padding only at the end; no whitespace.
  static CryptoResult decode(std::string_view text);
};

}  // namespace velkor::platform
