#include "platform/foundation/Clock.hpp"

#include <gtest/gtest.h>

namespace velkor::platform {

TEST(Clock, RealWallTimeIsSecondsSinceReferenceDate) {
  RealClock clock;
  // 2020-01-01 is 599,616,000 s after the reference date; any machine running this is later.
  EXPECT_GT(clock.now(), 599616000.0);
}

TEST(Clock, ManualClockMovesOnlyWhenAdvanced) {
  ManualClock clock(100.0, 5.0);
  EXPECT_EQ(clock.now(), 100.0);
  clock.advance(0.25);
  EXPECT_EQ(clock.now(), 100.25);
  EXPECT_EQ(clock.monotonic(), 5.25);
}

}  // namespace velkor::platform
