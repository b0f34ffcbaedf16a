// Runs a shell command line (the game or one of its tools, started as a player or script would
// start it) and collects what it printed on both streams.
#pragma once

#include <string>

namespace velkor::test {

struct ProgramRun {
  int status = -1;  ///< the exit code, or -1 when the program did not exit by itself
  std::string output;
};

/// Environment put before every command. In the sanitizer build the leak checker's thread tracer
/// crashes inside the sanitizer runtime when the game is started from a sanitized test process,
/// so the child's leaks go unchecked there (memory errors still abort it); a plain build ignores it.
inline constexpr const char* kChildSanitizerEnvironment = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

ProgramRun runProgram(const std::string& commandLine);

}  // namespace velkor::test
