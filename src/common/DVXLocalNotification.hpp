// The remote-configured reminders' scheduling helper: the same operations as LocalNotification, on
// the same schedule (so clearing either clears every reminder of the application).
#pragma once

#include "common/LocalNotification.hpp"

namespace velkor {

class DVXLocalNotification {
 public:
  static void sendNotification(const std::string& message, const std::string& button, double afterSeconds) {
    LocalNotification::sendNotification(message, button, afterSeconds);
  }
  static void sendNotificationAtTime(const std::string& message, const std::string& button, double date) {
    LocalNotification::sendNotificationAtTime(message, button, date);
  }
  static void sendNotificationDuringDayTime(const std::string& message, const std::string& button,
                                            double afterSeconds) {
    LocalNotification::sendNotificationDuringDayTime(message, button, afterSeconds);
  }
  static void sendNotificationInDays(const std::string& message, const std::string& button, int days, int hour,
                                     bool respectDay) {
    LocalNotification::sendNotificationInDays(message, button, days, hour, respectDay);
  }
  static void sendBadgeNumber(int badge, double hours) { LocalNotification::sendBadgeNumber(badge, hours); }
  static void clearAllNotifications() { LocalNotification::clearAllNotifications(); }
};

}  // namespace velkor
