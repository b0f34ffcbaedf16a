// One-shot message digests (MD5, SHA-1, SHA-256) on OpenSSL EVP.
#pragma once

#include "platform/crypto/Bytes.hpp"

namespace velkor::platform {

class Digest {
 public:
  static Bytes md5(ByteView data);     ///< 16 bytes
  static Bytes sha1(ByteView data);    ///< 20 bytes
  static Bytes sha256(ByteView data);  ///< 32 bytes
  static Bytes md5(std::string_view text) { return md5(viewOf(text)); }
  static Bytes sha1(std::string_view text) { return sha1(viewOf(text)); }
  static Bytes sha256(std::string_view text) { return sha256(viewOf(text)); }
};

}  // namespace velkor::platform
