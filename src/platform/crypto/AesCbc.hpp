// AES in cipher-block-chaining mode with PKCS#7 padding, on OpenSSL EVP. The key length picks the
// variant: 16 bytes for AES-128, 32 bytes for AES-256. The initialisation vector is 16 bytes.
#pragma once

#include "platform/crypto/CryptoResult.hpp"

namespace velkor::platform {

class AesCbc {
 public:
  static constexpr std::size_t kBlockSize = 16;

  static CryptoResult encrypt(ByteView key, ByteView iv, ByteView plaintext);
  /// Fails on a wrong key or vector length, a length that is not whole blocks, or bad padding
  /// (which is what a wrong key usually produces).
  static CryptoResult decrypt(ByteView key, ByteView iv, ByteView ciphertext);
};

}  // namespace velkor::platform
