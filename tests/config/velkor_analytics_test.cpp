/*
 * Checks the events of single player levels, user levels, multiplayer races and replays, from the
 * call made by the game to the names and parameters that reach the recorder. Many tests compare
 * the whole list of names, so the order of events and the absence of extra ones count as much as
 * their content. State lives at two levels: records of the current level or race, and counters and
 * once-events in the defaults file, which reopen() reads back as a new run would. The last test
 * goes through AnalyticsRun instead and reads the events stored on the device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameAnalytics.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "AnalyticsRun.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

class VelkorAnalyticsTest : public ::testing::Test {
 protected:
  using Call = platform::RecordingAnalyticsServiceClient::Call;
  VelkorAnalyticsTest() { reopen(); }

  // A new run over the same defaults file: what was saved is read back.
  void reopen() {
    // The recording outlives the rebuilt objects, so it is emptied here; names() then lists only
    // what the new run sent.
    recorded.take();
    vocabulary.reset();
    analytics.reset();
    // The old defaults are gone before the same file is opened again, so two objects never hold it
    // at once.
    defaults.reset();
    defaults = std::make_unique<platform::UserDefaults>(dir / "defaults.plist");
    analytics = std::make_unique<GameAnalytics>(defaults.get(), GameAnalytics::BackEnds{&recorded});
    vocabulary = std::make_unique<VelkorAnalytics>(*analytics, *defaults);
    // Worlds above 12 count as special; the tests use world 15 for that.
    vocabulary->setMaxStandardWorld(12);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : recorded.events()) n.push_back(e.text);
    return n;
  }
  // The newest event of that name. The reference points at `kept`, so the next successful call
  // overwrites what an earlier reference shows: read one event fully before asking for another.
  const Call& last(const std::string& name) const {
    // Static, so that the reference returned after a failure stays valid.
    static const Call none{Call::Kind::LogEvent, {}, {}};
    const auto events = recorded.events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->text == name) {
        // The list is a local copy that dies on return, hence the copy into a member.
        kept = *it;
        return kept;
      }
    }
    ADD_FAILURE() << "no event " << name;
    return none;
  }

  test::TempDir dir;
  std::unique_ptr<platform::UserDefaults> defaults;
  platform::RecordingAnalyticsServiceClient recorded;
  std::unique_ptr<GameAnalytics> analytics;
  std::unique_ptr<VelkorAnalytics> vocabulary;
  // Mutable because last() is const and still has to fill it.
  mutable Call kept{Call::Kind::LogEvent, {}, {}};
};

TEST_F(VelkorAnalyticsTest, SinglePlayerLevelStartsWinsAndDeaths) {
  // No level record yet: a death reports nothing.
  vocabulary->diedOnSinglePlayerAt(1, 2);
  EXPECT_TRUE(recorded.events().empty());

  vocabulary->startSinglePlayerLevelWithWorld(3, 5, "Nivlo", 180.0f);
  vocabulary->startSinglePlayerLevelWithWorld(3, 5, "Nivlo", 12.5f);
  // The number in the once-event is the level description padded to three digits: (3 - 1) * 8 + (5
  // - 1) = 20 gives 020. The second start does not send it again.
  EXPECT_EQ(names(), (std::vector<std::string>{"OneTime_StartLevel020", "StartLevel", "StartLevelHasNotCompletedYet",
                                               "StartLevel"}));
  const auto& start = last("StartLevel");
  EXPECT_EQ(start.parameters.at("LevelDesc").intValue(), 20);
  EXPECT_EQ(start.parameters.at("LevelType").stringValue(), "Normal");
  EXPECT_EQ(start.parameters.at("TotalAttempts").intValue(), 2);

  vocabulary->diedOnSinglePlayerAt(4.5, -1.25);
  const auto& died = last("DiedOnSinglePlayerLevel");
  // The death call passes only a position; the bike comes from the record opened by the level
  // start.
  EXPECT_EQ(died.parameters.at("Bike").stringValue(), "Nivlo");
  EXPECT_DOUBLE_EQ(died.parameters.at("Position").dictionaryValue().at("x").doubleValue(), 4.5);
  EXPECT_DOUBLE_EQ(died.parameters.at("Position").dictionaryValue().at("y").doubleValue(), -1.25);

  vocabulary->wonSinglePlayerLevelWithStars(2, 30.5f);
  vocabulary->wonSinglePlayerLevelWithStars(3, 20.0f);
  const auto& won = last("WonLevel");
  EXPECT_EQ(won.parameters.at("Stars").intValue(), 3);
  EXPECT_FLOAT_EQ(won.parameters.at("Time").floatValue(), 20.0f);
  // Both wins send WonLevel, but the once-event must appear a single time among all the names
  // since the test began.
  int onceWon = 0;
  for (const auto& n : names()) onceWon += n == "OneTime_WonLevel020";
  EXPECT_EQ(onceWon, 1);

  // A special world, and the attempts counter and once-events kept across runs.
  vocabulary->closeSinglePlayerLevel();
  reopen();
  vocabulary->startSinglePlayerLevelWithWorld(3, 5, "Nivlo", 12.5f);
  vocabulary->startSinglePlayerLevelWithWorld(15, 1, "Nivlo", 12.5f);
  // Level 3/5 sends no once-event in this run, since the earlier run already did. World 15, level
  // 1 is new and gives (15 - 1) * 8 + 0 = 112.
  EXPECT_EQ(names(), (std::vector<std::string>{"StartLevel", "OneTime_StartLevel112", "StartLevel"}));
  // Two attempts were stored by the earlier run, and this start is the third.
  EXPECT_EQ(recorded.events()[0].parameters.at("TotalAttempts").intValue(), 3);
  EXPECT_EQ(last("StartLevel").parameters.at("LevelType").stringValue(), "Special");
}

TEST_F(VelkorAnalyticsTest, UserLevelAndRaceStarts) {
  vocabulary->startRaceWithType(1);
  vocabulary->startRaceWithType(7);
  // The two races have different types and share one count.
  EXPECT_EQ(last("StartRace").parameters.at("OrderAllRaces").intValue(), 2);
  EXPECT_EQ(last("StartRace").parameters.at("Type").stringValue(), "Invalid");
  vocabulary->startUserCreatedLevelWithSource(0, "Nivlo");
  const auto& start = last("StartLevel");
  EXPECT_EQ(start.parameters.at("UserCreatedSource").stringValue(), "Retry");
  EXPECT_EQ(start.parameters.at("LevelType").stringValue(), "UserCreated");
  // Left out of the call, the remaining count is left out of the event as well; a count of 0 that
  // was passed is sent, as the next start shows.
  EXPECT_EQ(start.parameters.count("RemainingFeatured"), 0u);
  vocabulary->startUserCreatedLevelWithSource(2, "Nivlo", 0);
  EXPECT_EQ(last("StartLevel").parameters.at("RemainingFeatured").intValue(), 0);
  // A win on a user level has world 0 and level 0, like the first level.
  vocabulary->wonSinglePlayerLevelWithStars(1, 9.0f);
  // The once-event goes out just before WonLevel, so it is the last but one.
  EXPECT_EQ(names().at(names().size() - 2), "OneTime_WonLevel000");
}

TEST_F(VelkorAnalyticsTest, MultiplayerRaceIsKeptUntilClosedEvenAcrossARestart) {
  vocabulary->startMultiplayerRaceWithWorld(2, 4, "Nivlo", 0);
  vocabulary->retryMultiplayerRace();
  vocabulary->finishMultiplayerRaceWithVictories(3, 1, 2, 14.25f, 1);
  vocabulary->finishMultiplayerRaceWithVictories(4, 1, 3, 13.5f, 3);
  // The application is killed before the result screen closes: the next launch reports it.
  reopen();
  ASSERT_NE(vocabulary->currentMultiplayerLevel(), nullptr);
  vocabulary->closeMultiplayerRace();
  // The start of the race was reported in the earlier run and emptied by reopen(), so closing
  // accounts for this one event.
  ASSERT_EQ(names(), (std::vector<std::string>{"FinishMultiplayerRace"}));
  const auto p = recorded.events()[0].parameters;
  // World 2, level 4: one full world of eight levels and then three levels, 11 in all.
  EXPECT_EQ(p.at("LevelDesc").intValue(), 3 + 8 * 1);
  // The wins, the time and the result are those of the second finish, which replaces the first: 4
  // instead of 3, and 13.5 instead of 14.25.
  EXPECT_EQ(p.at("WinsTotal").intValue(), 4);
  EXPECT_EQ(p.at("RetriesUsed").intValue(), 1);
  EXPECT_EQ(p.at("LivesUsed").intValue(), 5);
  EXPECT_FLOAT_EQ(p.at("Time").floatValue(), 13.5f);
  EXPECT_EQ(p.at("RaceResult").stringValue(), "Tie");
  // Closing also removes the stored record; otherwise each later launch would report the same race
  // again.
  reopen();
  EXPECT_EQ(vocabulary->currentMultiplayerLevel(), nullptr);

  // A race sent first is cancelled: closing it reports nothing.
  vocabulary->startMultiplayerRaceWithWorld(2, 4, "Nivlo", 0);
  vocabulary->cancelMultiplayerRace();
  vocabulary->closeMultiplayerRace();
  EXPECT_EQ(names(), (std::vector<std::string>{"StartMultiplayerRace"}));
}

// Each record lets one start, one display and one dismissal through, so the repeated calls add
// nothing. Dismissing with action 0 retries the replay and opens a new record, which lets a second
// start and a second dismissal out.
TEST_F(VelkorAnalyticsTest, ReplayEventsGoOutOncePerReplay) {
  vocabulary->watchPressedWithRanking(1, 2, "Nivlo");
  vocabulary->replayStarted();
  vocabulary->replayStarted();
  vocabulary->endOfReplayDisplayed();
  vocabulary->endOfReplayDisplayed();
  vocabulary->endOfReplayDismissedWithAction(0);
  // The retried replay is a fresh record of the same level.
  vocabulary->replayStarted();
  vocabulary->endOfReplayDismissedWithAction(1);
  vocabulary->endOfReplayDismissedWithAction(2);
  EXPECT_EQ(names(), (std::vector<std::string>{"SPRankingWatchPressed", "SPRankingReplayStarted", "EndOfReplayDisplayed",
                                               "EndOfReplayDismissed", "SPRankingReplayStarted", "EndOfReplayDismissed"}));
  const auto& dismissed = last("EndOfReplayDismissed");
  // The dismissal with action 1 was the one sent. The call with action 2 came after it and was
  // dropped.
  EXPECT_EQ(dismissed.parameters.at("Action").stringValue(), "Next");
  EXPECT_EQ(dismissed.parameters.at("LevelDesc").intValue(), 1);
  // The retry does not raise the order: watching was pressed once.
  EXPECT_EQ(dismissed.parameters.at("ReplayOrder").intValue(), 1);
}

TEST(VelkorAnalyticsStore, EventsForBothBackEndsAreStoredOnTheDeviceInOrder) {
  test::AnalyticsRun run;
  run.launch();
  VelkorAnalytics vocabulary(*run.analytics, *run.defaults);
  vocabulary.setMaxStandardWorld(12);
  vocabulary.startSinglePlayerLevelWithWorld(1, 2, "Nivlo", 9.0f);
  run.analytics->logEvent("Game over", {{"posX", "3"}});  // the service client's own call: not stored
  vocabulary.wonSinglePlayerLevelWithStars(2, 9.5f);
  run.newRun();  // read back from the file by a new run
  // The four level events are there in the order they were sent, and the direct call made between
  // them is not.
  EXPECT_EQ(run.eventNames(),
            (std::vector<std::string>{"OneTime_StartLevel001", "StartLevel", "OneTime_WonLevel001", "WonLevel"}));
  const nlohmann::json won = run.records("e").back().at("attrs");
  // Numbers are stored as texts, so they are compared as texts.
  EXPECT_EQ(won.at("Stars"), "2");
  EXPECT_EQ(won.at("LevelDesc"), "1");
  EXPECT_EQ(won.at("Bike"), "Nivlo");
}

}  // namespace
}  // namespace velkor
