// How the game's process ends once it has quit, its threads are joined and its files are written:
// at once, with its exit status, without running the static destructors or tearing down the
// window, the GL driver and the libraries. The system frees all of that anyway, and faster; and
// no destructor of a shared object can then run under work a queue still holds.
//
// The full teardown stays where it is checked: in sanitizer builds (so the leak checker sees what
// the program itself leaves) and when VELKOR_FULL_TEARDOWN is set to anything but "" or "0".
#pragma once

namespace velkor::platform {

class ProcessEnd {
 public:
  /// True when the program must return from main and let the process take everything down.
  static bool fullTeardown();
  /// Writes out what the standard streams still buffer and ends the process with `status`.
  [[noreturn]] static void now(int status);
};

}  // namespace velkor::platform
