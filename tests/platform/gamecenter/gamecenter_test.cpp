/*
 * Checks sign-in, reporting and persistence of GameCenter against a property list in a temporary
 * directory. State passes from one object to the next through the file path they share, so a
 * restart is played by opening a second object on the same path. Errors come back through
 * callbacks that have already run when the call returns, which lets the assertions follow
 * directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/gamecenter/GameCenter.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

TEST(GameCenter, ReportsNeedASignedInPlayer) {
  test::TempDir dir;
  GameCenter gc(dir / "gc" / "gamecenter.plist");
  std::optional<Error> error;
  gc.reportScore(10, "grp.velkor.totalstars", [&](const auto& e) { error = e; });
  ASSERT_TRUE(error);
  EXPECT_NE(error->describe().find("not signed in"), std::string::npos);

  gc.setAvailable(false);
  gc.authenticate([&](const auto& e) { error = e; });
  EXPECT_TRUE(error);
  EXPECT_FALSE(gc.localPlayer().authenticated);
  gc.setAvailable(true);
  // The error variable still holds the refusal from the unavailable attempt, so it is empty below
  // only if this callback ran and assigned a success.
  gc.authenticate([&](const auto& e) { error = e; });
  EXPECT_FALSE(error);
  EXPECT_TRUE(gc.localPlayer().authenticated);
  EXPECT_FALSE(gc.localPlayer().playerID.empty());
}

TEST(GameCenter, AchievementsAndScoresSurviveARestart) {
  test::TempDir dir;
  const auto file = dir / "gamecenter.plist";
  std::string player;
  {
    // The inner scope destroys this object before the second one opens the same file.
    GameCenter gc(file);
    gc.authenticate({});
    player = gc.localPlayer().playerID;
    gc.reportAchievement("grp.velkor.win5games", 40);
    gc.reportAchievement("grp.velkor.win5games", 20);  // lower: ignored
    gc.reportAchievement("grp.velkor.creategameFB", 250);  // clamped
    gc.reportScore(30, "grp.velkor.totalstars");
    // 12 after 30 leaves the best at 30 but moves the latest to 12, so the two are kept apart.
    gc.reportScore(12, "grp.velkor.totalstars");
    gc.reportScore(7, "grp.velkor.globalwins");
  }
  GameCenter again(file);
  EXPECT_EQ(again.localPlayer().playerID, player);
  EXPECT_FALSE(again.localPlayer().authenticated) << "each run signs in again";
  EXPECT_DOUBLE_EQ(again.achievementPercent("grp.velkor.win5games"), 40);
  EXPECT_TRUE(again.isAchievementCompleted("grp.velkor.creategameFB"));
  EXPECT_FALSE(again.isAchievementCompleted("grp.velkor.win5games"));
  ASSERT_TRUE(again.score("grp.velkor.totalstars"));
  EXPECT_EQ(again.score("grp.velkor.totalstars")->best, 30);
  EXPECT_EQ(again.score("grp.velkor.totalstars")->latest, 12);
  EXPECT_EQ(again.score("grp.velkor.globalwins")->best, 7);
  EXPECT_FALSE(again.score("grp.velkor.unknown"));
}

TEST(GameCenter, ADamagedFileIsSetAsideAndAFreshOneStarted) {
  test::TempDir dir;
  const auto file = dir / "gamecenter.plist";
  // The temporary stream closes at the end of this statement, so the cut-off markup is on disk
  // before GameCenter reads it.
  std::ofstream(file) << "<plist><dict><key>oops";
  GameCenter gc(file);
  EXPECT_TRUE(gc.achievements().empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "gamecenter.plist.damaged"));
  gc.authenticate({});
  gc.reportAchievement("grp.velkor.backflipandget3stars", 100);
  // A second object reads the file while gc is still alive, so the report must be written without
  // waiting for gc's destructor.
  EXPECT_TRUE(GameCenter(file).isAchievementCompleted("grp.velkor.backflipandget3stars"));
}

}  // namespace
}  // namespace velkor::platform
