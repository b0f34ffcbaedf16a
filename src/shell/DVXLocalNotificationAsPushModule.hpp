// Dated messages from the remote settings ("LocalNotification": one entry or a list of entries with
// "message", "buttonMessage" and a UTC "date" "yyyy/MM/dd HH:mm:ss"), scheduled as local reminders
// whenever the application resigns active and cancelled, with every other reminder, when it becomes
// active again. Entries without a text or a readable date are dropped; an entry equal to one
// already listed (same text, dates under 10 s apart) is kept once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/KTBaseRemoteConfigProtocol.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class Clock;
class NotificationCenter;
}  // namespace platform

struct DVXLocalNotificationUnit {
  std::string message;
  std::string buttonMessage;
  /// Seconds since the reference date.
  double dateToSend = 0;

  bool operator==(const DVXLocalNotificationUnit& other) const;
};

class DVXLocalNotificationAsPushModule : public KTBaseRemoteConfigProtocol {
 public:
  /// The application's lifecycle is posted on `center` under these names.
  static constexpr const char* kWillResignActive = "UIApplicationWillResignActiveNotification";
  static constexpr const char* kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";

  DVXLocalNotificationAsPushModule(platform::NotificationCenter& center, const platform::Clock& deviceClock);
  ~DVXLocalNotificationAsPushModule() override;
  DVXLocalNotificationAsPushModule(const DVXLocalNotificationAsPushModule&) = delete;
  DVXLocalNotificationAsPushModule& operator=(const DVXLocalNotificationAsPushModule&) = delete;

  void setValues(const platform::PlistValue& value, const std::string& keyPath) override;
  void addNotificationUnit(const platform::PlistValue::Dictionary& entry);
  static std::optional<DVXLocalNotificationUnit> convertDictionaryToNoticationUnit(
      const platform::PlistValue::Dictionary& entry);
  static std::optional<double> dateFromString(const std::string& text);

  void scheduleNotification(const DVXLocalNotificationUnit& unit) const;
  void scheduleNotifications() const;
  void cancelNotifications() const;

  const std::vector<DVXLocalNotificationUnit>& localNotificationsToSchedule() const { return units_; }

 private:
  platform::NotificationCenter& center_;
  const platform::Clock& clock_;
  std::vector<DVXLocalNotificationUnit> units_;
};

}  // namespace velkor
