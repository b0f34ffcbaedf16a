/*
 * Draws random bytes from OpenSSL and formats 16 of them as a UUID, throwing when the generator
 * fails.
 */
#include "platform/crypto/SecureRandom.hpp"

#include <cstdio>
#include <stdexcept>

#include <openssl/rand.h>

namespace velkor::platform {

Bytes SecureRandom::bytes(std::size_t count) {
  Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("SecureRandom::bytes: the system random generator failed");
  }
  return out;
}

std::string SecureRandom::uuid() {
  Bytes b = bytes(16);
  // The high half of byte 6 becomes the version digit 4, so AB turns into 4B.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);
  // The top two bits become 10, the standard variant, so this group starts with 8, 9, A or B.
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

}  // namespace velkor::platform
