#include "platform/foundation/StartupTrace.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace velkor::platform {
namespace {

// Taken when the program's statics are set up: loading and linking come before it, so the whole
// process's time is still the figure to compare with an outside measurement.
const auto gLoaded = std::chrono::steady_clock::now();

long residentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

bool StartupTrace::enabled() {
  static const bool on = [] {
    const char* v = std::getenv("VELKOR_STARTUP_TRACE");
    return v != nullptr && *v != '\0' && *v != '0';
  }();
  return on;
}

void StartupTrace::mark(std::string_view step) {
  if (!enabled()) return;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gLoaded).count();
  std::fprintf(stderr, "startup %9.2f ms %5ld MB  %.*s\n", ms, residentMegabytes(), static_cast<int>(step.size()),
               step.data());
}

}  // namespace velkor::platform
