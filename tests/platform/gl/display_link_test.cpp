/*
 * Drives display links with a hand-moved clock, so frame counts and timestamps are exact and no
 * test waits for real time. A link fires only after it is added to the driver, and the driver then
 * calls its action during refresh until the link is invalidated.
 */
#include "platform/gl/DisplayLink.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Clock.hpp"

namespace velkor::platform {
namespace {

// The headless frame loop: a manual clock moved one refresh per frame.
struct Frames {
  ManualClock clock;
  DisplayLinkDriver driver{1.0 / 60.0};
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the refresh, so successive refreshes get times one interval apart.
      clock.advance(driver.refreshInterval());
      driver.refresh(clock.monotonic());
    }
  }
};

TEST(DisplayLink, FiresOncePerRefreshWithItsTimestampAndNominalDuration) {
  Frames frames;
  std::vector<double> stamps;
  auto link = DisplayLink::displayLinkWithTarget([&](DisplayLink& l) {
    stamps.push_back(l.timestamp());
    EXPECT_DOUBLE_EQ(l.duration(), 1.0 / 60.0);
  });
  frames.run(2);
  EXPECT_TRUE(stamps.empty());  // not added yet
  link->addToRunLoop(frames.driver);
  frames.run(60);
  ASSERT_EQ(stamps.size(), 60u);
  // Sixty stamps have 59 gaps between them, hence 59/60 of a second.
  EXPECT_NEAR(stamps.back() - stamps.front(), 59.0 / 60.0, 1e-9);
  link->invalidate();
}

TEST(DisplayLink, IntervalPauseAndInvalidate) {
  struct Case {
    const char* what;
    int interval;
    bool paused;
    int expected;  // fires in 12 refreshes
  };
  // An interval of 3 over 12 refreshes gives 12 / 3 = 4 fires; 0 is raised to 1 and gives 12.
  const Case cases[] = {{"every refresh", 1, false, 12}, {"every third", 3, false, 4},
                        {"interval 0 is 1", 0, false, 12}, {"paused", 1, true, 0}};
  for (const Case& c : cases) {
    Frames frames;
    int fired = 0;
    auto link = DisplayLink::displayLinkWithTarget([&](DisplayLink&) { ++fired; });
    link->setFrameInterval(c.interval);
    link->setPaused(c.paused);
    link->addToRunLoop(frames.driver);
    frames.run(12);
    EXPECT_EQ(fired, c.expected) << c.what;
    link->invalidate();
    frames.run(3);
    EXPECT_EQ(fired, c.expected) << c.what << " after invalidate";
    EXPECT_EQ(frames.driver.linkCount(), 0u);
  }
}

TEST(DisplayLink, ActionsMayInvalidateOrAddLinksMidRefresh) {
  Frames frames;
  int first = 0, second = 0;
  std::shared_ptr<DisplayLink> late;
  auto owner = std::make_shared<int>(7);
  std::weak_ptr<int> watch = owner;
  // owner is captured by value, so the action holds a reference of its own and watch can tell when
  // the action is destroyed.
  std::shared_ptr<DisplayLink> link = DisplayLink::displayLinkWithTarget([&, owner](DisplayLink& self) {
    ++first;
    if (first == 2) {
      late = DisplayLink::displayLinkWithTarget([&](DisplayLink&) { ++second; });
      late->addToRunLoop(frames.driver);
      self.invalidate();
    }
  });
  owner.reset();
  link->addToRunLoop(frames.driver);
  link.reset();  // the driver keeps it running
  frames.run(5);
  EXPECT_EQ(first, 2);
  // The late link is added during refresh 2 and first fires in refresh 3, so refreshes 3, 4 and 5
  // make three.
  EXPECT_EQ(second, 3);  // from the refresh after it was added
  EXPECT_TRUE(watch.expired()) << "invalidate releases what the action holds";
  late->invalidate();
}

}  // namespace
}  // namespace velkor::platform
