// velkor: the game. Parses the command line and runs the program.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.hpp"
#include "Program.hpp"
#include "platform/foundation/BuildInfo.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/ProcessEnd.hpp"
#include "platform/foundation/StartupTrace.hpp"
#include "platform/foundation/ThreadOwners.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"

namespace {
constexpr int kOwnPagesFrom = 256 * 1024;
}  // namespace

int main(int argc, char** argv) {
  // Large buffers (decoded pictures, the GL driver's copies of textures and framebuffers) each get
  // pages of their own, given back when freed. Left to itself the allocator raises that threshold
  // to the largest buffer freed so far (the world atlas, 16 MB, decoded then uploaded) and keeps
  // every later one in a heap that does not shrink: a race peaked 5-8 MB higher.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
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
    auto program = std::make_unique<velkor::Program>(*options);
    const int status = program->run();
    using velkor::platform::ProcessEnd;
    if (ProcessEnd::fullTeardown()) {
      program.reset();
      // The saves are on disk; no thread of ours may still be inside a library (the network's TLS
      // above all) while the process's exit runs the libraries' destructors.
      velkor::platform::ThreadOwners::stopAll();
      velkor::platform::StartupTrace::mark("program ended");
      return status;
    }
    // What the queues hold runs to its end here (the saves, the analytics lines, the databases'
    // transactions), then the defaults are written: the process then ends with nothing left to
    // write, and neither its static objects nor the window and the GL driver are taken down.
    velkor::platform::ThreadOwners::stopAll();
    if (auto saved = velkor::platform::UserDefaults::synchronizeStandard(); !saved) {
      std::fprintf(stderr, "velkor: %s\n", saved.error().describe().c_str());
    }
    velkor::platform::StartupTrace::mark("program ended");
    (void)program.release();
    ProcessEnd::now(status);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velkor: %s\n", e.what());
    return 1;
  }
}
