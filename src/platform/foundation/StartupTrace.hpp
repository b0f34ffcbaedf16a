// A start-up trace for measuring where the time to the first picture goes: with
// VELKOR_STARTUP_TRACE set, each step is printed on stderr with the milliseconds since the program
// was loaded and the resident memory at that point. Unset, marking costs one branch.
#pragma once

#include <string_view>

namespace velkor::platform {

class StartupTrace {
 public:
  static bool enabled();
  /// Prints "startup   12.34 ms   56 MB  step" when the trace is on.
  static void mark(std::string_view step);
};

}  // namespace velkor::platform
