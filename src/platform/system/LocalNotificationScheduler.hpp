// Local notifications kept by the game itself: the desktop has no system service that would show
// them, so the schedule lives in one property list under the data root (Library/
// LocalNotifications.plist) with the application badge beside it. Each entry has a fire date, the
// time zone it is read in, its text, its action button and the badge it sets; none plays a sound.
// Cancelling removes every entry and sets the badge to 0. `describe` prints the schedule for
// `velkor --print-notifications`; showing the notifications to a player is not done.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/Result.hpp"

namespace velkor::platform {

struct LocalNotificationEntry {
  /// Seconds since the reference date.
  double fireDate = 0;
  /// The zone the fire date's time of day is meant in; the machine's own by default.
  std::string timeZone;
  std::string alertBody;
  /// The action button's title; empty for a notification that only sets the badge.
  std::string alertAction;
  int applicationIconBadgeNumber = 0;
  /// Text values the game reads back when the notification opens it.
  std::map<std::string, std::string> userInfo;
};

class LocalNotificationScheduler {
 public:
  explicit LocalNotificationScheduler(std::filesystem::path file);
  /// The schedule under the user's data root.
  static LocalNotificationScheduler& shared();
  static std::filesystem::path defaultFile(const std::filesystem::path& dataRoot);

  /// Adds one notification (an empty time zone takes the machine's).
  Result<void> scheduleLocalNotification(LocalNotificationEntry entry);
  /// Removes every scheduled notification and sets the application badge to 0.
  Result<void> cancelAllLocalNotifications();
  Result<void> setApplicationIconBadgeNumber(int badge);

  /// The scheduled notifications in the order they were added; an unreadable file reads as none.
  std::vector<LocalNotificationEntry> scheduledLocalNotifications() const;
  int applicationIconBadgeNumber() const;
  const std::filesystem::path& file() const { return file_; }

  /// One line a notification, by fire date ("YYYY-MM-DD HH:MM:SS UTC  zone  badge N  [action]  text").
  static std::string describe(std::vector<LocalNotificationEntry> entries, int badge);
  /// $TZ, else the zone /etc/localtime names, else "localtime".
  static std::string defaultTimeZoneName();

 private:
  struct State {
    std::vector<LocalNotificationEntry> entries;
    int badge = 0;
  };
  State read() const;
  Result<void> write(const State& state) const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
};

}  // namespace velkor::platform
