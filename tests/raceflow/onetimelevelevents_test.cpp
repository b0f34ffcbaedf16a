/*
 * Checks that a fresh installation reports the start and finish of a level once each, and that one
 * with earlier progress reports nothing. The preferences remember what was sent, so a second
 * manager reading the same file carries on from the first. Each test calls hasRecordsInformation
 * before any level call, because its answer decides whether events go out.
 */
#include <gtest/gtest.h>

#include "raceflow/OneTimeStartFinishLevelEventManager.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Taking the events also empties the queue, so each expectation sees only what was sent since the
// last one. An event without World_Level makes at() throw and fails the test.
std::vector<std::string> sent(GameAnalytics& analytics) {
  std::vector<std::string> out;
  for (const auto& e : analytics.takeEvents()) out.push_back(e.name + " " + e.parameters.at("World_Level").stringValue());
  return out;
}

TEST(OneTimeLevelEvents, AFreshInstallationReportsEachLevelOnce) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "prefs.plist");
  GameAnalytics analytics;
  {
    OneTimeStartFinishLevelEventManager events(defaults, analytics);
    events.hasRecordsInformation(false);
    EXPECT_EQ(sent(analytics), (std::vector<std::string>{"StartOneTimePerWorldLevel inicial",
                                                         "FinishedOneTimePerWorldLevel inicial"}));
    events.startedLevel(1, 1);
    events.startedLevel(1, 1);  // a retry
    events.finishLevel(1, 1);
    events.finishLevel(1, 1);
    // The call takes level then world, while the reported label puts the world first: level 5 of
    // world 3 becomes "3_5".
    events.startedLevel(5, 3);
    EXPECT_EQ(sent(analytics), (std::vector<std::string>{"StartOneTimePerWorldLevel 1_1",
                                                         "FinishedOneTimePerWorldLevel 1_1",
                                                         "StartOneTimePerWorldLevel 3_5"}));
  }
  ASSERT_TRUE(defaults.synchronize());
  platform::UserDefaults reread(dir / "prefs.plist");
  OneTimeStartFinishLevelEventManager again(reread, analytics);
  again.hasRecordsInformation(false);
  again.startedLevel(1, 1);
  again.startedLevel(2, 1);
  EXPECT_EQ(sent(analytics), (std::vector<std::string>{"StartOneTimePerWorldLevel 1_2"}))
      << "no second \"inicial\", and known levels stay reported";
}

TEST(OneTimeLevelEvents, AnInstallationWithProgressStaysUndecidedAndSilent) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "prefs.plist");
  GameAnalytics analytics;
  OneTimeStartFinishLevelEventManager events(defaults, analytics);
  events.hasRecordsInformation(true);
  events.startedLevel(1, 1);
  events.finishLevel(1, 1);
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_TRUE(events.possibleCandidate());
  EXPECT_FALSE(defaults.contains("OneTimeStartFinishLevelEventManager_isUserConsidered"));
}

}  // namespace
}  // namespace velkor
