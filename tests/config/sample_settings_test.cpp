// The sample files the local cloud serves (tests/servers/sample-settings.js) open what the game
// shows only through remote settings and A/B groups, read by the game's own readers: every holiday
// bike in its window and shown, the World Tour and the tournaments running, and each A/B test in
// the group that shows its feature, for a returning player too; and the multiplayer mode offered.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/ABTestManagerVelkor.hpp"
#include "config/RemoteConfig.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/Clock.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// A file that cannot be opened gives an empty text and no error here; the checks on the parsed
// result have to catch it.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the generator script, then feeds its files straight to the readers, so no server is
// involved. It needs node on the path. Both editions are checked in the same way, and the trace
// names the one that failed.
TEST(SampleSettings, OpenEveryTimeLimitedModeAndShowEveryTestedFeature) {
  test::TempDir dir;
  const test::ProgramRun made = test::runProgram(
      "node '" + (test::sourceDir() / "tests" / "servers" / "sample-settings.js").string() + "' '" +
      dir.path().string() + "' 30");
  ASSERT_EQ(made.status, 0) << made.output;
  // The real clock, because the script writes dates around the present day and a fixed time would
  // soon fall outside them.
  const double now = platform::RealClock().now();

  for (const char* edition : {"velkor", "velkorpro"}) {
    SCOPED_TRACE(edition);
    platform::UserDefaults defaults(dir / "defaults.plist");
    platform::NotificationCenter center;
    KTBaseRemoteConfig::Environment env;
    env.defaults = &defaults;
    env.notifications = &center;
    // Starts from the built-in defaults, so what is checked below is those defaults with the
    // sample file applied on top.
    RemoteConfig remote(env);
    const auto file = remote.parseDownloadedData(readText(dir.path() / edition / "remote-config.json"));
    ASSERT_TRUE(file);
    remote.applyMapping(*file);
    for (const char* bike : {"Halloween", "Thanksgiving", "Xmas", "Easter", "Touchdown", "4thJuly"}) {
      const std::string name = bike;
      const auto from = remote.dateValue("initial" + name + "BikeDate");
      const auto until = remote.dateValue("final" + name + "BikeDate");
      // Both dates must exist before they are read; a missing or undecodable one would otherwise
      // be an empty optional.
      ASSERT_TRUE(from && until) << name;
      EXPECT_LT(from->seconds, now) << name;
      // 29 days ahead, one less than the 30 passed to the script, which leaves a margin for the
      // time the test itself takes.
      EXPECT_GT(until->seconds, now + 29 * 86400) << name;
      EXPECT_FALSE(remote.boolValue("is" + name + "BikeExpired")) << name;
      EXPECT_FALSE(remote.boolValue("shouldHide" + name + "Bike")) << name;
    }
    for (const char* end : {"finalWorldCupDate", "finalFestDate"}) {
      const auto date = remote.dateValue(end);
      ASSERT_TRUE(date) << end;
      EXPECT_GT(date->seconds, now + 29 * 86400) << end;
    }
    // Zero stars and zero wins needed, so the mode is open to a player who has just begun.
    EXPECT_EQ(remote.intValue("festUnlockStars"), 0);
    EXPECT_EQ(remote.intValue("festUnlockMultiplayerWins"), 0);

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    platform::RunLoop loop{clock};
    platform::HttpSession session;
    // Only fills the environment: the groups come from dataReceived below, which is handed the
    // file's text directly.
    AsyncronousConnection channel{session, loop};
    ABTestManagerVelkor::Environment e;
    e.channel = &channel;
    e.loop = &loop;
    e.notifications = &center;
    // A separate folder for each edition, so groups saved for the first cannot decide the second.
    e.documents = dir.path() / edition;
    e.address = "";
    e.sendEvent = [](const std::string&, const platform::PlistValue::Dictionary&) {};
    std::uint32_t draw = 1u << 31;
    // Each call moves the draw on by a fixed step, wrapping at 32 bits, so draws differ from one
    // another but repeat exactly on each run.
    e.random32 = [&draw] { return draw += 0x9e3779b9u; };
    ABTestManagerVelkor tests(e);
    // Must come before the data: a returning player may be given groups by other rules than a new
    // one, and the sample has to show the features to both.
    tests.setNewUserOfApp(false);
    tests.dataReceived(readText(dir.path() / edition / "ab.json"));
    const std::pair<const char*, int> shown[] = {
        {"kABTest_classic_bike_shop", 2}, {"kABTest_custom_unlock_bike_pop_up", 2}, {"kABTest_gift_cards", 2},
        {"kABTest_hard_levels_as_one", 2}, {"kABTest_showDailyWorld", 1},  {"kABTest_custom_world_tour", 0}};
    for (const auto& [key, group] : shown) EXPECT_EQ(tests.getTestForTestKey(key), group) << key;
  }

  MultiplayerConfiguration multiplayer;
  // Switched off first, so the true checked below can only come from the file.
  multiplayer.setShouldUseMultiplayer(false);
  multiplayer.dataReceived(readText(dir.path() / "velkor" / "config_prod.json"));
  EXPECT_TRUE(multiplayer.shouldUseMultiplayer());
  EXPECT_EQ(multiplayer.minMultiplayerVersion(), 1);
}

}  // namespace
}  // namespace velkor
