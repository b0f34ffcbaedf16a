// Keyed message authentication codes (HMAC-SHA1, HMAC-SHA256) on OpenSSL.
#pragma once

#include "platform/crypto/Bytes.hpp"

namespace velkor::platform {

class Hmac {
 public:
  static Bytes sha1(ByteView key, ByteView data);    ///< 20 bytes
  static Bytes sha256(ByteView key, ByteView data);  ///< 32 bytes
  static Bytes sha1(std::string_view key, std::string_view data) { return sha1(viewOf(key), viewOf(data)); }
  static Bytes sha256(std::string_view key, std::string_view data) {
    return sha256(viewOf(key), viewOf(data));
  }
};

}  // namespace velkor::platform
