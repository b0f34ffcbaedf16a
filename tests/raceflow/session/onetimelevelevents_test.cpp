/*
 * Checks that start and finish events go out once for each level, and only on an installation
 * without earlier progress. The manager is first told whether records exist; that answer decides
 * if later level calls send anything. What was already reported is kept in the user defaults, so
 * it holds across managers that read the same file.
 */
#include <gtest/gtest.h>

#include "platform/system/AnalyticsServiceClient.hpp"
#include "raceflow/session/OneTimeStartFinishLevelEventManager.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Taking the events empties the recorder, so each check sees only what was sent since the one
// before.
std::vector<std::string> sent(platform::RecordingAnalyticsServiceClient& analytics) {
  std::vector<std::string> out;
  for (const auto& e : analytics.take()) out.push_back(e.text + " " + e.parameters.at("World_Level").stringValue());
  return out;
}

TEST(OneTimeLevelEvents, AFreshInstallationReportsEachLevelOnce) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "prefs.plist");
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics(nullptr, {&recorded});
  {
    OneTimeStartFinishLevelEventManager events(defaults, analytics);
    events.hasRecordsInformation(false);
    EXPECT_EQ(sent(recorded), (std::vector<std::string>{"StartOneTimePerWorldLevel inicial",
                                                         "FinishedOneTimePerWorldLevel inicial"}));
    events.startedLevel(1, 1);
    events.startedLevel(1, 1);  // a retry
    events.finishLevel(1, 1);
    events.finishLevel(1, 1);
    // The level comes first in the call and the world first in the label: (5, 3) is sent as 3_5.
    events.startedLevel(5, 3);
    EXPECT_EQ(sent(recorded), (std::vector<std::string>{"StartOneTimePerWorldLevel 1_1",
                                                         "FinishedOneTimePerWorldLevel 1_1",
                                                         "StartOneTimePerWorldLevel 3_5"}));
  }
  // The defaults must be written to disk before the second object reads the same file, or it would
  // start without the levels already reported.
  ASSERT_TRUE(defaults.synchronize());
  platform::UserDefaults reread(dir / "prefs.plist");
  OneTimeStartFinishLevelEventManager again(reread, analytics);
  again.hasRecordsInformation(false);
  again.startedLevel(1, 1);
  again.startedLevel(2, 1);
  EXPECT_EQ(sent(recorded), (std::vector<std::string>{"StartOneTimePerWorldLevel 1_2"}))
      << "no second \"inicial\", and known levels stay reported";
}

// With progress present no event is sent and no decision is stored, so the key stays absent and
// the installation remains a possible candidate.
TEST(OneTimeLevelEvents, AnInstallationWithProgressStaysUndecidedAndSilent) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "prefs.plist");
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics(nullptr, {&recorded});
  OneTimeStartFinishLevelEventManager events(defaults, analytics);
  events.hasRecordsInformation(true);
  events.startedLevel(1, 1);
  events.finishLevel(1, 1);
  EXPECT_TRUE(recorded.events().empty());
  EXPECT_TRUE(events.possibleCandidate());
  EXPECT_FALSE(defaults.contains("OneTimeStartFinishLevelEventManager_isUserConsidered"));
}

}  // namespace
}  // namespace velkor
