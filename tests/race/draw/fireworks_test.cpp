// The world-22 fireworks: rockets kept alive, the burst at the top of the climb, the fade, and the
// colours written for the trails.
#include <gtest/gtest.h>

#include <cstdlib>

#include "race/draw/FireworksEmmiter.hpp"

namespace velkor {
namespace {

// The buffer is sized by the constructor, before any rocket exists: 10 rockets of 30 sparks with 6
// points each (a trail of 5 and the head) make 1800 points.
TEST(Fireworks, TheFirstStepLaunchesEveryRocketAndTheCountStaysConstant) {
  std::srand(7);
  FireworksEmmiter emitter(10, 30, 5, 1.775f);
  EXPECT_TRUE(emitter.fireworks.empty());
  EXPECT_EQ(emitter.pointsBuffer.size(), 10u * 30u * 6u);
  emitter.updatePhysics(1.0 / 60);
  EXPECT_EQ(emitter.fireworks.size(), 10u);
  // Twelve seconds in 720 steps. The count is read after each step, so a rocket that goes has to
  // be replaced within the same step.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    emitter.updatePhysics(1.0 / 60);
    ASSERT_EQ(emitter.fireworks.size(), 10u) << frame;
  }
}

TEST(Fireworks, ARocketBurstsAtTheTopOfItsClimbAndItsSparksFadeWithIt) {
  Firework rocket(4, {0, -0.8f}, {0, 0.8f}, {0, -0.4f}, 3, 5);
  int steps = 0;
  // The bound ends the loop if the burst never comes; 1000 steps are 16.7 s, which then fails the
  // time check below.
  while (!rocket.hasExploded && steps < 1000) {
    rocket.move(1.0f / 60);
    ++steps;
  }
  EXPECT_NEAR(steps / 60.0, 2.0, 0.05);  // 0.8 up against 0.4 down
  for (const auto& spark : rocket.particles) {
    EXPECT_TRUE(spark->hasExploded);
    EXPECT_FLOAT_EQ(spark->attenuation, 0.9f);
  }
  for (int i = 0; i < 30; ++i) rocket.move(1.0f / 60);
  for (const auto& spark : rocket.particles) EXPECT_FLOAT_EQ(spark->alpha, rocket.alpha);
  EXPECT_LT(rocket.alpha, 1.0f);
  while (!rocket.vanished()) rocket.move(1.0f / 60);
}

TEST(Fireworks, TrailColoursFadeTowardsTheTail) {
  FireworkParticle spark(4, {0, 0}, {0, 0}, {0, 0}, 5);
  spark.hasExploded = true;
  spark.updateAlpha(0.9f);
  FireworkPoint points[6];
  FireworkColor colors[6];
  spark.updateDrawIndex(0, points, colors);
  EXPECT_EQ(colors[0].a, 0);  // 0.9 - 1: written as 0
  EXPECT_EQ(colors[0].b, 0);
  // Each point back from the head loses a fifth: 0.7 * 255 = 178.5 is cut to 178. The blue fades
  // from 1, not from the alpha, so it is 0.8 * 255 = 204.
  EXPECT_EQ(colors[4].a, static_cast<std::uint8_t>((0.9f - 0.2f) * 255.0f));
  EXPECT_EQ(colors[4].b, 204);
  EXPECT_EQ(colors[5].a, static_cast<std::uint8_t>(0.9f * 255.0f));  // the head
  FireworkParticle red(4, {0, 0}, {0, 0}, {0, 0}, 5);
  red.updateColor(0.3f, 0.3f, 1, 1);
  red.burnMask[0] = 1;
  red.updateDrawIndex(0, points, colors);
  // Three points behind the head, 0.3 - 0.6 is below zero, so the floor decides the value.
  EXPECT_EQ(colors[2].r, 127);  // never below 127
  EXPECT_EQ(colors[2].g, 127);
}

}  // namespace
}  // namespace velkor
