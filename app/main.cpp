// velkor: the game. Parses the command line and runs the program's run loop.
#include <cstdio>
#include <cstring>

#include "platform/foundation/BuildInfo.hpp"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("velkor %s\n", velkor::platform::kVersion);
      return 0;
    }
  }
  std::fprintf(stderr, "velkor: nothing to show yet\n");
  return 0;
}
