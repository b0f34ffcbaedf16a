/*
 * Checks the star times of the built-in levels and how a race time is turned into stars. A table
 * gives three times for a world and level, scaling makes them longer, and estrelasGanhas compares
 * the race time with them. The session version takes the same decision from the times held in its
 * own race state, so those have to be set before it is asked.
 */
#include "race/levels/StarTimes.hpp"

#include "platform/foundation/Clock.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkor {
namespace {

// The product is rounded to the nearest tenth: 25 × 1.07 = 26.75 becomes 26.8, and 14 × 1.07 =
// 14.98 becomes 15.0. The comparison is exact, so the result has to be the same float as the
// written decimal.
TEST(StarTimes, ScalingAddsSevenPercentToOneDecimal) {
  const std::pair<float, float> cases[] = {
      {20, 21.4f}, {14, 15.0f}, {9.8f, 10.5f}, {15, 16.1f}, {25, 26.8f}, {35, 37.5f}, {45, 48.2f}, {10, 10.7f},
  };
  for (const auto& [table, scaled] : cases) EXPECT_EQ(scaleStarTime(table), scaled) << table;
}

TEST(StarTimes, LevelsTakeTheirOwnWorldsBlock) {
  struct Case {
    int world, level;
    float one, two, three;
  };
  const Case cases[] = {
      {1, 1, 21.4f, 15.0f, 10.7f},
      {2, 1, 18.2f, 12.8f, 9.6f},
      {13, 1, 16.6f, 13.5f, 11.2f},
      {14, 8, scaleStarTime(27.5f), scaleStarTime(24), scaleStarTime(20.7f)},
      {10, 3, scaleStarTime(26), scaleStarTime(17), scaleStarTime(14)},
      // Worlds without a block of their own use world 1's.
      {11, 1, 21.4f, 15.0f, 10.7f},
      {0, 7, scaleStarTime(18), scaleStarTime(14), scaleStarTime(9.8f)},
  };
  for (const Case& c : cases) {
    const StarTimes times = scaledBuiltInStarTimes(c.world, c.level);
    EXPECT_EQ(times.oneStar, c.one) << c.world << "/" << c.level;
    EXPECT_EQ(times.twoStars, c.two) << c.world << "/" << c.level;
    EXPECT_EQ(times.threeStars, c.three) << c.world << "/" << c.level;
  }
}

// Worlds 11 and 12 are not in the list because they have no block of their own. Levels outside 1
// to 8 give zeros instead of reading past a block.
TEST(StarTimes, EveryTableEntryIsOrderedAndLevelsOutsideTheTableHaveNone) {
  for (int world : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
    for (int level = 1; level <= 8; ++level) {
      const StarTimes t = builtInStarTimes(world, level);
      EXPECT_GT(t.threeStars, 0.0f);
      EXPECT_GE(t.twoStars, t.threeStars) << world << "/" << level;
      EXPECT_GE(t.oneStar, t.twoStars) << world << "/" << level;
    }
  }
  for (int level : {0, 9, -1}) {
    const StarTimes t = builtInStarTimes(1, level);
    EXPECT_EQ(t.oneStar, 0.0f);
    EXPECT_EQ(t.threeStars, 0.0f);
  }
}

// The race time is rounded to tenths before it is compared, and an equal time earns the star.
// 10.04 counts as 10.0 and keeps three stars, 10.05 counts as 10.1 and gets two. Times that are
// not finite earn nothing.
TEST(StarTimes, StarsAreCountedInTenths) {
  struct Case {
    float raceTime;
    int stars;
  };
  // Star times 20 / 15 / 10 s.
  const Case cases[] = {
      {9.0f, 3},    {10.0f, 3},  {10.04f, 3}, {10.05f, 2}, {15.0f, 2}, {15.04f, 2}, {15.06f, 1},
      {20.0f, 1},   {20.05f, 0}, {500.0f, 0}, {0.0f, 3},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {std::numeric_limits<float>::infinity(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(estrelasGanhas(c.raceTime, 20.0f, 15.0f, 10.0f), c.stars) << c.raceTime;
}

TEST(StarTimes, TheRaceIsJudgedAgainstItsOwnStarTimes) {
  StandaloneRaceHost host;
  platform::ManualClock clock;
  StandaloneRaceServices services;
  FixedRaceDrawingChoices drawing;
  RaceSession session(host, services.services(), drawing, clock);
  RaceState& race = session.race();
  race.starTime1 = 21.4f;
  race.starTime2 = 15.0f;
  race.starTime3 = 10.7f;
  race.raceTime = 15.0f;  // equal to the two-star time, above the three-star time
  EXPECT_EQ(session.estrelasGanhas(), 2);
  // 10.74 is above 10.7 but rounds to it, so the third star is still given.
  race.raceTime = 10.74f;
  EXPECT_EQ(session.estrelasGanhas(), 3);
}

}  // namespace
}  // namespace velkor
