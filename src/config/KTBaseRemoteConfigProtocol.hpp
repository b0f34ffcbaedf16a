// A component that takes a whole sub-tree of the remote settings file.
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class KTBaseRemoteConfigProtocol {
 public:
  virtual ~KTBaseRemoteConfigProtocol() = default;
  /// The value found at `keyPath`, whatever its type.
  virtual void setValues(const platform::PlistValue& value, const std::string& keyPath) = 0;
};

}  // namespace velkor
