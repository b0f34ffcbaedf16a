// What the race ends hand to the rest of the game: the analytics events, the shop's level counter
// and retries, the World Cup coins, the multiplayer flow and the world menu's unlock animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameAnalytics.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "raceflow/session/RaceEndTexts.hpp"
#include "shell/AppRaceSession.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/race/AppRaceProgress.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"
#include "support/TempDir.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/SoftWallet.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor {
namespace {

// EXPECT is used rather than ASSERT because the helper returns a value. A script the reader
// rejects fails the test with the reader's message, yet the race still runs on whatever was read.
std::vector<ScriptedInput> script(const std::string& scriptText) {
  std::vector<ScriptedInput> e;
  std::string error;
  EXPECT_TRUE(readInputScript(scriptText, &e, &error)) << error;
  return e;
}

// Joins the app's progress objects from the base class with recorded analytics, a World Cup
// manager on a test clock and a wallet kept in a temporary folder. A test ends a race through
// GameLogic and then reads these members to see what was handed over.
class RaceEndCallsTest : public ::testing::Test, protected test::AppRaceProgress {
 protected:
  using Call = platform::RecordingAnalyticsServiceClient::Call;
  // Declared before raceSession, which is built on its services. Members are destroyed in reverse
  // order, so the session goes first.
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};

  // Members are built in the order they are declared, not in the order of this list. The analytics
  // object takes the addresses of defaults and recorded, so both must stay declared above it.
  RaceEndCallsTest()
      : defaults(dir / "defaults.plist"),
        analytics(&defaults, {&recorded}),
        udid(defaults, [] { return std::optional<std::string>("install-id"); }) {
    // GameLogic is reached through static calls, so its session outlives a single test. Without a
    // fresh start, the race of the test before would still be loaded here.
    GameLogic::session().startAfresh();
    AppDelegate::sharedInstance().setFestOpen(false);
    auto& s = raceServices.calls;
    // Runs before the assignments below, so that these have the last word on any service both of
    // them set.
    answerFrom(s);
    s.multiplayerConfiguration = [this]() -> MultiplayerConfiguration& { return configuration; };
    s.currentGameId = [this] { return gameId; };
    s.worldCupManager = [this] { return worldCup.get(); };
    s.defaults = [this]() -> platform::UserDefaults& { return defaults; };
    // Each request gets a new wallet, but all of them work on the same stored defaults. The
    // balance therefore lives in the store and not in a wallet object.
    s.coinWallet = [this] { return std::make_unique<SoftWallet>(store(), notifications); };
    s.setWorldUnlockAnimation = [this](int world) { playMenu.doAnimationForWorld = world; };
    s.saveRecords = [this] { ++saves; };
    s.percentile = [] { return 99; };
    // The fixture keeps its own share of the object the race reports to, so a test can close the
    // multiplayer race and read its attempts and retries directly.
    vocabulary = std::make_shared<VelkorAnalytics>(analytics, defaults);
    GameLogic::race().analytics = vocabulary;
  }
  // The body runs before any member is destroyed, so the lambdas that captured this still find
  // their targets during the wait. The session is reset only after the queue has had its turn.
  ~RaceEndCallsTest() override {
    // End popups still waiting on the main queue run against this test's services.
    race.waitOnMainQueue(1.0);
    GameLogic::session().startAfresh();
  }

  OrbFileSaver::Backing store() { return {defaults, udid}; }
  // Reads through a wallet of its own, so a test sees the quantity that was stored and not one
  // held in memory by the wallet that was paid.
  std::uint64_t coins() { return SoftWallet(store(), notifications).quantity(); }
  ShopViewController& shop() { return AppDelegate::sharedInstance().controladorLoja(); }
  // Keeps the order of recording, so a comparison with a full list also catches an extra, missing
  // or misplaced event. Calling recorded.take() first limits the list to what follows.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : recorded.events()) n.push_back(e.text);
    return n;
  }
  // Returns the oldest event with this name, or null. The match is copied into the single member
  // found, so a pointer from an earlier call shows the newer event after the next successful
  // lookup; finish reading one event before asking for another.
  const Call* event(const std::string& name) const {
    for (const auto& e : recorded.events()) {
      if (e.text == name) {
        found = e;
        return &found;
      }
    }
    return nullptr;
  }
  // A multiplayer turn of one attempt against an opponent that finished in `opponentTime`,
  // ended at once with the given outcome.
  void endTurn(float raceTime, int state, float opponentTime = 20.0f, bool opponent = true) {
    // The loader takes a bare pointer without a length, so the buffer has the full size a
    // recording may reach, even though these frames are all blank.
    std::vector<MotoFantasma> frames(kMaxGhostFrames);
    // The 2 and 3 are the player's wins and losses before the turn. A loss therefore leaves
    // myLosses at 4, and a win leaves myWins at 3.
    GameLogic::carregaMultiplayerFase(1, 1, opponent, frames.data(), opponentTime, "eu", "ela", 0, "", "", 2, 3, "", "");
    RaceState& s = GameLogic::race();
    // Must follow the load, which sets the number of attempts itself. With one attempt allowed, a
    // failed race ends the whole turn instead of leading to the next attempt.
    s.maxAttempts = 1;
    s.raceTime = raceTime;
    s.gameState = state;
    GameLogic::fimDaFase();
  }

  MultiplayerConfiguration configuration;
  test::WorldCupTestEnvironment world{800000000.0};
  // Built from world, so it has to be declared after it. It starts out unavailable; the coin test
  // opens it by moving the final date and replacing the unlock rule.
  std::unique_ptr<WorldCupAvailabilityManager> worldCup = world.manager(false);
  PlayMenuViewController playMenu;
  platform::UserDefaults defaults;
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics;
  OrbSecureUDID udid;
  platform::NotificationCenter notifications;
  std::shared_ptr<VelkorAnalytics> vocabulary;
  std::string gameId = "game-1";
  int saves = 0;
  HeadlessRaceFlow race;
  // Mutable because event() is const and still has to store its match here.
  mutable Call found{Call::Kind::LogEvent, {}, {}};
};

TEST_F(RaceEndCallsTest, SinglePlayerFinishAndCrashReportToAnalyticsAndTheShop) {
  GameLogic::carregaFase(1, 1);
  // A level never finished has the best time 180 s.
  EXPECT_EQ(names(), (std::vector<std::string>{"StartRace", "OneTime_StartLevel000", "StartLevel",
                                               "StartLevelHasNotCompletedYet"}));
  // The slight lean is what gets the bike to the finish; the second run below uses the same
  // throttle with tilt 0 and crashes.
  const auto end = race.run(script("0 touch 500 100\n0 tilt -0.1\n"), 3000);
  ASSERT_EQ(end.size(), 1u);
  ASSERT_EQ(end[0].stars, 3);
  const Call* won = event("WonLevel");
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->parameters.at("Stars").intValue(), 3);
  EXPECT_FLOAT_EQ(won->parameters.at("Time").floatValue(), GameLogic::race().raceTime);
  // World 1 level 1 is reported as 0, the same number that appears as 000 in the one-time event
  // names.
  EXPECT_EQ(won->parameters.at("LevelDesc").intValue(), 0);
  EXPECT_NE(event("OneTime_WonLevel000"), nullptr);
  EXPECT_EQ(shop().levelsPlayed(), 1);

  // A crash: the death is reported where the bike was, and the shop counts a failed level.
  GameLogic::carregaFase(1, 1);
  // Drops the events of the first race and of this load. Otherwise the check that no WonLevel was
  // sent would find the one from the finish above.
  recorded.take();
  // The last argument keeps the run to one end. A crashed built-in level restarts at once, and the
  // script would go on driving into further ends.
  const auto crash = race.run(script("0 touch 500 100\n0 tilt 0\n"), 3000, 1.0 / 60.0, 1);
  ASSERT_EQ(crash.size(), 1u);
  ASSERT_EQ(crash[0].end, "single-player failed");
  const Call* died = event("DiedOnSinglePlayerLevel");
  ASSERT_NE(died, nullptr);
  EXPECT_GT(died->parameters.at("Position").dictionaryValue().at("x").doubleValue(), 0);
  EXPECT_EQ(event("WonLevel"), nullptr);
  EXPECT_EQ(shop().gameOvers(), 1);
  // A failed level counts as played too: one finish and one crash make 2, while gameOvers rises
  // only for the crash.
  EXPECT_EQ(shop().levelsPlayed(), 2);
}

TEST_F(RaceEndCallsTest, ClearedLevelsReachTheMultiplayerOfferUnlessAPopupCameFirst) {
  int offers = 0;
  shop().setMultiplayerOfferPresenter([&] {
    ++offers;
    return true;
  });
  // Brings the shop to 34 cleared levels, one short of the 35th, at which the offer is expected.
  for (int i = 0; i < 34; ++i) shop().clearedFase(1, 1, true);
  RaceState& s = GameLogic::race();
  s.level = 1;
  s.world = 1;
  // The rating question is due: the offer is kept for the next finish.
  records->setShouldAskRating(true);
  GameLogic::showFimDaFasePopups(1);
  race.waitOnMainQueue(HeadlessRaceFlow::kPopupWait + 0.1);
  // The finish that met the rating question was not counted at all. Since the count stays at 34,
  // the next finish is the one that reaches 35.
  EXPECT_EQ(shop().levelsPlayed(), 34);
  EXPECT_EQ(offers, 0);
  records->setShouldAskRating(false);
  GameLogic::showFimDaFasePopups(1);
  // The popups wait 0.4 s on the main queue.
  race.waitOnMainQueue(HeadlessRaceFlow::kPopupWait - 0.1);
  EXPECT_EQ(shop().levelsPlayed(), 34);
  // About 0.3 s have been waited so far; another 0.2 s crosses the 0.4 s mark, and only then do
  // the count and the offer change.
  race.waitOnMainQueue(0.2);
  EXPECT_EQ(shop().levelsPlayed(), 35);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(GameLogic::endReport().popups.back(), "shop offer");
  // A failed level never lands on an offer point.
  ShopViewController other;
  // Twelve failures bring this separate shop to 12. The thirteenth call leaves the count there, so
  // that reaching 13 is left to a cleared level.
  for (int i = 0; i < 12; ++i) other.gameOverFase(1, 1);
  other.gameOverFase(1, 1);
  EXPECT_EQ(other.levelsPlayed(), 12);
}

TEST_F(RaceEndCallsTest, WorldCupCoinsArePaidOncePerResult) {
  // Unavailable: no reward is shown at all.
  endTurn(10.0f, kGameStatePlaying);
  // -1 means that no reward is shown, which differs from 0, where the panel shows a reward of +0.
  EXPECT_EQ(GameLogic::endReport().coinReward, -1);
  EXPECT_EQ(coins(), 0u);

  // Open until tomorrow to every player the rule lets in.
  worldCup->updateFinalDate(world.clock->now() + 86400);
  worldCup->setUnlockCriteria([](std::optional<double>) { return true; });
  int posted = 0;
  auto observer = notifications.addObserver(this, SoftWallet::kNotification, nullptr,
                                            [&](const platform::Notification&) { ++posted; });
  endTurn(10.0f, kGameStatePlaying);  // a win: 3 coins
  EXPECT_EQ(GameLogic::endReport().coinReward, 3);
  EXPECT_TRUE(GameLogic::endReport().coinsPaid);
  EXPECT_EQ(coins(), 3u);
  EXPECT_EQ(posted, 1);
  // The same result seen again pays nothing.
  GameLogic::setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(3);
  EXPECT_EQ(coins(), 3u);

  endTurn(25.0f, kGameStatePlaying);  // a loss shows +0
  EXPECT_EQ(GameLogic::endReport().coinReward, 0);
  // A negative opponent time stands for a failed race, so this is a tie. Its single coin takes the
  // balance from 3 to 4.
  endTurn(4.0f, kGameStateFailed, -3.0f);  // both failed: 1
  EXPECT_EQ(GameLogic::endReport().coinReward, 1);
  EXPECT_EQ(coins(), 4u);
  endTurn(4.0f, kGameStateFailed, 0, false);  // race sent: no reward
  EXPECT_EQ(GameLogic::endReport().coinReward, -1);
  EXPECT_EQ(coins(), 4u);
  // The observer writes to the local variable posted, while the notification centre lives as long
  // as the fixture. It has to go before this body ends.
  notifications.removeObserver(observer);
}

TEST_F(RaceEndCallsTest, MultiplayerResultsReachAnalytics) {
  endTurn(25.0f, kGameStatePlaying);
  // The finish event is looked up only after the race is closed, as the second half does to show
  // that a cancelled race sends none.
  vocabulary->closeMultiplayerRace();
  const Call* finish = event("FinishMultiplayerRace");
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->parameters.at("RaceResult").stringValue(), "Defeat");
  // The turn was loaded with 3 losses and adds this one, so the total already includes the race
  // being reported.
  EXPECT_EQ(finish->parameters.at("LosesTotal").intValue(), 4);
  EXPECT_EQ(finish->parameters.at("LivesUsed").intValue(), 1);

  recorded.take();
  endTurn(4.0f, kGameStateFailed, 0, false);  // sent first: cancelled, never reported
  vocabulary->closeMultiplayerRace();
  // The whole list is compared, so a finish event sent by closing the race would make it too long
  // and fail here.
  EXPECT_EQ(names(), (std::vector<std::string>{"StartRace", "StartMultiplayerRace"}));

  // With the tournaments open the result is not reported.
  AppDelegate::sharedInstance().setFestOpen(true);
  endTurn(10.0f, kGameStatePlaying);
  // The flag belongs to the shared AppDelegate, so it is lowered again as soon as the turn has
  // ended.
  AppDelegate::sharedInstance().setFestOpen(false);
  EXPECT_EQ(vocabulary->currentMultiplayerLevel()->totalAttempts(), 0);
}

TEST_F(RaceEndCallsTest, BoughtRetryRacesTheTurnAgainAndTakesTheResultBack) {
  endTurn(25.0f, kGameStatePlaying);
  RaceState& s = GameLogic::race();
  // Result codes are 1 for a win, 0 for a tie and 2 for a loss; here 25 s lost against the
  // opponent's 20 s.
  ASSERT_EQ(s.lastTurnResult, 2);
  ASSERT_EQ(s.myLosses, 4);
  EXPECT_EQ(GameLogic::endReport().retriesInStock, 3);

  // Undoes the turn: the loss just added is taken off again (4 back to 3), one retry leaves the
  // stock (3 to 2), the records are saved once and the race is ready for its first attempt.
  GameLogic::attemptRetryMultiplayerGame();
  EXPECT_EQ(s.attempt, 1);
  EXPECT_TRUE(s.replaceLastResult);
  EXPECT_EQ(s.myLosses, 3);
  EXPECT_EQ(s.maxAttempts, 3);
  EXPECT_EQ(s.gameState, kGameStateReady);
  EXPECT_EQ(shop().estoqueDeRetry(), 2);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(vocabulary->currentMultiplayerLevel()->retries(), 1);

  // The retried turn is won; the flow is told to replace the last result.
  s.maxAttempts = 1;
  s.raceTime = 10.0f;
  s.gameState = kGameStatePlaying;
  GameLogic::fimDaFase();
  EXPECT_EQ(s.myWins, 3);
  // Both turns are in the list: the lost one first, then the win marked as its replacement.
  ASSERT_EQ(flow.turnsFinished().size(), 2u);
  EXPECT_TRUE(flow.turnsFinished()[1].replaceLast);

  // Without retries in stock, and while watching, nothing happens.
  shop().setEstoqueDeRetry(0);
  // With an empty stock the call leaves the finished state in place and saves nothing, so the
  // count stays at 1.
  GameLogic::attemptRetryMultiplayerGame();
  EXPECT_EQ(s.gameState, kGameStateFinished);
  EXPECT_EQ(saves, 1);
}

TEST_F(RaceEndCallsTest, NextLeavesThePanelForTheMultiplayerFlow) {
  endTurn(10.0f, kGameStatePlaying);
  GameLogic::multiplayerNext();
  // The first call ends the race, clears the player's name and hands over to the flow. The name is
  // loaded data, so code that needs it must read it before this point.
  EXPECT_EQ(GameLogic::race().gameState, kGameStateEnded);
  EXPECT_TRUE(GameLogic::race().meuNome.empty());
  EXPECT_EQ(flow.viewedResults(), 1);
  GameLogic::multiplayerNext();  // an ended race is only handed on again
  EXPECT_EQ(flow.viewedResults(), 2);
}

TEST_F(RaceEndCallsTest, LastLifeWinOfATurnSentFirstCountsWhenItsResultIsWatched) {
  AchievementsManager& manager = AchievementsManager::sharedAchievementsManager();
  manager.initialize();
  auto group = manager.getAchievementGroup("kAchivGroupZombieBike");
  ASSERT_TRUE(group);
  // The achievements manager is shared by the whole program. The group's state and the counter
  // read below are noted here and put back at the end, so other tests find them unchanged.
  const bool wasActive = group->isActive();
  group->setActive(true);
  auto pending = [] { return AchievementsManager::sharedAchievementsManager().getPendingAchievement("kAchivWinXTimesInLastLifeMultiplayer"); };
  ASSERT_FALSE(pending().empty());
  const int before = pending().front()->getNumber();
  // Sent on attempt 3: the attempt number is kept for the game.
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  GameLogic::carregaMultiplayerFase(1, 1, false, frames.data(), 0, "eu", "ela", 0, "", "", 0, 0, "", "");
  RaceState& s = GameLogic::race();
  // A turn has three attempts, so a win on the third is a win with the last life.
  s.attempt = 3;
  s.raceTime = 12.0f;
  s.gameState = kGameStatePlaying;
  GameLogic::fimDaFase();
  // The opponent has not raced yet, so nobody has won. The attempt number is stored under the game
  // id because the later watching loads a new race and could not tell it otherwise.
  EXPECT_EQ(configuration.getTurnWhenDiedByGameId(gameId), 3);
  EXPECT_EQ(pending().front()->getNumber(), before);
  // The opponent raced slower; watching the win counts the last-life achievement.
  std::vector<MotoFantasma> myFrames(kMaxGhostFrames);
  GameLogic::carregaWatchMultiplayerFase(1, 1, myFrames.data(), frames.data(), 12.0f, 20.0f, "eu", "ela", 0, 0, "", "",
                                         0, 0, "", "");
  s.raceTime = 20.0f;
  s.gameState = kGameStatePlaying;
  GameLogic::fimDaFase();
  // The recorded 12 s beat the opponent's 20 s, so the code is 1. Together with the stored attempt
  // 3, this raises the counter by one.
  ASSERT_EQ(GameLogic::endReport().resultCode, 1);
  EXPECT_EQ(pending().front()->getNumber(), before + 1);
  pending().front()->setNumber(before);
  group->setActive(wasActive);
}

TEST_F(RaceEndCallsTest, NextWorldUnlockAnimationIsArmedOnlyWhenTheNextWorldOpensUnplayed) {
  WorldViewController mundo;
  RaceState& s = GameLogic::race();
  s.controladorMundo = &mundo;
  struct Case {
    int level, world;
    bool nextPlayed;
    int expected;
  };
  // In turn: level 8 opens the next world, also from world 9 to 10; a next world already played
  // arms nothing; level 7 is not the last of its world; and world 10 has no world after it.
  const Case cases[] = {{8, 1, false, 2}, {8, 9, false, 10}, {8, 1, true, -1}, {7, 1, false, -1}, {8, 10, false, -1}};
  for (const Case& c : cases) {
    // Clears the play that an earlier case may have noted in its next world.
    records->reset();
    if (c.nextPlayed) records->jogouFase(1, c.world + 1);
    s.level = c.level;
    s.world = c.world;
    // 99 is neither a world in the table nor the -1 for no animation, so the check proves that the
    // call wrote a value, also when it arms nothing.
    playMenu.doAnimationForWorld = 99;
    GameLogic::checkIfHasToPrepareForUnlockedNextWorldAnimation();
    EXPECT_EQ(playMenu.doAnimationForWorld, c.expected) << c.level << " " << c.world;
    EXPECT_EQ(mundo.justUnlockedNextWorld(), c.expected > 0) << c.level << " " << c.world;
  }
  // mundo is a local object, while the race state lives on into the fixture's destructor, which
  // still runs queued popups. The pointer must not outlast it.
  s.controladorMundo = nullptr;
}

TEST_F(RaceEndCallsTest, ResultPanelTexts) {
  RaceState& s = GameLogic::race();
  s.raceTime = 8.0f;
  s.starTime1 = 21.4f;
  s.starTime2 = 14.3f;
  s.starTime3 = 10.7f;
  DadosCorrida recording;
  recording.setTempo(8.0f);
  // Without best races every best time answers 0.
  EXPECT_EQ(singlePlayerEndTexts(s, 0, recording).nextStarTime, "Time for 1 star: 21.4s");
  // The panel names the time for the next star: 0 stars show starTime1 and 2 stars show starTime3.
  // With 3 stars nothing is left to reach, so the best time takes its place.
  EXPECT_EQ(singlePlayerEndTexts(s, 2, recording).nextStarTime, "Time for 3 stars: 10.7s");
  const auto three = singlePlayerEndTexts(s, 3, recording);
  EXPECT_EQ(three.yourTime, "Your time: 8.0s");
  EXPECT_EQ(three.nextStarTime, "Best time with abilities: 0.0s");
  EXPECT_FALSE(three.newBestTime);

  // A user level measures a three-star finish against the best time loaded at the start.
  struct Case {
    float bestTime;
    const char* text;
  };
  // The race took 8.0 s, and only a loaded best that is faster is shown. 5.0 qualifies; 9.0 and
  // 180.0 are slower, and -1 stands for no best time.
  for (const Case& c : {Case{5.0f, "Best time: 5.0s"}, Case{-1.0f, ""}, Case{9.0f, ""}, Case{180.0f, ""}}) {
    s.bestTime = c.bestTime;
    EXPECT_EQ(customLevelEndTexts(s, 3, false, 9.0f).nextStarTime, c.text) << c.bestTime;
  }
  // The last argument is the best time before this race: 8.0 s beats 9.0 s and is a record, while
  // a negative value means there was none to beat.
  EXPECT_TRUE(customLevelEndTexts(s, 1, true, 9.0f).newBestTime);
  EXPECT_FALSE(customLevelEndTexts(s, 1, true, -1.0f).newBestTime);  // a first finish is no new record

  struct DailyFlow : GameFlowProtocol {
    int getLevelNumber() override { return 1; }
    int getStarsByFinishedWithTime(float) override { return 0; }
    float getTimeForOneStar() override { return 30; }
    float getTimeForTwoStars() override { return 20; }
    float getTimeForThreeStars() override { return 5; }
    void retry() override {}
    void menu() override {}
    void next() override {}
  } daily;
  // The thresholds come from the daily flow and not from the race state, whose two-star time is
  // 14.3. With three stars the daily panel leaves the line empty.
  EXPECT_EQ(dailyTrackEndTexts(s, 1, daily).nextStarTime, "Time for 2 stars: 20.0s");
  EXPECT_EQ(dailyTrackEndTexts(s, 3, daily).nextStarTime, "");

  AppDelegate::sharedInstance().setExtraPrecision(true);
  EXPECT_EQ(dailyTrackEndTexts(s, 0, daily).yourTime, "Your time: 8.0000s");
  AppDelegate::sharedInstance().setExtraPrecision(false);
}

TEST_F(RaceEndCallsTest, ExtraPrecisionWidensEveryTimeFormat) {
  AppDelegate& app = AppDelegate::sharedInstance();
  app.setExtraPrecision(false);
  EXPECT_EQ(GameLogic::expandTimePrecision("Your time: %.1fs"), "Your time: %.1fs");
  app.setExtraPrecision(true);
  // Every time field in the string goes to four decimals, whatever its precision was and whether
  // or not an s follows. The result is still a format, to be filled in afterwards.
  EXPECT_EQ(GameLogic::expandTimePrecision("%.2fs / %.1fs %.1f"), "%.4fs / %.4fs %.4f");
  app.setExtraPrecision(false);
}

}  // namespace
}  // namespace velkor
