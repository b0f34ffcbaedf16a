/*
 * Turns reminder requests into entries for the scheduler, with fire dates computed from the
 * injected clock. The text reminders all end in sendAt, which fills in the entry, while a badge
 * change builds an entry of its own without text. Daytime and day-count requests go through the
 * local calendar's fields and back to a date. Scheduler errors are printed and not returned, so
 * callers can't tell that a reminder was lost.
 */
#include "common/LocalNotification.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"

namespace velkor {

namespace {
// Holds a plain pointer that is not owned here: an installed instance must outlive its use, and
// null selects the default.
LocalNotification*& installed() {
  static LocalNotification* instance = nullptr;
  return instance;
}

// A reminder that cannot be written is lost, never fatal; say so once per failure.
void report(const platform::Result<void>& result) {
  if (!result) std::fprintf(stderr, "local notifications: %s\n", result.error().describe().c_str());
}
}  // namespace

LocalNotification& LocalNotification::shared() {
  if (LocalNotification* instance = installed()) return *instance;
  static LocalNotification standard(platform::LocalNotificationScheduler::shared(), platform::Clock::shared());
  return standard;
}

void LocalNotification::setShared(LocalNotification* instance) { installed() = instance; }

void LocalNotification::sendAt(const std::string& message, const std::string& button, double date,
                               const std::map<std::string, std::string>& userInfo) {
  platform::LocalNotificationEntry entry;
  entry.fireDate = date;
  entry.alertBody = message;
  entry.alertAction = button;
  entry.applicationIconBadgeNumber = 1;
  entry.userInfo = userInfo;
  report(scheduler_.scheduleLocalNotification(std::move(entry)));
}

void LocalNotification::send(const std::string& message, const std::string& button, double afterSeconds) {
  sendAt(message, button, clock_.now() + afterSeconds);
}

void LocalNotification::sendDuringDayTime(const std::string& message, const std::string& button, double afterSeconds) {
  const platform::Calendar calendar = platform::Calendar::local();
  const double date = clock_.now() + afterSeconds;
  platform::DateComponents c = calendar.components(date);
  // The hour is kept within 9 to 20 while minutes and seconds stay as they were: 22:30 becomes
  // 09:30 the next day, 03:15 becomes 09:15 the same day, and 20:59 is left alone. If the fields
  // give no date, the unadjusted one is used.
  if (c.hour >= 21) {
    c.day += 1;
    c.hour = 9;
  } else if (c.hour < 9) {
    c.hour = 9;
  }
  sendAt(message, button, calendar.date(c).value_or(date));
}

void LocalNotification::sendInDays(const std::string& message, const std::string& button, int days, int hour,
                                   bool respectDay) {
  const platform::Calendar calendar = platform::Calendar::local();
  const double now = clock_.now();
  platform::DateComponents c = calendar.components(now);
  // Only the hour is replaced, so the minutes and seconds of now carry over. With respectDay an
  // hour of 23 becomes 20 and 6 becomes 9; otherwise the hour is used as given.
  c.hour = respectDay ? std::clamp(hour, 9, 20) : hour;
  // Zero or negative counts are treated as one day, so the day always moves at least to tomorrow.
  c.day += std::max(days, 1);
  sendAt(message, button, calendar.date(c).value_or(now));
}

void LocalNotification::sendBadge(int badge, double hours) {
  platform::LocalNotificationEntry entry;
  // The extra 5 seconds put the date slightly ahead of now even when hours is 0.
  entry.fireDate = clock_.now() + hours * 3600 + 5;
  entry.applicationIconBadgeNumber = badge;
  report(scheduler_.scheduleLocalNotification(std::move(entry)));
}

void LocalNotification::clearAll() { report(scheduler_.cancelAllLocalNotifications()); }

}  // namespace velkor
