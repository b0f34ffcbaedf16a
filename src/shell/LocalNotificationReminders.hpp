// The reminders the application leaves behind when it goes to the background, once per session:
// re-engagement at 1 … 90 days after the session started (unless every level is done), the last
// day of each holiday bike on sale, the World Cup's last day, promoted countries, 4th of July and
// unlock reminders, and the tournaments' last day. Everything they ask is handed in, so a test can
// answer it; the application fills the sources from its own managers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class MachinesPromotionManager;
class WorldCupAvailabilityManager;

class LocalNotificationReminders {
 public:
  /// The days after the session start of the re-engagement reminders.
  static constexpr int kReengagementDays[] = {1, 2, 6, 14, 30, 45, 60, 75, 90};
  static constexpr double kDay = 86400;

  struct Holiday {
    std::string text;
    /// The window's `isBikeAvailableToShow` (0: on sale).
    std::function<int()> availableToShow;
    std::function<bool()> owned;
    /// The window's `remainingTime`.
    std::function<double()> remainingTime;
  };

  struct Sources {
    /// The progress's reminder text; "Let's race!" when nothing is left to beat.
    std::function<std::string()> notificationMessage;
    /// Seconds since the session started (the device clock).
    std::function<double()> sessionAge;
    /// The tournaments' own reminders; none: nothing.
    std::function<void()> scheduleFestNotifications;
    std::vector<Holiday> holidays;
    /// The World Cup manager; none before its start barrier completed.
    std::function<WorldCupAvailabilityManager*()> worldCup;
    /// The network-corrected now.
    std::function<double()> now;
    std::function<int(const std::string& test)> abTestGroup;
    /// The tournaments' availability and time left; none: closed.
    std::function<bool()> festAvailable;
    std::function<double()> festTimeLeft;
    /// Remote texts, filled as plain text.
    std::function<std::string()> festFinalDayText;
    std::function<std::string(const std::string& country)> worldCupTodayBikeText;
  };

  explicit LocalNotificationReminders(Sources sources) : s_(std::move(sources)) {}

  /// The session's background reminders (the caller keeps the once-per-session flag).
  void sendNotification() const;
  /// The promoted-country reminders of the next nine promotion slots.
  void prepareWorldTourNotifications(WorldCupAvailabilityManager& worldCup) const;

 private:
  void sendWorldCupNotifications(WorldCupAvailabilityManager& worldCup) const;
  Sources s_;
};

}  // namespace velkor
