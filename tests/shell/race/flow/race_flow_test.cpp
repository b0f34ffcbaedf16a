/*
 * Drives races through GameLogic without a screen and checks what they leave behind: stars, best
 * times, unlocked levels, recordings and popups. Most tests load a race first, then either let
 * HeadlessRaceFlow play a scripted run or write time and state into the shared RaceState and end
 * the race themselves. Results are read from the end report, the race state and the fixture's
 * records, tracks and flow. Loading must precede such writes, because it sets the same fields. The
 * session is shared between tests, so the fixture starts it afresh before and after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fest/RaceProtocol.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "progress/MultiplayerAchievementsPendingResults.hpp"
#include "shell/AppRaceSession.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/race/AppRaceProgress.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"
#include "support/TempDir.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelExporter.hpp"
#include "userlevels/LevelImporter.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor {
namespace {

// Throttle with a slight lean forward: world 1 level 1 in about 8 s, three stars.
std::vector<ScriptedInput> script(const std::string& scriptText) {
  std::vector<ScriptedInput> e;
  std::string error;
  // A rejected script is reported with its text error, but the helper still returns, because
  // ASSERT cannot be used in a function with a return value.
  EXPECT_TRUE(readInputScript(scriptText, &e, &error)) << error;
  return e;
}
const char* const kFinish = "0 touch 500 100\n0 tilt -0.1\n";
// Same throttle as kFinish without the lean, which is enough to crash the bike on world 1 level 1.
const char* const kCrash = "0 touch 500 100\n0 tilt 0\n";
// Multiplayer races ignore touches in their first half second.
const char* const kFinishMulti = "40 touch 500 100\n0 tilt -0.1\n";
// At 60 frames a second, frame 40 is about 0.67 s into the race, just past the time in which
// touches are ignored. The tilt can start at frame 0.
const char* const kCrashMulti = "40 touch 500 100\n0 tilt 0\n";

// A daily screen with fixed answers. It gives 2 stars for any time, while the level's own star
// times would give 3 for the 8 s run, so a 2 in the report can only have come from here.
class DailyTrack : public GameFlowProtocol {
 public:
  int getLevelNumber() override { return 4; }
  int getStarsByFinishedWithTime(float time) override {
    askedTime = time;
    return 2;
  }
  float getTimeForOneStar() override { return 30; }
  float getTimeForTwoStars() override { return 20; }
  float getTimeForThreeStars() override { return 5; }
  void retry() override { ++retries; }
  void menu() override {}
  void next() override {}
  // Starts at -1, which no race time can equal, so a value near the race time proves that the
  // screen was asked.
  float askedTime = -1;
  int retries = 0;
};

// Stands in for a tournament. It keeps a share of the recording, so the test can look at it after
// the race has let go of its mediator.
class Mediator : public RaceProtocol {
 public:
  void raceFinishedWithTime(std::shared_ptr<DadosCorrida> race, float time) override {
    received = std::move(race);
    receivedTime = time;
    ++calls;
  }
  std::shared_ptr<DadosCorrida> received;
  float receivedTime = 0;
  int calls = 0;
};

class RaceFlowTest : public ::testing::Test, protected test::AppRaceProgress {
 protected:
  // Must stay above raceSession, which uses its services from construction to destruction.
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};

  RaceFlowTest() {
    // Clears what an earlier test left in the static session before this test's services are
    // filled in.
    GameLogic::session().startAfresh();
    AppDelegate::sharedInstance().setFestOpen(false);
    auto& s = raceServices.calls;
    // Comes before the two assignments, so that the counting saveRecords and the fixed percentile
    // are the ones in force.
    answerFrom(s);
    s.saveRecords = [this] { ++saves; };
    s.percentile = [] { return 99; };
  }
  // The wait happens while the fixture's members are still alive, since queued popups may call the
  // lambdas that captured this. Only then is the session cleared for the next test.
  ~RaceFlowTest() override {
    // End popups still waiting on the main queue run against this test's services.
    race.waitOnMainQueue(1.0);
    GameLogic::session().startAfresh();
  }

  // Turns a built-in level into user level data, so user, daily and replay tests run on ground
  // that the scripts are known to finish or crash on.
  std::shared_ptr<LevelData> worldOneLevelOneData() {
    // The level builder fills plain arrays and is told no size, so both have the largest size a
    // level may use. Only the first n planks go into the result; the render planks are dropped.
    std::vector<Tabua> planks(kMaxPlanks), render(kMaxPlanks);
    std::int32_t n = 0, nr = 0;
    float fx = 0, fy = 0;
    iniciaTabuasDaFase(planks.data(), &n, render.data(), &nr, &fx, &fy, 1, 1);
    // The bike starts half a unit to the right of the first plank's left end. The star times 20,
    // 14 and 10 leave the 8 s script well inside three stars.
    return std::make_shared<LevelData>(planks.data(), n, Ponto{planks[0].x1 + 0.5f, planks[0].y1}, Ponto{fx, fy}, 0,
                                       20, 14, 10);
  }

  int saves = 0;
  HeadlessRaceFlow race;
};

TEST_F(RaceFlowTest, BuiltInLevelFinishWritesProgressBestRaceAndSaveFileAndShowsPopups) {
  GameLogic::carregaFase(1, 1);
  const RaceState& s = GameLogic::race();
  EXPECT_EQ(s.gameState, kGameStateReady);
  EXPECT_FLOAT_EQ(s.starTime1, 21.4f);
  EXPECT_FLOAT_EQ(s.starTime3, 10.7f);
  EXPECT_EQ(records->vezesJogadasFase(1, 1), 1);
  EXPECT_TRUE(records->isUnlockedFase(2, 1));  // starting a level opens the next one
  // -1 means that no best time is known, so this first race has no ghost of the player's own.
  EXPECT_EQ(s.bestTime, -1);

  const auto ends = race.run(script(kFinish), 3000);
  // A finished level stays on its end panel, so the run yields one end without a limit being
  // passed.
  ASSERT_EQ(ends.size(), 1u);
  const RaceEndReport& end = ends[0];
  EXPECT_EQ(end.end, "single-player");
  EXPECT_EQ(end.stars, 3);
  EXPECT_EQ(records->nEstrelasFase(1, 1), 3);
  EXPECT_NEAR(records->melhorTempoFase(1, 1), s.raceTime, 1e-4);
  // The whole finish is written with a single save, although stars, best time and best race all
  // change.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(s.gameState, kGameStateFinished);
  EXPECT_EQ(end.popups, (std::vector<std::string>{"interstitial EndGame", "cleared level offers"}));

  // The same level again: nothing loaded, no play counted, and the best race is now its ghost.
  GameLogic::carregaFase(1, 1);
  EXPECT_EQ(records->vezesJogadasFase(1, 1), 1);
  // The finish above stored its recording as best race, and loading the level again brings it back
  // along with its time.
  ASSERT_TRUE(s.corridaMinhaBest);
  EXPECT_NEAR(s.bestTime, s.corridaMinhaBest->tempo(), 1e-4);
}

TEST_F(RaceFlowTest, AWheelShownAtTheRaceEndTakesThePlaceOfTheGiftCardInterstitialAndLevelOffers) {
  auto& s = raceServices.calls;
  std::vector<std::pair<int, int>> asked;
  int giftCards = 0;
  // Returning true tells the race end that the wheel was shown, which is what holds back the other
  // popups.
  s.showBonusRound = [&](int level, int world) {
    asked.emplace_back(level, world);
    return true;
  };
  // Counts the call and would also claim that a card was shown, so a gift card asked for by
  // mistake shows up both in the counter and in the popup list.
  s.produceGiftCard = [&](int, int) { return ++giftCards > 0; };
  GameLogic::carregaFase(1, 1);
  const auto ends = race.run(script(kFinish), 3000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(ends[0].popups, (std::vector<std::string>{"bonus round"}));
  EXPECT_EQ(giftCards, 0);
  // The level still counts as cleared for the shop's offers of later levels.
  EXPECT_NE(std::find(ends[0].recordsWritten.begin(), ends[0].recordsWritten.end(), "shop cleared level"),
            ends[0].recordsWritten.end());
}

TEST_F(RaceFlowTest, EndPopupsFollowTheRatingQuestion) {
  GameLogic::carregaFase(1, 1);
  // Set after the load and before the finish, because the flag is looked at when the race ends.
  records->setShouldAskRating(true);
  const auto ends = race.run(script(kFinish), 3000);
  ASSERT_EQ(ends.size(), 1u);
  // Fewer than seven plays: no rating popup, and nothing else either.
  EXPECT_TRUE(ends[0].popups.empty());
  // The plays are added to level 3 while level 1 is raced, so the question depends on plays over
  // all levels: one from the load plus these seven passes the limit.
  for (int i = 0; i < 7; ++i) records->jogouFase(3, 1);
  GameLogic::recarregaFase();
  const auto second = race.run(script(kFinish), 3000);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].popups, (std::vector<std::string>{"popUpRating"}));
}

TEST_F(RaceFlowTest, BuiltInLevelCrashRestartsAtOnceAndCountsTheAttempt) {
  GameLogic::carregaFase(1, 1);
  // Stops after the first end. The level restarts by itself after a crash, and the same script
  // would only crash it again.
  const auto ends = race.run(script(kCrash), 3000, 1.0 / 60.0, 1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, "single-player failed");
  EXPECT_EQ(ends[0].levelCleard, "Try again...");
  const RaceState& s = GameLogic::race();
  EXPECT_EQ(s.gameState, kGameStateReady);
  // The failed attempt is counted in the race state, which survives the restart, and not in the
  // records.
  EXPECT_EQ(s.attemptsOnLevel, 1);
  EXPECT_EQ(records->vezesJogadasFase(1, 1), 1);  // the restart loads nothing
  EXPECT_EQ(records->nEstrelasFase(1, 1), 0);
  EXPECT_EQ(saves, 0);
}

// However long the menus or the end panel kept the race from drawing, the first frame after a
// level start is a whole first frame, as on the race's first start.
TEST_F(RaceFlowTest, FirstFrameAfterAnyLevelStartIsOneSixtieth) {
  for (const bool retry : {false, true}) {
    SCOPED_TRACE(retry ? "retry" : "level list");
    GameLogic::carregaFase(1, 1);
    GameLogic::touchesBeganAt(500, 100);
    // One ordinary frame first, so that the race has a last frame time from which the pause below
    // could be measured.
    race.clock()->advance(1.0 / 60);
    GameLogic::runPhysics(1.0 / 60);
    // Thirty seconds pass without a frame, as behind a menu. If the new start kept the old frame
    // time, the next step would take in this pause.
    race.clock()->advance(30);
    if (retry) {
      GameLogic::recarregaFase();
    } else {
      GameLogic::carregaFase(2, 1);
    }
    GameLogic::touchesBeganAt(500, 100);
    GameLogic::runPhysics(1.0 / 60);
    // Exactly one step of 1/60 s is expected. A larger value would mean that part of the pause had
    // leaked into the race time and so into the player's result.
    EXPECT_FLOAT_EQ(GameLogic::race().raceTime, 1.0f / 60);
    // Lifts the finger, so the next round of the loop begins without a throttle held from this
    // one.
    GameLogic::touchesEnded();
  }
}

TEST_F(RaceFlowTest, SpecialPackTrackUsesItsOwnStarTimesAndRegularBestRaces) {
  auto data = SpecialPackLoader::loadTrackForWorld(15, 1);
  ASSERT_TRUE(data);
  // Mind the order: the pack loader takes the world first and then the level, while carregaFase
  // takes the level first. Both calls mean level 1 of world 15.
  GameLogic::carregaFase(1, 15, data);
  const RaceState& s = GameLogic::race();
  EXPECT_FALSE(s.isCustomLevel);
  EXPECT_FLOAT_EQ(s.starTime1, data->oneStarTime());
  EXPECT_FLOAT_EQ(s.starTime3, data->threeStarTime());
  ASSERT_TRUE(s.bestRaceMediator);
  const auto ends = race.run(script(kFinish), 6000, 1.0 / 60.0, 1);
  ASSERT_EQ(ends.size(), 1u);
  // The script was made for world 1 level 1, so on this track a finish and a crash are both
  // accepted. What matters is that the race ends as single-player and not as a user level.
  EXPECT_TRUE(ends[0].end == "single-player" || ends[0].end == "single-player failed") << ends[0].end;
}

TEST_F(RaceFlowTest, UserLevelFromFileSavesFirstFinishAndNotASlowerOne) {
  auto original = worldOneLevelOneData();
  original->setLevelId("meu-nivel");
  const auto bytes = LevelExporter::dataFromLevel(*original);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened for reading below.
  std::ofstream(dir / "nivel.lvl", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
  std::ifstream in(dir / "nivel.lvl", std::ios::binary);
  const std::vector<std::uint8_t> bytesRead((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto imported = LevelImporter::levelFromData(bytesRead);
  ASSERT_TRUE(imported);
  std::shared_ptr<LevelData> raceLevel = *imported;
  // The id is set again on the imported level, because the statistics further down are looked up
  // under exactly this name.
  raceLevel->setLevelId("meu-nivel");

  GameLogic::carregaFaseCustom(raceLevel);
  EXPECT_TRUE(GameLogic::race().isCustomLevel);
  // A user level has no place in a world, so its level number is 0 and its results go to the
  // tracks manager under the level id.
  EXPECT_EQ(GameLogic::race().level, 0);
  auto ends = race.run(script(kFinish), 3000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, "user level");
  EXPECT_EQ(ends[0].stars, 3);
  const auto stats = tracks.getPlayerStatsWithLevelId("meu-nivel");
  EXPECT_EQ(stats.stars, 3);
  EXPECT_NEAR(stats.bestTime, GameLogic::race().raceTime, 1e-4);
  EXPECT_NE(std::find(ends[0].recordsWritten.begin(), ends[0].recordsWritten.end(), "best race"),
            ends[0].recordsWritten.end());

  // A stored best that this race cannot beat, with as many stars: nothing is written.
  tracks.savePlayerStatsWithLevelId("meu-nivel", 3, 1.0f);
  GameLogic::carregaFaseCustom(raceLevel);
  ends = race.run(script(kFinish), 3000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].recordsWritten.empty());
  EXPECT_FLOAT_EQ(tracks.getPlayerStatsWithLevelId("meu-nivel").bestTime, 1.0f);
}

TEST_F(RaceFlowTest, DailyTrackAsksItsScreenForStarsAndRetriesThroughIt) {
  auto data = worldOneLevelOneData();
  data->setLevelId("daily-4");
  auto daily = std::make_shared<DailyTrack>();
  GameLogic::carregaFaseWithData(data, daily);
  // The 4 comes from the screen's getLevelNumber, since the level data itself carries only an id.
  EXPECT_EQ(GameLogic::getCurrentLevelDescription(), "Daily World - Lv. 4");
  auto ends = race.run(script(kFinish), 3000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, "daily track");
  EXPECT_EQ(ends[0].stars, 2);
  EXPECT_NEAR(daily->askedTime, GameLogic::race().raceTime, 1e-5);
  EXPECT_EQ(tracks.getPlayerStatsWithLevelId("daily-4").stars, 0);  // the screen stores its own stars

  GameLogic::carregaFaseWithData(data, daily);
  ends = race.run(script(kCrash), 3000, 1.0 / 60.0, 1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, "daily track");
  // A crash is reported with -1 stars, which keeps it apart from a finish that earned 0. The
  // restart goes through the screen's retry instead of the built-in one.
  EXPECT_EQ(ends[0].stars, -1);
  EXPECT_EQ(daily->retries, 1);
}

TEST_F(RaceFlowTest, MultiplayerTurnOfThreeCrashesKeepsTheLongestAndLoses) {
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  // The opponent finished in 9.0 s, and the player comes in with 2 wins and 3 losses.
  GameLogic::carregaMultiplayerFase(1, 1, true, frames.data(), 9.0f, "eu", "ela", 0, "", "", 2, 3, "", "oi");
  const RaceState& s = GameLogic::race();
  EXPECT_EQ(s.maxAttempts, 3);
  EXPECT_FALSE(records->isUnlockedFase(2, 1));  // a turn unlocks nothing
  EXPECT_EQ(records->vezesJogadasFase(1, 1), 0);
  const auto ends = race.run(script(kCrashMulti), 6000);
  // One end is reported for each attempt. Only the third closes the turn and carries a result
  // code; the first two lead straight to the next try.
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(ends[0].end, "multiplayer attempt");
  EXPECT_EQ(ends[1].end, "multiplayer attempt");
  EXPECT_EQ(ends[2].end, "multiplayer");
  EXPECT_EQ(ends[2].resultCode, 2);
  EXPECT_EQ(ends[2].multiplayerClearedText, "You lose!");
  // A failed attempt is stored as its time with a minus sign, so one number tells both how long it
  // lasted and that it never reached the finish.
  EXPECT_LT(s.bestTime, 0);
  EXPECT_EQ(s.myLosses, 4);
  ASSERT_EQ(flow.turnsFinished().size(), 1u);
  EXPECT_FLOAT_EQ(flow.turnsFinished()[0].bestTime, s.bestTime);
  // The flow gets just the frames that the time accounts for and not the whole buffer.
  // frameVectorSize is given the negative time here, so it has to cope with the sign.
  EXPECT_EQ(static_cast<int>(flow.turnsFinished()[0].frames.size()), GameLogic::frameVectorSize(s.bestTime));
  ASSERT_TRUE(s.corridaMinhaBest);
  EXPECT_FLOAT_EQ(s.corridaMinhaBest->tempo(), s.bestTime);
}

TEST_F(RaceFlowTest, MultiplayerFinishEndsTheTurnAndIsWatchedAfterwards) {
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  GameLogic::carregaMultiplayerFase(1, 1, true, frames.data(), 20.0f, "eu", "ela", 0, "", "", 0, 0, "", "");
  const auto ends = race.run(script(kFinishMulti), 6000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].resultCode, 1);
  EXPECT_EQ(ends[0].multiplayerClearedText, "You win!");
  // Copied now, because loading the watched race below replaces the contents of the race state.
  const float mine = GameLogic::race().bestTime;
  EXPECT_GT(mine, 0);
  EXPECT_NEAR(records->melhorTempoFase(1, 1), mine, 1e-4);
  const std::vector<MotoFantasma> myRecording = flow.turnsFinished().at(0).frames;

  // The turn's recording is shorter than the buffer the loader expects, so it is copied to the
  // front of a full-sized one; the blank rest lies beyond the recorded time.
  std::vector<MotoFantasma> myFrames(kMaxGhostFrames);
  std::copy(myRecording.begin(), myRecording.end(), myFrames.begin());
  GameLogic::carregaWatchMultiplayerFase(1, 1, myFrames.data(), frames.data(), mine, 20.0f, "eu", "ela", 0, 0, "",
                                         "", 1, 0, "", "");
  EXPECT_TRUE(GameLogic::race().isWatching);
  const auto seen = race.run(script(kFinishMulti), 6000);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].end, "multiplayer watched");
  EXPECT_EQ(seen[0].resultCode, 1);
  EXPECT_EQ(GameLogic::race().myWins, 1);  // watching counts nothing
  // Watching ends by telling the flow that the race was shown, instead of adding a second finished
  // turn.
  EXPECT_EQ(flow.racesShown(), 1);
}

TEST_F(RaceFlowTest, FriendReplayEndsWhenTheFriendsRaceIsOver) {
  // The friend's bike stands at the start for the whole recording: the replay moves the watched
  // bike onto it every frame.
  const auto raceLevel = worldOneLevelOneData();
  const Ponto startPoint = raceLevel->initialPosition();
  // Each frame holds the same place, 0.42 above the start point. The bike therefore never reaches
  // the finish or a crash, and only the friend's time can end the replay.
  std::vector<MotoFantasma> frames(kMaxGhostFrames, MotoFantasma{Ponto{startPoint.x, startPoint.y + 0.42f}, 0});
  GameLogic::carregaWatchSingleplayerFase(1, 1, frames.data(), 3.0f, "amiga", 0, "");
  EXPECT_FALSE(GameLogic::race().isMultiplayer);
  const auto ends = race.run(script(kFinishMulti), 6000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, "replay watched");
  // The friend's time was 3.0 s, and the race runs until its own clock has reached it.
  EXPECT_GE(GameLogic::race().raceTime, 3.0f);
  EXPECT_EQ(saves, 0);
}

TEST_F(RaceFlowTest, TournamentRaceHandsTheBestAttemptToItsMediator) {
  auto mediator = std::make_shared<Mediator>();
  // No opponents are given and no list of their races, so the race has to work without any ghost.
  GameLogic::loadGame(1, 1, std::make_shared<BikeInfoFactory>(), nullptr, nullptr, {}, mediator);
  const RaceState& s = GameLogic::race();
  EXPECT_FALSE(s.hasOpponentGhosts);
  ASSERT_EQ(s.corridasAdversarios.size(), 1u);  // never empty
  EXPECT_EQ(s.maxAttempts, 1);
  const auto ends = race.run(script(kFinishMulti), 6000);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, "tournament");
  EXPECT_EQ(mediator->calls, 1);
  EXPECT_GT(mediator->receivedTime, 0);
  ASSERT_TRUE(mediator->received);
  // The recording is cut to the length of the race, as for a multiplayer turn, so the number of
  // frames follows from the race time.
  EXPECT_EQ(mediator->received->nbFrames(), GameLogic::frameVectorSize(s.raceTime));
  // The race drops its mediator once it has delivered, so the same result is not handed over
  // twice.
  EXPECT_FALSE(s.raceDelegate);
}

TEST_F(RaceFlowTest, MultiplayerResultRules) {
  // Pairs one ending with the opponent's, followed by the code, the panel text and the time kept.
  // A negative opponent time or kept time means a failed race; the code -1 means that there is no
  // opponent to compare with yet.
  struct Case {
    float raceTime;
    int state;
    bool opponentRace;
    float opponentTime;
    int code;
    const char* text;
    float stored;
  };
  const Case cases[] = {
      {0.0001f, kGameStatePlaying, true, 5.0f, 1, "You win!", 0.001f},  // a time below 0.001 is 0.001
      {5.0f, kGameStatePlaying, true, 5.0f, 1, "You win!", 5.0f},       // an equal time wins
      {6.0f, kGameStatePlaying, true, 5.0f, 2, "You lose!", 6.0f},
      {4.0f, kGameStateFailed, true, -3.0f, 0, "It is a tie!", -4.0f},  // both failed
      {7.0f, kGameStatePlaying, true, -3.0f, 1, "You win!", 7.0f},
      {4.0f, kGameStateFailed, false, 0, -1, "Race sent", -4.0f},
  };
  for (const Case& c : cases) {
    std::vector<MotoFantasma> frames(kMaxGhostFrames);
    GameLogic::carregaMultiplayerFase(1, 1, c.opponentRace, frames.data(), c.opponentTime, "eu", "ela", 0, "", "", 0,
                                      0, "", "");
    // Taken after the load, so the values written below replace what the load has set. Ending the
    // race directly makes exact times such as a tie at 5.0 s possible.
    RaceState& s = GameLogic::race();
    s.maxAttempts = 1;
    s.raceTime = c.raceTime;
    s.gameState = c.state;
    GameLogic::fimDaFase();
    // Take the both-failed row: 4 s lasted longer than the opponent's 3 s, yet neither finished,
    // so the code is 0 and the stored time is -4.
    EXPECT_EQ(GameLogic::endReport().resultCode, c.code) << c.raceTime;
    EXPECT_EQ(GameLogic::endReport().multiplayerClearedText, c.text) << c.raceTime;
    EXPECT_FLOAT_EQ(s.bestTime, c.stored) << c.raceTime;
  }
}

TEST_F(RaceFlowTest, OpeningZoomFormula) {
  EXPECT_FLOAT_EQ(GameLogic::initialZoom(1.4f), 1.0f);
  // The zoom does not grow in a straight line: from 2 to 3 it rises by about 0.438, from 3 to 10
  // by about 0.513 per unit. Several points are therefore needed to pin the formula.
  EXPECT_NEAR(GameLogic::initialZoom(2), 1.1226, 1e-4);
  EXPECT_NEAR(GameLogic::initialZoom(3), 1.5608, 1e-4);
  EXPECT_NEAR(GameLogic::initialZoom(10), 5.1546, 1e-4);
}

TEST_F(RaceFlowTest, LastLevelUnlocksNothing) {
  // Level 8 is the last of its world. Starting it does not open the first level of the next world,
  // whereas starting level 3 opens level 4 of the same world.
  GameLogic::carregaFase(8, 2);
  EXPECT_FALSE(records->isUnlockedFase(1, 3));
  GameLogic::carregaFase(3, 2);
  EXPECT_TRUE(records->isUnlockedFase(4, 2));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST_F(RaceFlowTest, ThreeStarFinishCountsANearlyCompleteTurnAsAFlip) {
  struct Case {
    float rotation;
    float raceTime;
    int backFlips;
    int frontFlips;
  };
  // World 1 level 1: three stars below 10.7 s, two below 15.0 s.
  const Case cases[] = {{5.7f, 8.0f, 1, 0}, {-5.7f, 8.0f, 0, 1}, {5.6f, 8.0f, 0, 0}, {5.7f, 12.0f, 0, 0}};
  for (const Case& c : cases) {
    GameLogic::carregaFase(1, 1);
    RaceState& s = GameLogic::race();
    s.gameState = kGameStatePlaying;
    s.raceTime = c.raceTime;
    // Written after the load, which starts a new race, and read by fimDaFase when it decides
    // whether the unfinished turn still counts.
    s.accumulatedRotation = c.rotation;
    GameLogic::fimDaFase();
    EXPECT_EQ(s.backFlips, c.backFlips) << c.rotation << " " << c.raceTime;
    EXPECT_EQ(s.frontFlips, c.frontFlips) << c.rotation << " " << c.raceTime;
  }
}

TEST_F(RaceFlowTest, WatchedTurnReplaysOnlyTheFramesPresent) {
  // A recording that claims 30 s but holds two frames: the replay rests on the last one.
  std::vector<MotoFantasma> two(2);
  two[1].position = {1, 0};
  // The claimed time asks for far more frames than the two given, so a replay that trusted the
  // time alone would read past the end of the recording.
  auto myRecording = std::make_shared<DadosCorrida>(two, 30.0f, 0);
  GameLogic::carregaFase(1, 1);
  RaceState& s = GameLogic::race();
  GameLogic::setCorridaMinha(myRecording);
  s.bestTime = 30.0f;
  const auto p = GameLogic::getAchievementsFromMultiplayerReplayWithResult(1);
  ASSERT_TRUE(p);
  // The bike moves once and never turns, so the replay yields a result object in which the back
  // flip achievement is not met.
  EXPECT_FALSE(p->getAchievementResult("kAchiv15BackFlip4thJuly"));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST_F(RaceFlowTest, EarlyCrashInTheFirstWorldAsksForHelp) {
  struct Case {
    int level;
    float x;
    bool multiplayer;
    int asks;
  };
  // On level 1 a crash asks for help even at x 30. On level 2 it does so only before x 4: 3.9 asks
  // and 4.0 does not. Level 3 and multiplayer races do not ask, however early the crash.
  const Case cases[] = {{1, 30.0f, false, 1}, {2, 3.9f, false, 1}, {2, 4.0f, false, 0}, {1, 1.0f, true, 0},
                        {3, 1.0f, false, 0}};
  for (const Case& c : cases) {
    // A new screen for each case, so its count of help requests starts from zero.
    WorldViewController screen;
    GameLogic::session().startAfresh();
    // Fetched after the fresh start, so the fields set below belong to the race that gameOver will
    // end.
    RaceState& s = GameLogic::race();
    GameLogic::setControladorMundo(&screen);
    s.world = 1;
    s.level = c.level;
    s.isMultiplayer = c.multiplayer;
    s.moto.chassis().x = c.x;
    GameLogic::gameOver(3.0f);
    EXPECT_EQ(screen.helpRequests(), c.asks) << c.level << " " << c.x;
    EXPECT_EQ(s.gameState, kGameStateFailed);
    // The screen is destroyed at the end of this round, while the session lives on, so the pointer
    // is taken back first.
    GameLogic::setControladorMundo(nullptr);
  }
}

}  // namespace
}  // namespace velkor
