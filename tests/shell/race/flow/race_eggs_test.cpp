// Easter eggs through whole races: which eggs each mode places, catching them, and what a race
// end reports to the hunt (kept in user defaults on disk).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "progress/Achievement.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "shell/AppRaceSession.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/race/AppRaceProgress.hpp"
#include "common/Utils.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEgg.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// A script that cannot be read fails the test with the reader's message, but the test goes on with
// whatever was parsed.
std::vector<ScriptedInput> script(const std::string& text) {
  std::vector<ScriptedInput> e;
  std::string error;
  EXPECT_TRUE(readInputScript(text, &e, &error)) << error;
  return e;
}
const char* const kFinish = "0 touch 500 100\n0 tilt -0.1\n";
// The two multiplayer scripts differ only in tilt: -0.1 brings the bike to the finish, 0 makes it
// crash.
const char* const kFinishMulti = "40 touch 500 100\n0 tilt -0.1\n";
const char* const kCrashMulti = "40 touch 500 100\n0 tilt 0\n";

class RaceEggsTest : public ::testing::Test, protected test::AppRaceProgress {
 protected:
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};

  RaceEggsTest() {
    GameLogic::session().startAfresh();
    AppDelegate::sharedInstance().setFestOpen(false);
    // The egg manager must exist before levelStart is called below, because loading a level asks
    // the services for its eggs.
    openEggs();
    auto& s = raceServices.calls;
    answerFrom(s);
    // The manager is looked up at each call, so after openEggs replaces it the race uses the new
    // one and not a destroyed one.
    s.easterEggs = [this]() -> EasterEggsManager& { return *eggManager; };
    s.saveRecords = [] {};
    // Read at call time as well, so a test steers the next draw just by assigning roll.
    s.percentile = [this] { return roll; };
    s.percentageToShowEggOnMultiplayer = [] { return 30; };
    // One egg where the bike stands at the start of world 1 level 1, one far from the track.
    const Ponto startPoint = levelStart();
    // Eggs 1 and 2 belong to world 1 level 1, egg 3 to world 2 level 1. Egg 1 sits on the bike's
    // starting point, so a race catches it at once, while egg 2 at height 40 stays out of reach.
    eggManager->setValues(PlistValue(PlistValue::Array{
                        PlistValue::Dictionary{{"id", 1}, {"w", 1}, {"l", 1}, {"px", startPoint.x}, {"py", startPoint.y}},
                        PlistValue::Dictionary{{"id", 2}, {"w", 1}, {"l", 1}, {"px", 3.0}, {"py", 40.0}},
                        PlistValue::Dictionary{{"id", 3}, {"w", 2}, {"l", 1}, {"px", 0.0}, {"py", 0.0}}}),
                    "EasterEggs");
  }
  ~RaceEggsTest() override {
    // Runs before any member is destroyed, so the session drops its race while the services and
    // the egg manager are still there.
    GameLogic::session().startAfresh();
  }

  // Also used in mid-test to act as a relaunch: the new defaults read the same file, so only what
  // was synchronized comes back. The old manager goes first because it holds a plain pointer to
  // the defaults being replaced.
  void openEggs() {
    eggManager.reset();
    defaults = std::make_unique<platform::UserDefaults>(dir / "defaults.plist");
    EasterEggsManager::Collaborators c;
    c.defaults = defaults.get();
    c.easterBikeAvailability = [] { return 0; };
    c.pendingEggAchievements = [this] { return std::vector<std::shared_ptr<Achievement>>{achievement}; };
    eggManager = std::make_unique<EasterEggsManager>(c);
  }

  // Loads the level just to read where the bike stands, copies the point, and clears the session
  // so the test begins without a race loaded.
  static Ponto levelStart() {
    GameLogic::carregaFase(1, 1);
    const Ponto p{GameLogic::race().moto.chassis().x, GameLogic::race().moto.chassis().y};
    GameLogic::session().startAfresh();
    return p;
  }

  static std::vector<int> ids(const std::vector<std::shared_ptr<EasterEgg>>& eggs) {
    std::vector<int> out;
    for (const auto& e : eggs) out.push_back(e->eggId());
    return out;
  }

  std::unique_ptr<platform::UserDefaults> defaults;
  std::shared_ptr<Achievement> achievement =
      std::make_shared<Achievement>(false, "kAchivGetEasterEggs", 26, 0, nullptr, "Get %d Eggs");
  std::unique_ptr<EasterEggsManager> eggManager;
  // At or above the 30 percent chance, so multiplayer races have no eggs unless a test lowers it.
  int roll = 99;
  HeadlessRaceFlow race;
};

TEST_F(RaceEggsTest, FinishedSinglePlayerRaceKeepsTheCaughtEggAndSavesIt) {
  GameLogic::carregaFase(1, 1);
  // Egg 3 is left out because it is filed under world 2.
  EXPECT_EQ(ids(GameLogic::race().eggs), (std::vector<int>{1, 2}));
  EXPECT_TRUE(GameLogic::race().collectedEggs.empty());
  const auto ends = race.run(script(kFinish), 3000);
  ASSERT_EQ(ends.size(), 1u);
  ASSERT_EQ(ends[0].end, "single-player");
  // Caught at the start, it stays in the collected list (drawn faded) to the end of the race.
  EXPECT_EQ(ids(GameLogic::race().collectedEggs), std::vector<int>{1});
  EXPECT_EQ(ids(GameLogic::race().eggs), std::vector<int>{2});
  EXPECT_EQ(achievement->getNumber(), 1);

  // Written to disk and opened again, so the two checks below read the stored hunt and not the old
  // manager's memory.
  ASSERT_TRUE(defaults->synchronize());
  openEggs();
  EXPECT_TRUE(eggManager->eggCollectedByEggId(1));
  EXPECT_FALSE(eggManager->eggCollectedByEggId(2));
}

TEST_F(RaceEggsTest, ACollectedEggStartsFadedAndAFailedRaceReportsNothing) {
  eggManager->collectedEgg(eggManager->getAllEggs().front());
  // Collecting the egg by hand may have counted towards the achievement, so the count is cleared
  // before the race.
  achievement->resetGotNumber();
  GameLogic::carregaFase(1, 1);
  EXPECT_EQ(ids(GameLogic::race().eggs), std::vector<int>{2});
  EXPECT_EQ(ids(GameLogic::race().collectedEggs), std::vector<int>{1});

  // The first argument is the level and the second the world: (1, 2) is world 2 level 1, where egg
  // 3 is filed.
  GameLogic::carregaFase(1, 2);
  ASSERT_EQ(ids(GameLogic::race().eggs), std::vector<int>{3});
  RaceState& s = GameLogic::race();
  s.collectedEggs.push_back(s.eggs.front());  // caught, then the rider crashes
  s.eggs.clear();
  // The state is set by hand because no input has started the race, and gameOver is meant to end
  // one in play.
  s.gameState = kGameStatePlaying;
  GameLogic::gameOver(1.0f);
  const auto ends = race.run({}, 200, 1.0 / 60.0, 1);
  ASSERT_EQ(ends.size(), 1u);
  // The catch counted only within the failed attempt; the hunt hears of eggs when a race is
  // finished.
  EXPECT_FALSE(eggManager->eggCollectedByEggId(3));
  EXPECT_EQ(ids(GameLogic::race().eggs), std::vector<int>{3});  // the restart places it again
}

TEST_F(RaceEggsTest, UserLevelsAndTournamentsHaveNoEggs) {
  // An egg filed under world 0 level 0, where a user level's zeroed world and level point: its
  // first start right after a built-in race must not find it either.
  eggManager->setValues(PlistValue(PlistValue::Array{
                      PlistValue::Dictionary{{"id", 1}, {"w", 1}, {"l", 1}, {"px", 3.0}, {"py", 40.0}},
                      PlistValue::Dictionary{{"id", 4}, {"w", 0}, {"l", 0}, {"px", 3.0}, {"py", 40.0}}}),
                  "EasterEggs");
  GameLogic::carregaFase(1, 1);
  // Shows that the built-in level does place eggs, so the empty lists below mean they were cleared
  // and not that there were none to place.
  ASSERT_FALSE(GameLogic::race().eggs.empty());
  std::vector<Tabua> planks(kMaxPlanks), render(kMaxPlanks);
  std::int32_t n = 0, nr = 0;
  float fx = 0, fy = 0;
  // Fills the planks, their count n and the finish point of a built-in level, so the user level
  // below has real ground. Its start is 0.5 past the first plank's x1, at that plank's y1.
  iniciaTabuasDaFase(planks.data(), &n, render.data(), &nr, &fx, &fy, 1, 1);
  GameLogic::carregaFaseCustom(std::make_shared<LevelData>(planks.data(), n, Ponto{planks[0].x1 + 0.5f, planks[0].y1},
                                                           Ponto{fx, fy}, 0, 20, 14, 10));
  EXPECT_TRUE(GameLogic::race().eggs.empty());
  // Reloading goes through a separate call, which must not bring eggs in either.
  GameLogic::recarregaFase();
  EXPECT_TRUE(GameLogic::race().eggs.empty());

  AppDelegate::sharedInstance().setFestOpen(true);
  // A draw of 0 would pass the 30 percent chance, so the missing eggs are due to the tournament
  // and not to luck.
  roll = 0;
  GameLogic::loadGame(1, 1, std::make_shared<BikeInfoFactory>(), nullptr, nullptr, {}, nullptr);
  EXPECT_TRUE(GameLogic::race().eggs.empty());
  EXPECT_TRUE(GameLogic::race().collectedEggs.empty());
  // The application delegate is shared by the whole process, so the flag is put back for whatever
  // runs next.
  AppDelegate::sharedInstance().setFestOpen(false);
}

TEST_F(RaceEggsTest, MultiplayerTurnHasEggsByChanceOnItsFirstAttemptOnly) {
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  // Eggs appear when the draw is below 30: 29 places both of the level's eggs, 30 places none.
  // Cases with and without eggs alternate, so each load must also replace what the one before it
  // left.
  const struct {
    int draw;
    std::size_t eggs;
  } cases[] = {{29, 2}, {30, 0}, {0, 2}, {99, 0}};
  for (const auto& c : cases) {
    roll = c.draw;
    GameLogic::carregaMultiplayerFase(1, 1, true, frames.data(), 9.0f, "eu", "ela", 0, "", "", 0, 0, "", "");
    EXPECT_EQ(GameLogic::race().eggs.size(), c.eggs) << c.draw;
    EXPECT_TRUE(GameLogic::race().collectedEggs.empty()) << c.draw;
  }

  roll = 0;
  GameLogic::carregaMultiplayerFase(1, 1, true, frames.data(), 9.0f, "eu", "ela", 0, "", "", 0, 0, "", "");
  // The final argument stops the run at the first race end, with the second attempt already
  // loaded, so the lists checked below belong to that attempt.
  const auto first = race.run(script(kCrashMulti), 6000, 1.0 / 60.0, 1);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(GameLogic::race().attempt, 2);
  // The second attempt keeps what the first placed and caught, whatever the draw says now.
  EXPECT_EQ(ids(GameLogic::race().eggs), std::vector<int>{2});
  EXPECT_EQ(ids(GameLogic::race().collectedEggs), std::vector<int>{1});
  // Crashes through the attempts that remain. Several ends may be returned, and only the last has
  // to close the turn.
  const auto rest = race.run(script(kCrashMulti), 12000);
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.back().end, "multiplayer");
  EXPECT_EQ(eggManager->bonusEggs(), 0);  // a turn without a finish earns no bonus egg
}

TEST_F(RaceEggsTest, MultiplayerFinishTurnsEachCaughtEggIntoABonusEgg) {
  roll = 0;
  std::vector<MotoFantasma> frames(kMaxGhostFrames);
  GameLogic::carregaMultiplayerFase(1, 1, true, frames.data(), 20.0f, "eu", "ela", 0, "", "", 0, 0, "", "");
  const auto ends = race.run(script(kFinishMulti), 6000);
  ASSERT_EQ(ends.size(), 1u);
  // Egg 1 is caught at the start and egg 2 is out of reach, so one bonus egg is earned although
  // two were placed.
  EXPECT_EQ(eggManager->bonusEggs(), 1);
  EXPECT_FALSE(eggManager->eggCollectedByEggId(1));  // multiplayer eggs are bonus eggs, not the level's
}

}  // namespace
}  // namespace velkor
