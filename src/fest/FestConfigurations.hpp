// The tournament mode's configuration as the application shell reaches it: the device token kept
// until a tournaments player exists to register it, and the reminders the mode leaves when the
// application goes to the background (the joined tournaments' ends and the full gas). The server
// client, the player and the ruby store come with the tournaments client.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velkor {

namespace platform {
class UserDefaults;
}

/// A remote text with one placeholder filled as plain text (the built-in text when unset).
using FestText = std::function<std::string(const std::string& property, const std::string& placeholder,
                                           const std::string& value)>;

/// Reminders of the tournaments the player joined: one shortly before a tournament ends and one
/// after it ended; tournaments ending within five minutes of each other share them. The list is
/// kept in the user defaults, so a run that never downloaded the tournaments still reminds.
class FestTournamentNotifications {
 public:
  static constexpr const char* kDefaultsKey = "tournamentNotifications";
  static constexpr double kGroupSpan = 300;
  static constexpr double kAboutToEndBefore = 600;
  static constexpr double kAboutToEndMinimumLead = 1200;
  static constexpr double kEndedDelay = 20;
  static constexpr int kEndedSpread = 120;

  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    /// The device's now, seconds since the reference date.
    std::function<double()> now;
    FestText text;
    /// A random 32-bit number.
    std::function<unsigned()> random;
  };

  explicit FestTournamentNotifications(Collaborators c);

  void load();
  void save();
  /// One entry per joined tournament: its name and end date.
  void updateActiveTournaments(const std::vector<std::pair<std::string, double>>& tournaments);
  void scheduleNotifications() const;

  struct Group {
    double date = 0;
    std::vector<std::string> names;
  };
  /// The stored entries grouped by end date, in stored order; unreadable entries are left out.
  std::vector<Group> groups() const;

 private:
  platform::UserDefaults& defaults() const;
  std::string text(const char* property, const std::string& value) const;

  Collaborators c_;
  std::vector<std::pair<std::string, std::string>> activeTournaments_;
};

/// The reminder that the player's gas is full again, at the date the tournaments player gave.
class FestStaminaNotification {
 public:
  static constexpr const char* kDefaultsKey = "festStaminaFillNotificationDate";

  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    /// The network-corrected now.
    std::function<double()> now;
    FestText text;
  };

  explicit FestStaminaNotification(Collaborators c);

  void load();
  void save();
  void updateStaminaFullDate(std::optional<double> date);
  const std::optional<double>& staminaFullDate() const { return staminaFullDate_; }
  void scheduleNotifications() const;

 private:
  platform::UserDefaults& defaults() const;

  Collaborators c_;
  std::optional<double> staminaFullDate_;
};

class FestConfigurations {
 public:
  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    std::function<double()> deviceNow;
    std::function<double()> networkNow;
    FestText text;
    std::function<unsigned()> random;
  };

  explicit FestConfigurations(Collaborators c);

  /// Kept until a tournaments player exists to register it with the tournaments server.
  void schedulePushToken(const std::string& token) { pushTokenToSend_ = token; }
  const std::optional<std::string>& pushTokenToSend() const { return pushTokenToSend_; }

  /// The tournament reminders, then the full-gas one.
  void scheduleNotifications() const;

  bool isFestOpen() const { return festOpen_; }
  void setIsFestOpen(bool open) { festOpen_ = open; }

  FestTournamentNotifications& notificationsTour() { return *notificationsTour_; }
  FestStaminaNotification& notificationsStamina() { return *notificationsStamina_; }

 private:
  std::unique_ptr<FestTournamentNotifications> notificationsTour_;
  std::unique_ptr<FestStaminaNotification> notificationsStamina_;
  std::optional<std::string> pushTokenToSend_;
  bool festOpen_ = false;
};

}  // namespace velkor
