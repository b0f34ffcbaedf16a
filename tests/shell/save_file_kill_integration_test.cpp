// A child process saves progress in a loop and is killed with SIGKILL at random moments; every
// next start must read the last or the previous save, never a torn, empty or default one.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/AppDelegate.hpp"
#include "shell/RecordingServices.hpp"
#include "support/TempDir.hpp"

extern char** environ;

namespace velkor {
namespace {

constexpr const char* kChildDirVariable = "VELKOR_SAVE_KILL_CHILD_DIR";
// The child reports each finished save on this descriptor (its stdout carries the test log).
constexpr int kAckFd = 3;

// One start of the program over `root`: launch, the deferred start restores the progress.
struct Start {
  explicit Start(const std::filesystem::path& root)
      : defaults(root / "Preferences" / "velkor.plist"),
        app(AppDelegate::Context{
            .mainLoop = loop,
            .deviceClock = clock,
            .documents = root / "Documents",
            .defaults = &defaults,
            .notifications = center,
            .services = &services,
            .timeSource = nullptr,
            .paidEdition = false,
            .vendorIdentifier = {},
            .fallbackIdentifier = {},
            .trace = {},
        }) {
    setenv("VELKOR_NTP_SERVERS", "127.0.0.1:1", 1);  // no measurement leaves the machine
    app.applicationDidFinishLaunching();
    loop.runUntil([&] { return app.hasRecords(); }, 10.0);
  }
  // The save counter of the restored progress; 0 for a fresh (default) start.
  std::int64_t counter() { return services.serializeRecords().empty() ? 0 : services.serializeRecords()[0].intValue(); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(800000000.0);
  platform::RunLoop loop{clock};
  platform::NotificationCenter center;
  test::RecordingServices services;
  platform::UserDefaults defaults;
  AppDelegate app;
};

platform::PlistValue::Array progressWith(std::int64_t counter) {
  platform::PlistValue::Array progress{platform::PlistValue(counter)};
  // Enough entries that a write takes a while, so kills land inside it too.
  for (int i = 0; i < 400; ++i) progress.push_back(platform::PlistValue("level " + std::to_string(i) + " stars 3"));
  return progress;
}

// The child's side: save forever, telling the parent each save that reached the disk. Disabled,
// so only the parent's explicit run starts it.
TEST(SaveFileKillChild, DISABLED_SavesInALoop) {
  const char* dir = std::getenv(kChildDirVariable);
  if (!dir) GTEST_SKIP() << "runs only as the child of SaveFileUnderKill";
  Start start(dir);
  for (std::int64_t counter = start.counter() + 1;; ++counter) {
    start.services.initRecords(progressWith(counter));
    start.app.saveRecords();
    start.app.saveFile().flush();
    const std::string line = std::to_string(counter) + "\n";
    if (write(kAckFd, line.data(), line.size()) < 0) return;
  }
}

std::int64_t lastAcknowledged(const std::string& output) {
  std::int64_t last = 0;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (output[i] != '\n') continue;
    last = std::stoll(output.substr(lineStart, i - lineStart));
    lineStart = i + 1;
  }
  return last;
}

TEST(SaveFileUnderKill, EveryRestartReadsTheLastOrThePreviousSave) {
  test::TempDir root;
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> delayMs(2, 40);
  std::int64_t acknowledged = 0;
  int landedMidSave = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], kAckFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SaveFileKillChild.DISABLED_SavesInALoop";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), disabled.data(), nullptr};
    const std::string dirVar = std::string(kChildDirVariable) + "=" + root.path().string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(const_cast<char*>(dirVar.c_str()));
    env.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), &actions, nullptr, argv, env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    // Let the child restore and save a few times, then kill it at a random moment.
    std::string output;
    char buffer[4096];
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    const auto started = std::chrono::steady_clock::now();
    while (output.find('\n') == std::string::npos && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
      else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    fcntl(out[0], F_SETFL, 0);
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    ASSERT_FALSE(output.empty()) << "the child never saved";
    acknowledged = lastAcknowledged(output);

    Start next(root.path());
    const std::int64_t restored = next.counter();
    EXPECT_TRUE(restored == acknowledged || restored == acknowledged + 1)
        << "restored save " << restored << ", last finished save " << acknowledged;
    ASSERT_EQ(next.services.serializeRecords().size(), 401u) << "a torn progress array";
    landedMidSave += restored == acknowledged + 1;
  }
  // Not a requirement, but a sign the kills really fell inside saves now and then.
  RecordProperty("killsAfterAnUnacknowledgedSave", landedMidSave);
}

}  // namespace
}  // namespace velkor
