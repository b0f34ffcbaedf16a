// Cryptographically strong random bytes from the operating system's generator (via OpenSSL).
#pragma once

#include "platform/crypto/Bytes.hpp"

namespace velkor::platform {

class SecureRandom {
 public:
  /// Throws std::runtime_error only when the system generator is unavailable.
  static Bytes bytes(std::size_t count);
  /// A random version-4 UUID in upper-case canonical text (8-4-4-4-12).
  static std::string uuid();
};

}  // namespace velkor::platform
