/*
 * Builds tracks with iniciaTabuasDaFase and checks the plank list, the render list, their counts
 * and the finish point, which it writes through pointers into a Build. Two tests pin single tracks
 * in detail, and one walks the twelve built-in worlds and their eight levels for the rules they
 * share. The rest cover worlds and levels outside that range, the world query, and builds that
 * follow one another. The global tabuaMode is shared between builds, so a build must not depend on
 * the value it finds there.
 */
#include "race/levels/BuiltInLevels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "race/TrackBuilders.hpp"

namespace velkor {
namespace {

// One level build into lists of full capacity, as the race holds them.
struct Build {
  std::vector<Tabua> planks = std::vector<Tabua>(kMaxPlanks);
  std::vector<Tabua> render = std::vector<Tabua>(kMaxPlanks);
  // The starting values from here on are ones no test expects from a build, so an output left
  // unwritten can be told from one set to 0.
  std::int32_t count = -7;
  std::int32_t renderCount = -7;
  float finishX = -123;
  float finishY = -456;
  int result = -1;

  // Takes the world first, while iniciaTabuasDaFase takes the level before the world. Returning
  // the object lets a test read the result of a temporary Build in one expression.
  Build& run(int world, int level) {
    result = iniciaTabuasDaFase(planks.data(), &count, render.data(), &renderCount, &finishX, &finishY, level, world);
    return *this;
  }
};

// Worlds 11 and 12 are left out because they have no built-in tracks.
const int kBuiltInWorlds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14};

TEST(BuiltInLevels, WorldOneLevelOneIsTheBumpsAndWashboardTrack) {
  Build b;
  b.run(1, 1);
  ASSERT_EQ(b.result, 1);
  EXPECT_EQ(b.count, 73);
  EXPECT_FLOAT_EQ(b.finishX, 39.0f);
  EXPECT_EQ(b.finishY, 0.0f);
  EXPECT_EQ(b.planks[0].x1 + 0.5f, 0.0f);  // bike start (0, 0)
  EXPECT_EQ(b.planks[0].y1, 0.0f);
  const Tabua& last = b.planks[b.count - 1];
  // The last plank starts at the finish and runs on for 10, here from 39 to 49.
  EXPECT_EQ(last.x1, b.finishX);
  EXPECT_FLOAT_EQ(last.x2, 49.0f);
  EXPECT_EQ(last.y2, 0.0f);
  for (int i = 0; i < b.count; ++i) EXPECT_EQ(b.planks[i].mode, 0) << i;
}

TEST(BuiltInLevels, WorldTwoLevelOneHasALoopAndFreeStandingArcs) {
  Build b;
  b.run(2, 1);
  ASSERT_EQ(b.result, 1);
  EXPECT_EQ(b.count, 86);
  int freeStanding = 0;
  for (int i = 0; i < b.count; ++i) freeStanding += b.planks[i].mode == 1;
  EXPECT_EQ(freeStanding, 78);
  // The last 8 of the 86 planks have mode 0, so the 78 counted above are exactly the first 78.
  for (int i = 78; i < 86; ++i) EXPECT_EQ(b.planks[i].mode, 0) << i;
  EXPECT_NEAR(b.finishX, 15.396f, 0.001f);
  EXPECT_NEAR(b.finishY, -0.621f, 0.001f);
  EXPECT_EQ(b.planks[0].x1, -0.5f);
  EXPECT_EQ(b.planks[0].y1, 0.0f);
  const Tabua& last = b.planks[b.count - 1];
  EXPECT_FLOAT_EQ(last.x2 - last.x1, 10.0f);
  EXPECT_EQ(last.y2, last.y1);
}

TEST(BuiltInLevels, EveryLevelKeepsTheConventions) {
  for (int world : kBuiltInWorlds) {
    for (int level = 1; level <= 8; ++level) {
      Build b;
      b.run(world, level);
      SCOPED_TRACE(testing::Message() << "world " << world << " level " << level);
      ASSERT_EQ(b.result, 1);
      ASSERT_GT(b.count, 1);
      // Both counts are asserted before they are used as loop limits over lists of kMaxPlanks
      // entries.
      ASSERT_LT(b.count, kMaxPlanks);
      ASSERT_LT(b.renderCount, kMaxPlanks);
      EXPECT_GE(b.renderCount, b.count);
      const Tabua& last = b.planks[b.count - 1];
      EXPECT_EQ(last.x1, b.finishX);
      EXPECT_EQ(last.y1, b.finishY);
      EXPECT_EQ(last.y2, last.y1);
      EXPECT_NEAR(last.x2 - last.x1, 10.0f, 1e-4f);  // far from the origin x + 10 rounds
      for (int i = 0; i < b.count; ++i) {
        ASSERT_TRUE(std::isfinite(b.planks[i].x1) && std::isfinite(b.planks[i].y1) &&
                    std::isfinite(b.planks[i].x2) && std::isfinite(b.planks[i].y2));
      }
      for (int i = 0; i < b.renderCount; ++i) {
        // No render piece is longer than 0.42, so the final plank of 10 alone takes at least 24
        // pieces. That is why the render count cannot be below the plank count.
        EXPECT_LE(std::hypot(b.render[i].x2 - b.render[i].x1, b.render[i].y2 - b.render[i].y1), 0.42f + 1e-5f);
      }
    }
  }
}

TEST(BuiltInLevels, OnlyBuiltInWorldsBuild) {
  for (int world : {11, 12, 0, 15, 22, -1}) {
    Build b;
    Tabua marker;
    marker.x1 = 42.0f;
    b.render[0] = marker;
    b.run(world, 1);
    EXPECT_EQ(b.result, 0) << world;
    // A refused world sets the plank count to 0 but leaves the render list, its count and the
    // finish as they were.
    EXPECT_EQ(b.count, 0) << world;
    EXPECT_EQ(b.renderCount, -7) << world;
    EXPECT_EQ(b.finishX, -123) << world;
    EXPECT_EQ(b.render[0].x1, 42.0f) << world;
    EXPECT_EQ(tabuaMode, 0);
  }
  for (int world : {13, 14}) EXPECT_EQ(Build().run(world, 1).result, 1);
}

TEST(BuiltInLevels, LevelsOutsideOneToEightBuildNothing) {
  for (int level : {0, 9, -3}) {
    Build b;
    b.run(3, level);
    // The result speaks for the world alone: a level out of range still gives 1, and the zero
    // counts are what show that nothing was built.
    EXPECT_EQ(b.result, 1);
    EXPECT_EQ(b.count, 0);
    EXPECT_EQ(b.renderCount, 0);
    EXPECT_EQ(b.finishX, -123);  // not set
  }
}

TEST(BuiltInLevels, TheWorldQueryFindsFourteenAsTheHighestBuiltInWorld) {
  int highest = 0;
  for (int world = 1; world <= 22; ++world) {
    EXPECT_EQ(existeMundo(world), isBuiltInWorld(world)) << world;
    if (existeMundo(world)) highest = world;
  }
  // A scan that stopped at the first missing world would end at 10, because 11 and 12 lie in
  // between.
  EXPECT_EQ(highest, 14);
  for (int world : {11, 12, 15, 22}) EXPECT_FALSE(existeMundo(world));
}

TEST(BuiltInLevels, ABuildDependsOnlyOnWorldAndLevel) {
  Build first;
  first.run(2, 1);
  Build other;
  other.run(1, 1);
  tabuaMode = 1;  // left over from anything else must not matter
  // Reuses the lists that world 1 filled, so leftovers in them would show up in the comparison.
  other.run(2, 1);
  ASSERT_EQ(first.count, other.count);
  ASSERT_EQ(first.renderCount, other.renderCount);
  // Compares whole planks byte by byte, the mode included, over the built entries only; the counts
  // are asserted equal first so that both lists hold that many.
  EXPECT_EQ(std::memcmp(first.planks.data(), other.planks.data(), sizeof(Tabua) * first.count), 0);
  EXPECT_EQ(std::memcmp(first.render.data(), other.render.data(), sizeof(Tabua) * first.renderCount), 0);
  EXPECT_EQ(first.finishX, other.finishX);
  EXPECT_EQ(first.finishY, other.finishY);
}

}  // namespace
}  // namespace velkor
