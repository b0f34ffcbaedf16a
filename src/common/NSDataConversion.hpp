// Bytes as hexadecimal text, the form the program keeps data in where only text fits.
#pragma once

#include <string>

#include "platform/crypto/Hex.hpp"

namespace velkor {

class NSDataConversion {
 public:
  /// Lower-case, two digits per byte; "" for no bytes.
  static std::string hexadecimalString(platform::ByteView data) { return platform::Hex::encode(data); }
};

}  // namespace velkor
