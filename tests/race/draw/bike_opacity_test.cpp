// Ghost and opponent opacity by distance from the player's chassis, and the sprite animation's
// frame choice.
#include <gtest/gtest.h>

#include "race/draw/BikeDrawing.hpp"
#include "race/draw/Sprite.hpp"

namespace velkor {
namespace {

TEST(GhostOpacity, FadesNearThePlayerByRaceMode) {
  struct Case {
    float distance;
    bool multiplayer, watching, opponent;
    float opacity;
  };
  const Case cases[] = {
      {0.0f, false, false, true, 0.5f},        // exactly on the chassis: the far opacity
      {0.0f, true, false, true, 0.4f},
      {0.5f, false, false, true, 0.5f / 1.0666667f * 0.5f},  // 0.234
      {0.1f, false, false, true, 0.05f},       // q below 0.1
      {0.5f * 1.0666667f, true, false, true, 0.2f},
      {0.5f * 1.0666667f, true, false, false, 0.4f},
      {0.05f, true, false, false, 0.08f},
      {0.5f, true, true, false, 0.8f},
      {0.5f, true, true, true, 0.4f},
      {2.0f, false, false, true, 0.5f},
      {2.0f, true, false, false, 0.8f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ghostOpacity(c.distance, c.multiplayer, c.watching, c.opponent), c.opacity, 1e-6f)
        << c.distance << " mp " << c.multiplayer << " watching " << c.watching << " opponent " << c.opponent;
}

TEST(SpriteAnimation, PicksTheFrameOfTheLoopTime) {
  const float flag[8] = {0.055f, 0.055f, 0.055f, 0.055f, 0.055f, 0.055f, 0.055f, 0.055f};
  EXPECT_EQ(animationFrameAt(8, flag, 0.0), 0);
  EXPECT_EQ(animationFrameAt(8, flag, 0.05), 0);
  EXPECT_EQ(animationFrameAt(8, flag, 0.06), 1);
  EXPECT_EQ(animationFrameAt(8, flag, 0.43), 7);
  EXPECT_EQ(animationFrameAt(8, flag, 0.45), 0);     // the loop is 0.44 s
  EXPECT_EQ(animationFrameAt(8, flag, 1000.2), 1);  // wall-clock times far from zero (p = 0.08)
  const float withNegative[3] = {0.1f, -1.0f, 0.1f};  // left out of the loop time
  EXPECT_EQ(animationFrameAt(3, withNegative, 0.15), 0);  // no running sum reaches p
  const float none[2] = {0.0f, 0.0f};
  EXPECT_EQ(animationFrameAt(2, none, 3.0), 0);  // a loop of no time stays on its first frame
}

}  // namespace
}  // namespace velkor
