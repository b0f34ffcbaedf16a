#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "race/TrackBuilders.hpp"

namespace velkor {
namespace {

float length(const Tabua& t) { return std::hypot(t.x2 - t.x1, t.y2 - t.y1); }
float angle(const Tabua& t) { return std::atan2(t.y2 - t.y1, t.x2 - t.x1); }

class TrackBuildersTest : public ::testing::Test {
 protected:
  void SetUp() override { tabuaMode = 0; }
  void TearDown() override { tabuaMode = 0; }
  std::vector<Tabua> list = std::vector<Tabua>(kMaxPlanks + 1);
  std::int32_t count = 0;
};

TEST_F(TrackBuildersTest, PolylineWritesExactlyNConnectedPlanksWithTheMode) {
  tabuaMode = 1;
  list[3].x1 = 99;  // beyond n: must stay untouched
  const Ponto points[] = {{-0.5f, 0}, {0.1f, 0.7f}, {0.3f, -0.1f}, {0.7f, 0.2f}};
  ASSERT_TRUE(fazTabuas(3, list.data(), points));
  EXPECT_EQ(list[0].x1, -0.5f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(planksConnected(list[i], list[i + 1])) << i;
    EXPECT_EQ(list[i].mode, 1);
  }
  EXPECT_EQ(list[2].x2, ((-0.5f + 0.1f) + 0.3f) + 0.7f);
  EXPECT_EQ(list[3].x1, 99);
}

TEST_F(TrackBuildersTest, AppendTreatsFirstPointAsAbsoluteOnlyOnAnEmptyList) {
  const Ponto first[] = {{2, 1}, {1, 0}};
  ASSERT_TRUE(adicionaTabuas(1, &count, list.data(), first));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list[0].x1, 2);
  const Ponto secondPoints[] = {{0.1f, 0.3f}, {1, 1}, {2, 0}};
  const std::vector<Ponto> copy(std::begin(secondPoints), std::end(secondPoints));
  ASSERT_TRUE(adicionaTabuas(2, &count, list.data(), secondPoints));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list[1].x1, 3 + 0.1f);
  EXPECT_EQ(list[1].y1, 1 + 0.3f);
  EXPECT_TRUE(planksConnected(list[1], list[2]));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(secondPoints[i].x, copy[i].x);
    EXPECT_EQ(secondPoints[i].y, copy[i].y);
  }
}

TEST_F(TrackBuildersTest, FullCircleOfThirtyChordsClosesBothWays) {
  for (const float sign : {1.0f, -1.0f}) {
    count = 0;
    const Ponto base[] = {{0, 0}, {1, 0}};
    adicionaTabuas(1, &count, list.data(), base);
    Tabua ref;
    ref.x2 = 1;
    const float a = sign * 2 * std::numbers::pi_v<float>;
    ASSERT_TRUE(adicionaCirculo(30, &count, list.data(), &ref, sign, a));
    EXPECT_EQ(count, 31);
    EXPECT_EQ(ref.x1, 1);  // the reference now holds absolute points
    EXPECT_EQ(ref.x2, 2);
    for (int i = 1; i <= 30; ++i) EXPECT_NEAR(length(list[i]), 2 * std::numbers::pi / 30, 1e-5) << i;
    EXPECT_NEAR(angle(list[1]), 0, 1e-6);  // first chord along the reference (positive chord)
    EXPECT_GT(sign * angle(list[2]), 0);  // anticlockwise for +, clockwise for -
    EXPECT_NEAR(list[30].x2, 1, 1e-5);
    EXPECT_NEAR(list[30].y2, 0, 1e-5);
  }
}

TEST_F(TrackBuildersTest, EllipseAddsTwentyFivePlanksWithScaledRise) {
  const Ponto base[] = {{0, 0}, {1, 0}};
  adicionaTabuas(1, &count, list.data(), base);
  Tabua ref;
  ref.x2 = 1;
  ASSERT_TRUE(adicionaElipse(&count, list.data(), &ref, 1, std::numbers::pi_v<float>, 2));
  EXPECT_EQ(count, 26);
  // Half a turn of chords π/25 long: the rise is doubled, the run is not.
  double climb = 0;
  double advance = 0;
  for (int k = 0; k < 25; ++k) {
    climb += std::numbers::pi / 25 * std::sin(k * std::numbers::pi / 25);
    advance += std::numbers::pi / 25 * std::cos(k * std::numbers::pi / 25);
  }
  EXPECT_NEAR(list[25].y2, 2 * climb, 1e-5);
  EXPECT_NEAR(list[25].x2, 1 + advance, 1e-5);
}

TEST_F(TrackBuildersTest, QuarterTurnGetsOneFortyFiveDegreeCornerPlank) {
  const Ponto points[] = {{0, 0}, {3, 0}, {0, 3}};
  adicionaTabuas(2, &count, list.data(), points);
  const float alpha = std::numbers::pi_v<float> / 4;
  ASSERT_TRUE(arredondaSequenciaDeTabuas(2, &count, list.data(), 1, alpha));
  ASSERT_EQ(count, 3);
  EXPECT_NEAR(list[0].x2, 2, 1e-6);
  EXPECT_NEAR(list[2].y1, 1, 1e-6);
  EXPECT_NEAR(length(list[1]), std::sqrt(2.0f), 1e-6);
  EXPECT_NEAR(angle(list[1]), alpha, 1e-6);
  EXPECT_TRUE(planksConnected(list[0], list[1]));
  EXPECT_TRUE(planksConnected(list[1], list[2]));
}

TEST_F(TrackBuildersTest, RoundingRespectsLimitAndDirection) {
  // π/8 with radius 1 leaves the last remaining turn at α in float; other values may leave it a
  // hair above and gain one more sliver of a corner.
  const float alpha = std::numbers::pi_v<float> / 8;
  struct Case {
    float turn;
    float radius;
    float maxAngle;
    int planks;
  } cases[] = {
      {3 * alpha, 1, alpha, 4},    // two cut planks and two corner planks
      {-3 * alpha, 1, alpha, 2},   // a crest is left alone by a positive rounding
      {-3 * alpha, -1, -alpha, 4},  // ... and rounded by a negative one
  };
  for (const Case& c : cases) {
    count = 0;
    const Ponto points[] = {{0, 0}, {3, 0}, {3 * std::cos(c.turn), 3 * std::sin(c.turn)}};
    adicionaTabuas(2, &count, list.data(), points);
    arredondaSequenciaDeTabuas(2, &count, list.data(), c.radius, c.maxAngle);
    EXPECT_EQ(count, c.planks) << c.turn;
  }
  // A turn exactly equal to the limit is not rounded.
  count = 0;
  const Ponto points[] = {{0, 0}, {3, 0}, {3 * std::cos(alpha), 3 * std::sin(alpha)}};
  adicionaTabuas(2, &count, list.data(), points);
  const float exact = std::atan2(list[1].y2 - list[1].y1, list[1].x2 - list[1].x1);
  arredondaSequenciaDeTabuas(2, &count, list.data(), 0.5f, exact);
  EXPECT_EQ(count, 2);
}

TEST_F(TrackBuildersTest, RoundingSkipsZeroLengthAndDisconnectedJoints) {
  const Ponto points[] = {{0, 0}, {1, 0}, {0, 0}, {0, 1}};
  adicionaTabuas(3, &count, list.data(), points);
  const Ponto loose[] = {{0.5f, 0}, {0, 1}};
  adicionaTabuas(1, &count, list.data(), loose);
  arredondaSequenciaDeTabuas(4, &count, list.data(), 0.5f, 0.1f);
  EXPECT_EQ(count, 4);
  for (int i = 0; i < count; ++i) EXPECT_FALSE(std::isnan(list[i].x1 + list[i].y1 + list[i].x2 + list[i].y2));
}

TEST_F(TrackBuildersTest, CuttingFollowsTheTextureWrap) {
  const Ponto points[] = {{0, 0}, {0.41f, 0}, {0.43f, 0}};
  adicionaTabuas(2, &count, list.data(), points);
  ASSERT_TRUE(picotaTabuas(&count, list.data()));
  // 0.41 stays whole; 0.43 would pass the wrap at phase 0.41/13 and is cut there first.
  ASSERT_GE(count, 3);
  EXPECT_FLOAT_EQ(length(list[0]), 0.41f);

  count = 0;
  const Ponto straight[] = {{0, 0}, {0.43f, 0}};
  adicionaTabuas(1, &count, list.data(), straight);
  picotaTabuas(&count, list.data());
  ASSERT_EQ(count, 2);
  EXPECT_FLOAT_EQ(length(list[0]), 0.4f);
  EXPECT_NEAR(length(list[1]), 0.03f, 1e-6);

  count = 0;
  const Ponto oneMetre[] = {{0, 0}, {1, 0}, {0.1f, 0}};
  adicionaTabuas(2, &count, list.data(), oneMetre);
  picotaTabuas(&count, list.data());
  ASSERT_EQ(count, 4);
  EXPECT_FLOAT_EQ(length(list[0]), 0.4f);
  EXPECT_FLOAT_EQ(length(list[1]), 0.4f);
  EXPECT_NEAR(length(list[2]), 0.2f, 1e-6);
  EXPECT_EQ(list[0].fase, 0);
  EXPECT_FLOAT_EQ(list[1].fase, 0.4f / 13);
  EXPECT_FLOAT_EQ(list[2].fase, 0.8f / 13);
  EXPECT_FLOAT_EQ(list[3].fase, 1.0f / 13);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(planksConnected(list[i], list[i + 1]));
}

TEST_F(TrackBuildersTest, PhasesStayBelowTheWrapAlongALongRun) {
  std::vector<Ponto> points{{0, 0}};
  for (int i = 0; i < 60; ++i) points.push_back({0.37f + 0.011f * (i % 7), 0.05f * (i % 3)});
  adicionaTabuas(60, &count, list.data(), points.data());
  picotaTabuas(&count, list.data());
  for (int i = 0; i < count; ++i) {
    EXPECT_GE(list[i].fase, 0);
    EXPECT_LT(list[i].fase, 0.1962890625f);
    EXPECT_LE(length(list[i]), 0.42f + 1e-6f);
    EXPECT_LE(list[i].fase + length(list[i]) / 13, 0.1962890625f + 1e-6f);
  }
}

TEST_F(TrackBuildersTest, CuttingAPlankOfAbsurdLengthEnds) {
  // A level file may hold a plank far longer than any track's: once the list is full, its whole
  // length lands in the texture phase, which must still come back inside one wrap.
  const Ponto points[] = {{0, 0}, {1e30f, 0}, {1, 0}};
  adicionaTabuas(2, &count, list.data(), points);
  EXPECT_FALSE(picotaTabuas(&count, list.data()));
  EXPECT_EQ(count, kMaxPlanks);
  for (int i = 0; i < count; ++i) {
    EXPECT_GE(list[i].fase, 0.0f) << i;
    EXPECT_LT(list[i].fase, 0.1962890625f) << i;
  }
}

TEST_F(TrackBuildersTest, NothingIsWrittenPastTheCapacity) {
  Tabua sentinel;
  sentinel.x1 = 1234;
  list[kMaxPlanks] = sentinel;
  std::vector<Ponto> points(kMaxPlanks + 1, Ponto{1, 0});
  points[0] = {0, 0};
  EXPECT_TRUE(adicionaTabuas(kMaxPlanks - 1, &count, list.data(), points.data()));
  EXPECT_FALSE(adicionaTabuas(5, &count, list.data(), points.data()));
  EXPECT_EQ(count, kMaxPlanks);
  EXPECT_FALSE(picotaTabuas(&count, list.data()));  // every 1-unit plank wants cutting
  EXPECT_EQ(count, kMaxPlanks);
  Tabua ref;
  ref.x2 = 1;
  EXPECT_FALSE(adicionaCirculo(10, &count, list.data(), &ref, 1, 1));
  EXPECT_FALSE(adicionaElipse(&count, list.data(), &ref, 1, 1, 1));
  EXPECT_EQ(count, kMaxPlanks);

  // A sharp joint at the end of a full list is left unrounded.
  list[kMaxPlanks - 2] = {-1, 0, 0, 0};
  list[kMaxPlanks - 1] = {0, 0, 0, 1};
  EXPECT_FALSE(arredondaSequenciaDeTabuas(2, &count, list.data(), 0.5f, 0.1f));
  EXPECT_EQ(count, kMaxPlanks);
  EXPECT_EQ(list[kMaxPlanks].x1, 1234);
}

TEST(TrackGeometryTest, CrossingCountsTouchAndCollinear) {
  struct Case {
    float s[8];
    bool crosses;
  } cases[] = {
      {{0, 0, 2, 2, 0, 2, 2, 0}, true},    // an X
      {{0, 0, 1, 0, 1, 0, 1, 1}, true},    // shared end point
      {{0, 0, 1, 0, 3, 0, 4, 0}, true},    // disjoint pieces of one line
      {{0, 0, 1, 0, 0, 1, 1, 1}, false},   // parallel, apart
      {{0, 0, 1, 0, 2, -1, 2, 1}, false},  // the line of one crosses beyond the other's end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isCross(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]), c.crosses) << c.s[4];
  }
}

TEST(TrackGeometryTest, ProjectionClampsToTheEnds) {
  Tabua t;
  t.x1 = 0;
  t.y1 = 0;
  t.x2 = 2;
  t.y2 = 0;
  const Ponto before = projecaoPontoTabua(t, -1, 1);
  EXPECT_EQ(before.x, 0);
  const Ponto after = projecaoPontoTabua(t, 3, 1);
  EXPECT_EQ(after.x, 2);
  const Ponto middle = projecaoPontoTabua(t, 0.5f, 1);
  EXPECT_EQ(middle.x, 0.5f);
  EXPECT_EQ(middle.y, 0);
  Tabua point;  // zero length: the start point, never NaN
  const Ponto p = projecaoPontoTabua(point, 1, 1);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace velkor
