/*
 * Runs short scripts through the real ScriptRunner and AppScriptCommands against a host that only
 * records. The commands change a DesktopInput, and FrameHost samples the same input once per
 * simulated frame, so a test can read key timing as a list of booleans. No real time passes and no
 * picture is written. The tests cover key timing, window events and the reasons given for bad
 * commands.
 */
#include "AppScriptCommands.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/script/ScriptRunner.hpp"

namespace velkor {
namespace {

using platform::InputAction;

// Records, per frame, whether the throttle is held.
struct FrameHost : platform::ScriptHost {
  platform::DesktopInput& input;
  std::vector<bool> throttle;
  std::vector<std::filesystem::path> shots;
  explicit FrameHost(platform::DesktopInput& in) : input(in) {}
  // Adding 0.5 rounds to the nearest frame, so 0.05 s gives 3 frames even if the product falls
  // just under 3. The callback is ignored.
  void runFor(double seconds, const std::function<void(double)>&) override {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) runFrames(1);
  }
  void runFrames(int n) override {
    for (int i = 0; i < n; ++i) throttle.push_back(input.isHeld(InputAction::Throttle));
  }
  double frameInterval() const override { return 1.0 / 60; }
  void screenshot(const std::filesystem::path& file) override { shots.push_back(file); }
};

// The input must be the one the host was built with, otherwise the host would sample keys that the
// commands never touch.
platform::ScriptRunner::Result run(const std::string& text, FrameHost& host, platform::DesktopInput& input) {
  AppScriptCommands commands(input);
  platform::ScriptRunner runner(host);
  runner.addHandler(commands);
  std::istringstream script(text);
  return runner.run(script);
}

TEST(AppScriptCommands, KeyHoldsForItsSecondsThenReleases) {
  platform::Accelerometer accelerometer;
  platform::DesktopInput input(accelerometer);
  FrameHost host(input);
  ASSERT_TRUE(run("key Up 0.05\nwait 0.05\nkey w\nscreenshot shots/a b.png\n", host, input).ok);
  // Three frames held for 0.05 s, then four released, of which the wait accounts for three. The
  // key without a time is held for one frame, and a released one follows. Up and w both drive the
  // throttle.
  const std::vector<bool> expected = {true, true, true, false, false, false, false, true, false};
  EXPECT_EQ(host.throttle, expected);
  // The file name runs to the end of the line, so a space in it is kept.
  EXPECT_EQ(host.shots, std::vector<std::filesystem::path>{"shots/a b.png"});
  EXPECT_FALSE(input.isHeld(InputAction::Throttle));
}

TEST(AppScriptCommands, WindowEventsReachTheWindowListenersAndReleaseHeldKeys) {
  using Event = platform::DesktopInput::WindowEvent;
  platform::Accelerometer accelerometer;
  platform::DesktopInput input(accelerometer);
  std::vector<Event> events;
  auto subscription = input.onWindow([&events](Event e) { events.push_back(e); });
  FrameHost host(input);
  ASSERT_TRUE(run("keydown Up\nwindow focus-lost\nwindow minimise\nwindow restore\nwindow focus-gained\n", host, input).ok);
  EXPECT_EQ(events, (std::vector<Event>{Event::FocusLost, Event::Minimised, Event::Restored, Event::FocusGained}));
  // Checked after focus has come back, so this also shows that regaining focus does not press the
  // key again.
  EXPECT_FALSE(input.isHeld(InputAction::Throttle)) << "losing focus lets go of the keys";
}

TEST(AppScriptCommands, BadArgumentsFailWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait", "usage: wait SECONDS"},
      {"wait -1", "wait: seconds must not be negative"},
      {"wait later", "wait: seconds is not a number: later"},
      {"key Q", "key: no control is mapped to Q"},
      {"key Up soon", "key: seconds is not a number: soon"},
      {"wait 1e7", "wait: seconds must be at most 86400 (a day of game time), not 1e7"},
      {"key Up 86401", "key: seconds must be at most 86400 (a day of game time), not 86401"},
      {"key", "usage: key NAME [SECONDS]"},
      {"screenshot", "usage: screenshot FILE"},
      {"window", "usage: window focus-lost|focus-gained|minimise|restore"},
      {"window close", "window: no window event close"},
  };
  for (const auto& [line, reason] : cases) {
    // New objects per row, so a key left held by one row cannot affect the next.
    platform::Accelerometer accelerometer;
    platform::DesktopInput input(accelerometer);
    FrameHost host(input);
    const auto result = run(std::string("wait 0\n") + line + "\n", host, input);
    EXPECT_FALSE(result.ok) << line;
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.reason, reason);
  }
}

}  // namespace
}  // namespace velkor
