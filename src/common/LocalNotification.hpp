// The game's way to schedule local reminders: at a date, after a delay from the device's now,
// inside the 09:00–21:00 daytime window, or in N days at an hour; each sets the application badge
// to 1 and plays no sound. `clearAllNotifications` cancels them all and sets the badge to 0.
// The operations are class-level over the application's scheduler and the process clock; tests
// install their own with `setShared`.
#pragma once

#include <map>
#include <string>

namespace velkor {

namespace platform {
class Clock;
class LocalNotificationScheduler;
}  // namespace platform

class LocalNotification {
 public:
  LocalNotification(platform::LocalNotificationScheduler& scheduler, const platform::Clock& deviceClock)
      : scheduler_(scheduler), clock_(deviceClock) {}
  /// The one the class-level operations use: the data root's schedule on the process clock
  /// unless one was installed.
  static LocalNotification& shared();
  /// Installs `instance` (none: back to the default).
  static void setShared(LocalNotification* instance);

  static void sendNotification(const std::string& message, const std::string& button, double afterSeconds) {
    shared().send(message, button, afterSeconds);
  }
  static void sendNotificationAtTime(const std::string& message, const std::string& button, double date,
                                     const std::map<std::string, std::string>& userInfo = {}) {
    shared().sendAt(message, button, date, userInfo);
  }
  static void sendNotificationDuringDayTime(const std::string& message, const std::string& button,
                                            double afterSeconds) {
    shared().sendDuringDayTime(message, button, afterSeconds);
  }
  static void sendNotificationInDays(const std::string& message, const std::string& button, int days, int hour,
                                     bool respectDay) {
    shared().sendInDays(message, button, days, hour, respectDay);
  }
  static void sendBadgeNumber(int badge, double hours) { shared().sendBadge(badge, hours); }
  static void clearAllNotifications() { shared().clearAll(); }

  void sendAt(const std::string& message, const std::string& button, double date,
              const std::map<std::string, std::string>& userInfo = {});
  void send(const std::string& message, const std::string& button, double afterSeconds);
  void sendDuringDayTime(const std::string& message, const std::string& button, double afterSeconds);
  void sendInDays(const std::string& message, const std::string& button, int days, int hour, bool respectDay);
  void sendBadge(int badge, double hours);
  void clearAll();

 private:
  platform::LocalNotificationScheduler& scheduler_;
  const platform::Clock& clock_;
};

}  // namespace velkor
