// Remembers when the application was first run on this installation and whether this
// installation counts as a new user, and sends the return-rate events: one event the first time
// the user is seen on day N after the installation, for a given list of days. Day N covers from
// half a day before to half a day after N whole days since the installation. Also answers whether
// the application is still within its first five minutes. Safe from several threads: the checks
// run both on the main thread and on the analytics' open-session queue.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class GameAnalytics;

namespace platform {
class Clock;
class UserDefaults;
}  // namespace platform

class OrbUserRetentionManager {
 public:
  static constexpr const char* kInstallTimeKey = "RetentionManager_timeInstalledApp";
  static constexpr const char* kConsideredKey = "RetentionManager_isUserBeingConsideredForRetention";

  /// Reads the stored install time and flag; without an install time this run is a new
  /// installation (its time is now, saved by `setNewUserOfApp`).
  OrbUserRetentionManager(GameAnalytics& analytics, platform::UserDefaults& defaults, platform::Clock& clock,
                          std::string appVersion);

  /// Only in the run that found no install time: records whether this installation is a new user
  /// and, when it is, queues the one-time "ReturnRate_Init" for the open session.
  void setNewUserOfApp(bool newUser);
  /// Sends "ReturnRate_%02d" (once per installation) when today's day number is in `days`.
  void userHasEnteredApplicationWithTimeToSendEvent(const std::vector<int>& days);
  bool isOnFirst5MinutesSession() const;

  /// The day number `seconds` after the installation.
  static int dayNumber(double seconds);
  bool isUserBeingConsideredForRetention() const;
  /// Reference-date seconds of the installation, none before it is known.
  std::optional<double> timeInstalledApp() const;

 private:
  void save();

  GameAnalytics& analytics_;
  platform::UserDefaults& defaults_;
  platform::Clock& clock_;
  std::string appVersion_;
  mutable std::mutex mutex_;
  std::optional<double> timeInstalledApp_;
  bool considered_ = false;
  bool considerNewUserOfApp_ = false;
};

}  // namespace velkor
