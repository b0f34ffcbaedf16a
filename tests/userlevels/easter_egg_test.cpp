// The Easter eggs in the race: the hit test and the looks' cells in the race atlas.
#include <gtest/gtest.h>

#include "race/draw/RaceSprites.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {
namespace {

TEST(EasterEgg, CaughtOnlyStrictlyInside04OfTheChassis) {
  const EasterEgg egg(1, 1, 19, 10.0f, 2.0f, 0);
  Moto moto{};
  moto.chassis().x = 10.0f;
  moto.chassis().y = 2.4f;
  EXPECT_FALSE(egg.checkCollision(moto));
  moto.chassis().y = 2.39f;
  EXPECT_TRUE(egg.checkCollision(moto));
}

TEST(EasterEgg, LooksUseTheirCellsOfTheAtlas) {
  // look n: column n mod 4, row (n / 4 + n) mod 2
  const int cells[8][2] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {0, 1}, {1, 0}, {2, 1}, {3, 0}};
  for (int n = 0; n < 8; ++n) {
    const EasterEgg egg(n, 1, 19, 0, 0, n);
    const SpriteCoords& c = egg.ovoTexCoords();
    EXPECT_FLOAT_EQ(c.u0 * 2048.0f, 1003.0f + 119.0f * cells[n][0]) << n;
    EXPECT_FLOAT_EQ(c.v0 * 2048.0f, 1290.0f + 154.0f * cells[n][1]) << n;
    EXPECT_FLOAT_EQ(c.pu * 2048.0f, 1062.5f + 119.0f * cells[n][0]) << n;
  }
}

}  // namespace
}  // namespace velkor
