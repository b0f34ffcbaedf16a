/*
 * Checks that a seed fully determines the sequence of draws, and that bounded draws stay within
 * their limits, spread evenly and cope with empty or reversed ranges.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/foundation/RandomSource.hpp"

namespace velkor::platform {
namespace {

TEST(RandomSource, TheSameSeedGivesTheSameDrawsOnEveryMachine) {
  RandomSource a(42), b(42), c(43);
  for (int i = 0; i < 100; ++i) {
    const auto x = a.next();
    EXPECT_EQ(x, b.next());
    EXPECT_NE(x, c.next());
  }
  // Pinned values: a change of algorithm would silently change replayed draws.
  RandomSource pinned(1);
  EXPECT_EQ(pinned.next(), 12966619160104079557ull);
  EXPECT_EQ(pinned.next(), 9600361134598540522ull);
  EXPECT_EQ(pinned.next(), 10590380919521690900ull);
  // This value depends on the three draws before it; adding or removing one above would change it.
  EXPECT_EQ(pinned.uniform(1000), 391u);
  a.seed(7);
  b.seed(7);
  EXPECT_EQ(a.uniform(1000), b.uniform(1000));
}

TEST(RandomSource, BoundedDrawsStayInRangeAndCoverIt) {
  RandomSource r(2024);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int v = r.between(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++counts[v - 1];
  }
  // An even spread gives 60000 / 6 = 10000 per face with a standard deviation near 91, so 600 is a
  // wide margin, and the fixed seed gives the same counts each run.
  for (int n : counts) EXPECT_NEAR(n, 10000, 600);
  // A bound of zero leaves nothing to choose from and answers 0 instead of dividing by it.
  EXPECT_EQ(r.uniform(0), 0u);
  EXPECT_EQ(r.between(5, 5), 5);
  const int swapped = r.between(9, 3);
  EXPECT_TRUE(swapped >= 3 && swapped <= 9);
  for (int i = 0; i < 1000; ++i) {
    const double u = r.unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace velkor::platform
