// The built-in placements of the Easter eggs: the defaults handed with the remote "EasterEggs"
// settings, used until (and unless) the remote file gives others.
#pragma once

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class EasterEggDefaults {
 public:
  /// 26 dictionaries with "id" (egg number), "w" (world), "l" (level), "px" and "py" (position in
  /// the level's coordinates).
  static platform::PlistValue::Array placements();
};

}  // namespace velkor
