// The token client's small cipher helpers: random hexadecimal ids, hex text, and the decryption of
// the token server's answer (Base64 of a 16-byte IV followed by AES-128-CBC cipher text).
#pragma once

#include <optional>
#include <string>

#include "platform/crypto/Bytes.hpp"

namespace velkor {

class Crypto {
 public:
  /// 32 lower-case hexadecimal digits of 16 secure random bytes.
  static std::string generateRandomString();
  /// Each byte as two lower-case hexadecimal digits.
  static std::string hexEncode(const std::string& text);
  /// One byte per pair of digits; an odd last digit is ignored, so "abc" gives 0xAB.
  static platform::Bytes hexDecode(const std::string& text);
  /// AES-128-CBC with PKCS#7 padding; none when it fails.
  static std::optional<platform::Bytes> aes128Decrypt(platform::ByteView cipher, platform::ByteView key,
                                                      platform::ByteView iv);
  /// The plain bytes of an answer under the device key (hex text); none when it cannot be read.
  static std::optional<platform::Bytes> decrypt(const std::string& base64, const std::string& deviceKey);
};

}  // namespace velkor
