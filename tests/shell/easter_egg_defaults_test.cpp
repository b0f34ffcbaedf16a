/*
 * Checks the default egg placements at three points: the table of placements, the levels played
 * through with recorded input, and the shared egg manager after a launch call. The replay test
 * loads the placements into an EasterEggsManager of its own, builds the level each egg sits on,
 * and steps a HeadlessRace with the input script named after that world and level. The input
 * scripts are read from the source tree, so that test depends on where it is run or on
 * VELKOR_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/UserDefaults.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "shell/EasterEggDefaults.hpp"
#include "shell/GameServices.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEgg.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {
namespace {

TEST(EasterEggDefaults, TwentySixPlacementsNumberedInOrderOneALevelWorldNineteenHoldingEight) {
  const auto eggs = EasterEggDefaults::placements();
  ASSERT_EQ(eggs.size(), 26u);
  std::set<std::pair<int, int>> levels;
  int worldNineteen = 0;
  for (std::size_t i = 0; i < eggs.size(); ++i) {
    EXPECT_EQ(eggs[i]["id"].intValue(), static_cast<int>(i));
    // insert() reports false in its second field when the pair is already in the set, so two eggs
    // on the same world and level fail here, with the later egg's index in the message.
    EXPECT_TRUE(levels.insert({eggs[i]["w"].intValue(), eggs[i]["l"].intValue()}).second) << "egg " << i;
    if (eggs[i]["w"].intValue() == 19) ++worldNineteen;
  }
  EXPECT_EQ(worldNineteen, 8);
}

// A file that cannot be opened gives an empty string, not an error, so the caller has to judge the
// text it gets.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The level as a level start gets it: built-in steps with scaled star times, or the pack's data.
RaceLevel designedLevel(int world, int level) {
  // Stays default-built when loading fails. The checks below are EXPECT rather than ASSERT because
  // a fatal assertion needs a function that returns void, so a failed load is recorded and the
  // caller still gets a level.
  RaceLevel out;
  std::string error;
  if (isBuiltInWorld(world)) {
    EXPECT_TRUE(builtInRaceLevel(world, level, &out, &error)) << error;
  } else {
    const auto data = SpecialPackLoader::loadTrackForWorld(world, level);
    EXPECT_TRUE(data);
    if (data) out = raceLevelFromData(*data);
  }
  return out;
}

// Every egg shipped with the game can be caught: the run kept for its level, replayed as the race
// runner plays it, carries the chassis through the egg before the finish.
TEST(EasterEggDefaults, EveryEggIsCaughtByItsLevelsKeptRun) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  EasterEggsManager::Collaborators c;
  c.defaults = &defaults;
  EasterEggsManager eggs(c);
  eggs.setValues(platform::PlistValue(EasterEggDefaults::placements()), "EasterEggs");
  ASSERT_EQ(eggs.getAllEggs().size(), 26u);
  // Without the variable the path starts at the working directory, which then has to be the source
  // root. Scripts are named world-level, so an egg on world 19, level 3 would need 19-3.txt.
  const char* root = std::getenv("VELKOR_SOURCE_DIR");
  const std::filesystem::path runs = std::filesystem::path(root ? root : ".") / "tests" / "data" / "runs";
  for (const auto& egg : eggs.getAllEggs()) {
    const int world = egg->world(), level = egg->level();
    SCOPED_TRACE("egg " + std::to_string(egg->eggId()) + " on " + std::to_string(world) + "-" +
                 std::to_string(level));
    std::vector<ScriptedInput> input;
    std::string error;
    ASSERT_TRUE(readInputScript(readFile(runs / (std::to_string(world) + "-" + std::to_string(level) + ".txt")),
                                &input, &error))
        << error;
    HeadlessRace race;
    race.startRace(designedLevel(world, level), world, level, 0, 568, 320);
    // Set after startRace so that the race holds exactly this egg, whatever the start put there.
    // It is a copy, so the race works on its own object while the loop still compares with the
    // manager's.
    race.race().eggs = {egg->copy()};
    HeadlessRace::FrameOutcome outcome = HeadlessRace::FrameOutcome::Running;
    // The cap of 7200 frames at 1/60 second is 120 seconds of race time. A run that never ends
    // leaves the outcome at Running and fails the check below instead of hanging the test.
    for (std::int64_t f = 0; f < 7200 && outcome == HeadlessRace::FrameOutcome::Running; ++f) {
      outcome = race.runFrame(f, 1.0 / 60, input);
    }
    EXPECT_EQ(outcome, HeadlessRace::FrameOutcome::Finished);
    ASSERT_EQ(race.race().collectedEggs.size(), 1u);
    EXPECT_EQ(race.race().collectedEggs[0]->eggId(), egg->eggId());
  }
}

TEST(EasterEggDefaults, TheDeferredStartHandsThemToTheRunsEggHunt) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  ShopViewController shop;
  GameServices services(shop, false, [&]() -> platform::UserDefaults& { return defaults; });
  services.call(ShellCall::RemoteConfigBindReceivers, false);
  EXPECT_EQ(EasterEggsManager::getInstance().getAllEggs().size(), 26u);
}

}  // namespace
}  // namespace velkor
