#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "race/TrackRenderPasses.hpp"

namespace velkor {
namespace {

Tabua plank(float x1, float y1, float x2, float y2, std::int32_t mode = 0) {
  Tabua t;
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.mode = mode;
  return t;
}

bool finite(const Tabua& t) {
  const float* f = &t.x1;
  for (int i = 0; i < 16; ++i) {
    if (!std::isfinite(f[i])) return false;
  }
  return true;
}

TEST(TrackRenderPassesTest, StraightRunGetsMatchingBandCornersAndRunIndices) {
  std::vector<Tabua> p{plank(0, 0, 1, 0), plank(1, 0, 2, 0), plank(5, 0, 6, 0, 1)};
  renderTabuas(3, p.data());
  // Ground band 0.3 below the line, lip 0.3 × 0.3 × 0.3 / 0.31 above it.
  const float lip = 0.3f * 0.09f / 0.31f;
  EXPECT_NEAR(p[0].startBand1Y, lip, 1e-6);
  EXPECT_EQ(p[0].startBand1X, 0);
  EXPECT_NEAR(p[0].startBand2Y, 2 * lip - 0.3f, 1e-6);
  EXPECT_EQ(p[0].endBand2X, p[1].startBand2X);  // the mitred corner is shared
  EXPECT_EQ(p[0].endBand2Y, p[1].startBand2Y);
  EXPECT_EQ(p[0].runIndex, 0);
  EXPECT_EQ(p[1].runIndex, -1);
  EXPECT_EQ(p[2].runIndex, -1);                   // a run of one
  EXPECT_NEAR(p[2].startBand2Y, -0.2f + 2 * 0.3f * 0.2f * 0.2f / 0.21f, 1e-6);  // free-standing band 0.2
}

TEST(TrackRenderPassesTest, SharpJointCornerIsCutBack) {
  std::vector<Tabua> p{plank(0, 0, 1, 0), plank(1, 0, 0, 0.05f)};  // nearly a full reversal
  renderTabuas(2, p.data());
  const float bx = p[0].endBand2X - p[0].endBand1X;
  const float by = p[0].endBand2Y - p[0].endBand1Y;
  EXPECT_LT(std::hypot(bx, by), 0.5f);
  EXPECT_TRUE(finite(p[0]) && finite(p[1]));
}

TEST(TrackRenderPassesTest, ZeroLengthPlanksGiveNoNaN) {
  std::vector<Tabua> p{plank(0, 0, 1, 0), plank(1, 0, 1, 0), plank(1, 0, 2, 0.5f), plank(2, 0.5f, 2, 0.5f)};
  renderTabuas(4, p.data());
  renderSolo(4, p.data());
  for (const Tabua& t : p) EXPECT_TRUE(finite(t));
}

TEST(TrackRenderPassesTest, GroundReachesTheHighestReturningPlankBelow) {
  std::vector<Tabua> p{
      plank(0, 0, 2, 0),           // ground plank
      plank(3, -1, -1, -1, 1),     // returning plank below it (a loop's lower half)
      plank(3, -3, -1, -3, 1),     // a lower one: not the highest
      plank(1, 0.5f, -1, 0.5f, 1), // above the ground plank: ignored
      plank(10, 0, 12, 0),         // nothing below: down to -40
      plank(20, 0, 22, 0, 1),      // free-standing: no ground
  };
  p[5].groundLeftY = 7;
  renderSolo(6, p.data());
  EXPECT_EQ(p[0].groundLeftX, 0);
  EXPECT_EQ(p[0].groundLeftY, -1);
  EXPECT_EQ(p[0].groundRightX, 2);
  EXPECT_EQ(p[0].groundRightY, -1);
  EXPECT_EQ(p[4].groundLeftY, -40);
  EXPECT_EQ(p[4].groundRightY, -40);
  EXPECT_EQ(p[5].groundLeftY, 7);
}

TEST(TrackRenderPassesTest, RunLengthFollowsExactJoints) {
  std::vector<Tabua> p{plank(0, 0, 1, 0), plank(1, 0, 2, 0), plank(2.0001f, 0, 3, 0)};
  EXPECT_EQ(runLength(p.data(), 3), 2);
  EXPECT_EQ(runLength(p.data() + 2, 1), 1);
  EXPECT_EQ(runLength(p.data(), 0), 0);
}

}  // namespace
}  // namespace velkor
