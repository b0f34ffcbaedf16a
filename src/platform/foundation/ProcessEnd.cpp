/*
 * Decides how the process ends and, for the quick way, flushes output and leaves through _exit().
 */
#include "platform/foundation/ProcessEnd.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace velkor::platform {

namespace {

constexpr bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

}  // namespace

bool ProcessEnd::fullTeardown() {
  if (sanitized()) return true;
  const char* asked = std::getenv("VELKOR_FULL_TEARDOWN");
  return asked != nullptr && *asked != '\0' && std::strcmp(asked, "0") != 0;
}

void ProcessEnd::now(int status) {
  std::cout.flush();
  std::cerr.flush();
  // Needed because _exit() does not flush stdio; it comes after the iostreams, whose flush may
  // only have moved text into stdio buffers.
  std::fflush(nullptr);
  ::_exit(status);
}

}  // namespace velkor::platform
