/*
 * Tests the daily bonus, the two wallets and the record of coins already given. Bonus managers and
 * wallets are made, used and dropped while their progress and balances live in the environment's
 * store, so a new object on the same store carries on where the last one stopped. The bonus tests
 * also set the clock by hand and fix the time zone, since days are counted by the local calendar.
 */
#include <vector>

#include <gtest/gtest.h>

#include "TimeZoneScope.hpp"
#include "platform/foundation/Calendar.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/DailyBonusManager.hpp"
#include "worldcup/HardWallet.hpp"
#include "worldcup/SoftWallet.hpp"
#include "worldcup/WCSoftAlreadyGivenManager.hpp"

namespace velkor {
namespace {

struct DailyBonusTest : ::testing::Test {
  // Declared first so that the zone is in force before the constructor turns a local date into a
  // time, and is dropped last.
  test::TimeZoneScope zone{"Europe/Lisbon"};
  test::WorldCupTestEnvironment world{0};
  platform::NotificationCenter center;
  bool available = true;

  DailyBonusTest() { at(2026, 3, 2, 12, 0); }
  void at(int y, int mo, int d, int h, int mi) {
    platform::DateComponents c;
    c.year = y;
    c.month = mo;
    c.day = d;
    c.hour = h;
    c.minute = mi;
    world.clock->setNow(*platform::Calendar::local().date(c));
  }
  DailyBonusManager manager() {
    // Both callbacks read their value when called, so a test may move the clock or clear available
    // after the manager is made.
    return DailyBonusManager({[c = world.clock] { return c->now(); }, [this] { return available; }, world.store(), center});
  }
  std::uint64_t gems() { return HardWallet(world.store(), center).quantity(); }
  // Collects with a manager made afresh, as the popup does; the gems it paid.
  std::uint64_t collectToday() {
    const std::uint64_t before = gems();
    DailyBonusManager m = manager();
    EXPECT_TRUE(m.hasToCollectTodaysBonus());
    m.collect();
    EXPECT_FALSE(m.hasToCollectTodaysBonus());
    return gems() - before;
  }
};

TEST_F(DailyBonusTest, FiveConsecutiveDaysPayTheFifthTripleThenARunStartsAgain) {
  EXPECT_EQ(gems(), 0u);
  std::vector<std::uint64_t> paid;
  for (int day = 2; day <= 7; ++day) {
    // Collections fall 10 hours apart (22:30 to 8:30) and then 38 (8:30 to 22:30 the next day),
    // yet count as consecutive days.
    at(2026, 3, day, day % 2 ? 8 : 22, 30);  // any hour of the day
    paid.push_back(collectToday());
  }
  EXPECT_EQ(paid, (std::vector<std::uint64_t>{1, 1, 1, 1, 3, 1}));
  DailyBonusManager m = manager();
  EXPECT_EQ(m.currentDayToCollect(), 1) << "the day just collected, day 1 of the new run";
}

TEST_F(DailyBonusTest, ASkippedDayRestartsTheRunAndMidnightSeparatesDays) {
  collectToday();
  at(2026, 3, 3, 12, 0);
  collectToday();
  at(2026, 3, 4, 23, 59);
  collectToday();
  EXPECT_EQ(manager().currentDayToCollect(), 3);
  // Asking doesn't collect. Nothing is taken on the 5th, so the day 4 offered here has become day
  // 1 on the 6th.
  at(2026, 3, 5, 0, 1);
  EXPECT_EQ(manager().currentDayToCollect(), 4) << "23:59 and 00:01 are consecutive days";
  at(2026, 3, 6, 0, 1);
  EXPECT_EQ(manager().currentDayToCollect(), 1) << "a day was missed";
  EXPECT_EQ(collectToday(), 1u);
  available = false;
  // The 6th was collected, so a bonus would be due on the 7th; available alone holds it back.
  at(2026, 3, 7, 9, 0);
  EXPECT_FALSE(manager().hasToCollectTodaysBonus()) << "only while the event is available";
}

TEST(WorldCupDaysBetween, CountsCalendarDays) {
  test::TimeZoneScope zone{"Europe/Lisbon"};
  // With no earlier date the result is the largest 32-bit int, which can't be taken for a gap of
  // one day.
  EXPECT_EQ(DailyBonusManager::daysBetweenDate(std::nullopt, 0), 2147483647);
  const double late = 800000000.0 - 60;  // a minute before a day's end in Lisbon…
  const double day = platform::Calendar::local().startOfDay(800000000.0) + 86400 - 60;
  EXPECT_EQ(DailyBonusManager::daysBetweenDate(day, day + 120), 1);
  EXPECT_EQ(DailyBonusManager::daysBetweenDate(day + 120, day), -1);
  EXPECT_EQ(DailyBonusManager::daysBetweenDate(late, late), 0);
}

TEST(WorldCupWallets, SpendIncreaseAndTheirNotifications) {
  test::WorldCupTestEnvironment world{0};
  platform::NotificationCenter center;
  std::vector<std::uint64_t> soft, hard;
  center.addObserver(&soft, SoftWallet::kNotification, nullptr,
                     [&](const platform::Notification& n) { soft.push_back(*n.info<std::uint64_t>("quantity")); });
  center.addObserver(&hard, HardWallet::kNotification, nullptr,
                     [&](const platform::Notification& n) { hard.push_back(*n.info<std::uint64_t>("quantity")); });
  SoftWallet coins(world.store(), center);
  EXPECT_EQ(coins.currencyKey(), "quantity_coin");
  coins.increaseValue(5);
  coins.increaseValueDoNotNotify(2);
  // The balance is 5 + 2 = 7: spending 8 is refused, changes nothing and sends no notification,
  // and spending 7 leaves 0.
  EXPECT_FALSE(coins.spendValue(8));
  EXPECT_TRUE(coins.spendValue(7));
  EXPECT_EQ(coins.quantity(), 0u);
  EXPECT_EQ(soft, (std::vector<std::uint64_t>{5, 0})) << "one notification per change, none for the silent increase";
  HardWallet gems(world.store(), center);
  EXPECT_EQ(gems.currencyKey(), "quantity_gem");
  gems.increaseValue(3);
  EXPECT_EQ(HardWallet(world.store(), center).quantity(), 3u) << "stored";
  EXPECT_EQ(SoftWallet(world.store(), center).quantity(), 0u);
  EXPECT_EQ(hard, (std::vector<std::uint64_t>{3}));
}

TEST(WorldCupCoinsGiven, ThreeResultsRememberedPerGame) {
  test::WorldCupTestEnvironment world{0};
  WCSoftAlreadyGivenManager given(world.defaults);
  // Floats are printed with two decimals, so results that differ only beyond them share an id.
  EXPECT_EQ(WCSoftAlreadyGivenManager::createInteralId(3, 7, 12.345f, 9.5f), "3_7_12.35_9.50");
  EXPECT_TRUE(given.shouldGiveCoinsToGameId("g", 1, 1, 10, 11));
  // Levels 1 to 4 make four distinct results and three are kept, so 2, 3 and 4 remain.
  for (int level = 1; level <= 4; ++level) given.gaveCoinsToGameId("g", 1, level, 10, 11);
  EXPECT_TRUE(given.shouldGiveCoinsToGameId("g", 1, 1, 10, 11)) << "the fourth pushed the first out";
  EXPECT_FALSE(given.shouldGiveCoinsToGameId("g", 1, 4, 10, 11));
  EXPECT_TRUE(given.shouldGiveCoinsToGameId("other", 1, 4, 10, 11));
  EXPECT_EQ(world.defaults.array("wc_g").size(), 3u);
}

}  // namespace
}  // namespace velkor
