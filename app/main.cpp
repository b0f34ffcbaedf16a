// velkor: the game. Parses the command line and runs the program.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "AppOptions.hpp"
#include "Program.hpp"
#include "platform/foundation/BuildInfo.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/StartupTrace.hpp"
#include "platform/foundation/ThreadOwners.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"

int main(int argc, char** argv) {
  std::string error;
  const auto options = velkor::AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "velkor: %s\n%s", error.c_str(), velkor::AppOptions::usage());
    return 2;
  }
  if (options->version) {
    std::printf("velkor %s\n", velkor::platform::kVersion);
    return 0;
  }
  if (options->help) {
    std::printf("%s", velkor::AppOptions::usage());
    return 0;
  }
  if (options->printNotifications) {
    using velkor::platform::LocalNotificationScheduler;
    const auto root = options->dataDir ? *options->dataDir : velkor::platform::Paths::defaultRoot();
    const LocalNotificationScheduler schedule(LocalNotificationScheduler::defaultFile(root));
    std::printf("%s", LocalNotificationScheduler::describe(schedule.scheduledLocalNotifications(),
                                                           schedule.applicationIconBadgeNumber())
                          .c_str());
    return 0;
  }
  try {
    int status = 0;
    {
      velkor::Program program(*options);
      status = program.run();
    }
    // The saves are on disk; no thread of ours may still be inside a library (the network's TLS
    // above all) while the process's exit runs the libraries' destructors.
    velkor::platform::ThreadOwners::stopAll();
    velkor::platform::StartupTrace::mark("program ended");
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velkor: %s\n", e.what());
    return 1;
  }
}
