// Deflate compression on zlib: gzip and raw deflate streams, and inflation that recognises gzip,
// zlib and raw deflate input by its first bytes.
#pragma once

#include "platform/crypto/CryptoResult.hpp"

namespace velkor::platform {

class Compression {
 public:
  /// Inflated output beyond this is refused, so a tiny hostile input cannot exhaust memory.
  static constexpr std::size_t kDefaultMaxOutput = 256u << 20;

  static CryptoResult gzip(ByteView data, int level = 6);
  static CryptoResult deflateRaw(ByteView data, int level = 6);
  /// Gzip (1f 8b), zlib (a valid two-byte zlib header) or, failing both, raw deflate.
  static CryptoResult inflate(ByteView data, std::size_t maxOutput = kDefaultMaxOutput);
  static CryptoResult inflateRaw(ByteView data, std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace velkor::platform
