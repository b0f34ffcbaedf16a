/*
 * Races the same scripted input over built-in levels twice, once with the plank grids and once
 * testing every plank, and demands identical bikes in every frame. builtIn makes the level,
 * runLevel plays it and collects the bikes, and the test compares the two recordings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "race/levels/BuiltInLevels.hpp"

namespace velkor {
namespace {

RaceLevel builtIn(int world, int level) {
  RaceLevel n;
  std::vector<Tabua> t(kMaxPlanks), r(kMaxPlanks);
  std::int32_t nt = 0, nr = 0;
  float fx = 0, fy = 0;
  iniciaTabuasDaFase(t.data(), &nt, r.data(), &nr, &fx, &fy, level, world);
  // The arrays have room for kMaxPlanks, but only the first nt entries belong to the level.
  n.tabuas.assign(t.begin(), t.begin() + nt);
  n.startPoint = {t[0].x1 + 0.5f, t[0].y1};
  n.finishPoint = {fx, fy};
  return n;
}

// Every frame's bike, byte for byte.
std::vector<Moto> runLevel(const RaceLevel& raceLevel, int bike, bool useGrids) {
  HeadlessRace headless;
  headless.startRace(raceLevel, 1, 1, bike, 568, 320);
  // After the level start, which starts the record afresh.
  headless.session().setUsePlankGrids(useGrids);
  // The first number is the frame. Touches at 500 are in the right half of the 568 wide view and
  // the one at 20 in the left; after the release at frame 400 the bike rolls on without a touch.
  const std::vector<ScriptedInput> script{
      {0, ScriptedInput::Kind::Touch, 500, 10, 0}, {100, ScriptedInput::Kind::Tilt, 0, 0, 0.4f},
      {160, ScriptedInput::Kind::Move, 20, 10, 0}, {190, ScriptedInput::Kind::Move, 500, 10, 0},
      {250, ScriptedInput::Kind::Tilt, 0, 0, -0.3f}, {400, ScriptedInput::Kind::End, 0, 0, 0}};
  std::vector<Moto> frames;
  for (std::int64_t k = 0; k < 900; ++k) {
    const auto r = headless.runFrame(k, 1.0 / 60, script);
    // Stored before the outcome is looked at, so the frame that ends the race is compared too.
    frames.push_back(headless.race().moto);
    if (r != HeadlessRace::FrameOutcome::Running) break;
  }
  return frames;
}

TEST(PlankGridEquivalenceTest, GridsGiveTheSameRaceAsTestingEveryPlank) {
  struct Case {
    int world, level, bike;
  } cases[] = {{1, 1, 0}, {2, 1, 0}, {2, 1, 14}, {2, 1, 2}, {1, 1, 19}, {2, 1, 15}};
  for (const Case& c : cases) {
    const RaceLevel raceLevel = builtIn(c.world, c.level);
    const auto withGrids = runLevel(raceLevel, c.bike, true);
    const auto withoutGrids = runLevel(raceLevel, c.bike, false);
    // A race that ends on a different frame fails here, and equal lengths keep the index below
    // valid for both recordings.
    ASSERT_EQ(withGrids.size(), withoutGrids.size()) << c.world << " " << c.bike;
    for (std::size_t k = 0; k < withGrids.size(); ++k) {
      ASSERT_EQ(std::memcmp(&withGrids[k], &withoutGrids[k], sizeof(Moto)), 0) << c.world << " " << c.bike << " frame " << k;
    }
  }
}

}  // namespace
}  // namespace velkor
