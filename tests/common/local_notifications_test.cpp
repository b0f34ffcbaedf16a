/*
 * Schedules notifications against a clock that stands still and reads them back from the
 * scheduler's file. The notification helper turns delays, hours and day counts into absolute fire
 * dates, and the scheduler stores these along with the application badge. Fire dates are seconds
 * since 2001-01-01 UTC, so expected values can be worked out by hand.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"
#include "common/LocalNotification.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::LocalNotificationScheduler;

// Declaration order matters: the scheduler's file lies under the temporary folder, and the helper
// is built from the scheduler and the clock. The clock moves only when a test moves it, so fire
// dates are exact.
class LocalNotificationsTest : public ::testing::Test {
 protected:
  test::TempDir root;
  LocalNotificationScheduler scheduler{LocalNotificationScheduler::defaultFile(root.path())};
  platform::ManualClock clock{800000000.0};
  LocalNotification notifications{scheduler, clock};
};

TEST_F(LocalNotificationsTest, ScheduleSurvivesARestartAndCancelClearsItWithTheBadge) {
  // The delay is in seconds: 800000000 + 3600 gives the fire date 800003600.
  notifications.send("Claim your card", "Claim", 3600);
  // Badge 4, two hours ahead: 2 * 3600 + 5 = 7205 seconds after now.
  notifications.sendBadge(4, 2);
  // The application's badge is kept apart from the badge each notification carries, so 3 here, 1
  // and 4 in the entries must not mix.
  ASSERT_TRUE(scheduler.setApplicationIconBadgeNumber(3));

  // Another process (the printing option) reads the same file.
  const LocalNotificationScheduler again(LocalNotificationScheduler::defaultFile(root.path()));
  const auto entries = again.scheduledLocalNotifications();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_DOUBLE_EQ(entries[0].fireDate, 800003600.0);
  EXPECT_EQ(entries[0].alertBody, "Claim your card");
  EXPECT_EQ(entries[0].alertAction, "Claim");
  EXPECT_EQ(entries[0].applicationIconBadgeNumber, 1);
  EXPECT_FALSE(entries[0].timeZone.empty());
  // The badge-only notice has no text or action and fires hours later plus 5 s.
  EXPECT_DOUBLE_EQ(entries[1].fireDate, 800000000.0 + 7205);
  EXPECT_EQ(entries[1].alertBody, "");
  EXPECT_EQ(entries[1].alertAction, "");
  EXPECT_EQ(entries[1].applicationIconBadgeNumber, 4);
  EXPECT_EQ(again.applicationIconBadgeNumber(), 3);

  // Clearing goes through the first scheduler, yet the one built earlier over the same file sees
  // it, so its answers cannot be a snapshot from construction.
  notifications.clearAll();
  EXPECT_TRUE(again.scheduledLocalNotifications().empty());
  EXPECT_EQ(again.applicationIconBadgeNumber(), 0);
}

TEST_F(LocalNotificationsTest, DescribeListsByFireDateInUtc) {
  // Takes an absolute time, not a delay. The later notification is added first so that the order
  // in the text can only come from sorting by fire date.
  notifications.sendAt("later", "Play", 86400.0 * 2 + 3661);  // 2001-01-03 01:01:01 UTC
  notifications.sendAt("sooner", "", 60);
  const std::string text =
      LocalNotificationScheduler::describe(scheduler.scheduledLocalNotifications(), scheduler.applicationIconBadgeNumber());
  // Finding the heading at position 0 pins it to the start of the text, not merely somewhere in
  // it.
  EXPECT_EQ(text.find("application badge 0, 2 notifications\n"), 0u) << text;
  const auto sooner = text.find("2001-01-01 00:01:00 UTC");
  const auto later = text.find("2001-01-03 01:01:01 UTC");
  ASSERT_NE(sooner, std::string::npos) << text;
  ASSERT_NE(later, std::string::npos) << text;
  EXPECT_LT(sooner, later);
  EXPECT_NE(text.find("[Play]  later"), std::string::npos) << text;
}

TEST_F(LocalNotificationsTest, UnreadableScheduleReadsAsEmptyAndIsReplacedByTheNextWrite) {
  // An output stream does not create directories, and nothing has been scheduled yet that would
  // have made this one.
  std::filesystem::create_directories(scheduler.file().parent_path());
  std::ofstream(scheduler.file()) << "not a property list";
  EXPECT_TRUE(scheduler.scheduledLocalNotifications().empty());
  notifications.send("again", "Play", 10);
  EXPECT_EQ(scheduler.scheduledLocalNotifications().size(), 1u);
}

TEST_F(LocalNotificationsTest, DaytimeWindowAndDaysAtAnHourUseLocalTime) {
  // The start time is built and the results are taken apart with the same local calendar, so the
  // expectations do not depend on the machine's time zone.
  const platform::Calendar local = platform::Calendar::local();
  platform::DateComponents c;
  c.year = 2026;
  c.month = 3;
  c.day = 10;
  c.hour = 22;
  c.minute = 15;
  c.second = 7;
  clock.setNow(*local.date(c));

  notifications.sendDuringDayTime("late", "Play", 0);      // 22:15 → 09:15 next day
  notifications.sendDuringDayTime("early", "Play", 5 * 3600.0);  // 03:15 → 09:15 same day
  notifications.sendInDays("in days", "Play", 0, 23, true);  // at least one day, hour clamped to 20
  const auto entries = scheduler.scheduledLocalNotifications();
  ASSERT_EQ(entries.size(), 3u);
  // Both daytime entries land on 11 March at 09:15:07: the hour is moved into the window while
  // minute and second are kept.
  for (int i = 0; i < 2; ++i) {
    const auto d = local.components(entries[static_cast<std::size_t>(i)].fireDate);
    EXPECT_EQ(d.day, 11) << i;
    EXPECT_EQ(d.hour, 9) << i;
    EXPECT_EQ(d.minute, 15) << i;
    EXPECT_EQ(d.second, 7) << i;
  }
  const auto d = local.components(entries[2].fireDate);
  // Zero days asked for still gives the next day, 11 March, and hour 23 becomes 20 with the minute
  // left at 15.
  EXPECT_EQ(d.day, 11);
  EXPECT_EQ(d.hour, 20);
  EXPECT_EQ(d.minute, 15);
}

}  // namespace
}  // namespace velkor
