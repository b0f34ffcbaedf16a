/*
 * Checks when the tournaments are available and unlocked, how the time left is written, and how
 * subscribers are told of changes. The conditions come in through replaceable functions and the
 * time through a number or a manual clock, so nothing waits for real time. The subscriber test
 * moves the clock and then pumps the loop, since the timer fires only from there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/NSDateMissingFunctions.hpp"
#include "fest/BikeFestAvailability.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor {
namespace {

TEST(BikeFestAvailability, OpenBeforeTheEndDateForAPlayerWithMultiplayer) {
  struct Case {
    double now;
    bool multiplayer;
    bool available;
  };
  const double end = 1000;
  // The end date itself is already too late: 999 is open and 1000 is closed. At 10 the date is
  // fine, but multiplayer is missing.
  for (const Case c : {Case{999, true, true}, Case{1000, true, false}, Case{1001, true, false}, Case{10, false, false}}) {
    BikeFestAvailability::Collaborators with;
    with.now = [&] { return c.now; };
    with.multiplayerUnlocked = [&] { return c.multiplayer; };
    BikeFestAvailability a(with);
    a.setEndDate(end);
    EXPECT_EQ(a.isAvailable(), c.available) << c.now << " " << c.multiplayer;
    EXPECT_TRUE(a.isLocked()) << "no progress to open them";
  }
  BikeFestAvailability::Collaborators progressed;
  progressed.now = [] { return 0.0; };
  progressed.festUnlocked = [] { return true; };
  BikeFestAvailability a(progressed);
  // The date in force until another one is set.
  EXPECT_EQ(a.endDate(), NSDateMissingFunctions::dateWithYear(2014, 11, 30, 23, 59));
  a.setEndDate(90061);
  EXPECT_FALSE(a.isLocked());
  // 90061 seconds from time 0 are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one
  // second.
  EXPECT_EQ(a.timeLeftAsPrettyString(), "1d 01:01:01s");
}

TEST(BikeFestAvailability, SubscribersAreToldEverySecondUntilTheLastLeaves) {
  struct Counter final : BikeFestAvailabilitySubscriber {
    int told = 0;
    void updateAvailability() override { ++told; }
  } first, second;
  auto clock = std::make_shared<platform::ManualClock>(0.0, 0.0);
  platform::RunLoop loop(clock);
  BikeFestAvailability::Collaborators on;
  on.loop = &loop;
  BikeFestAvailability a(on);
  a.addSubscriber(&first);
  a.addSubscriber(&first);
  a.addSubscriber(&second);
  for (int i = 0; i < 3; ++i) {
    clock->advance(1.0);
    loop.pump();
  }
  EXPECT_EQ(first.told, 3) << "one subscription however often it subscribes";
  EXPECT_EQ(second.told, 3);
  a.updateFinalDate(std::nullopt);
  EXPECT_EQ(first.told, 4) << "a new end date, or none, is told at once";
  EXPECT_EQ(second.told, 4);
  a.removeSubscriber(&first);
  clock->advance(1.0);
  loop.pump();
  EXPECT_EQ(second.told, 5) << "one left keeps the timer";
  a.removeSubscriber(&second);
  clock->advance(5.0);
  // With nobody left, five more seconds tell no one, and both counts stay as they were.
  loop.pump();
  EXPECT_EQ(first.told, 4);
  EXPECT_EQ(second.told, 5);
}

}  // namespace
}  // namespace velkor
