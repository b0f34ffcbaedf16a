// The local player's game-service sign-in and the cache of the player's achievements, through
// which the achievement system reports progress; the notification registration with its device
// token; the analytics reports of a notification that brought the player in; and the two
// achievements that depend on the device. The desktop has no push service, so registration for
// remote notifications always fails; tests hand tokens and payloads in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor::platform {
class GameCenter;
}

namespace velkor {

class AchievementsManager;

class GameCenterEntryPoints {
 public:
  enum class ApplicationState { Active, Inactive, Background };

  /// One cached achievement of the game service.
  struct GameCenterAchievement {
    std::string identifier;
    double percentComplete = 0;
    bool completed() const { return percentComplete >= 100; }
  };

  /// Unset hooks do nothing (questions answer no); `gameCenter` and `achievements` none: the
  /// shared ones.
  struct Collaborators {
    platform::GameCenter* gameCenter = nullptr;
    AchievementsManager* achievements = nullptr;
    std::function<ApplicationState()> applicationState;
    /// `MultiplayerConfiguration.isPushNotificationEnabled`.
    std::function<bool()> isPushNotificationEnabled;
    /// Whether the device can send text messages (the desktop cannot).
    std::function<bool()> canSendText;
    /// `GameLevelManager.sendPushNotificationToken:` (ends in the push-token upload).
    std::function<void(const std::string& token)> sendPushNotificationToken;
    /// `FestConfigurations.schedulePushToken:`.
    std::function<void(const std::string& token)> schedulePushToken;
    /// `GameLevelManager.trySyncAllGames`.
    std::function<void()> trySyncAllGames;
    /// A local notification due now with this text (the reminders' scheduler).
    std::function<void(const std::string& text)> scheduleLocalNotificationNow;
    /// Registration for remote notifications; the answer comes back through the two entries below.
    std::function<void()> registerForRemoteNotifications;
    // Analytics (`VelkorAnalytics`).
    std::function<void()> askedForUserNotifications;
    std::function<void(bool registered)> sendStatusForUserNotifications;
    std::function<void()> errorForUserNotifications;
    std::function<void(const std::optional<std::string>& text)> appTriggeredFromLocalNotification;
    std::function<void(const std::optional<std::string>& text)> appTriggeredFromRemoteNotification;
  };

  GameCenterEntryPoints();
  explicit GameCenterEntryPoints(Collaborators collaborators);
  void setCollaborators(Collaborators collaborators) { with_ = std::move(collaborators); }

  // Game service.
  void authenticateLocalPlayer();
  void loadAchievements();
  GameCenterAchievement& getAchievementForIdentifier(const std::string& identifier);
  void reportAchievementIdentifier(const std::string& identifier, float percent);
  std::size_t getNumberOfAchievements() const { return achievementsDictionary_.size(); }
  std::size_t getNumberOfAchievementsCompleted() const;
  const std::optional<std::string>& gameCenterName() const { return gameCenterName_; }

  // Notifications.
  /// Whether the platform offers user-notification settings (the desktop does).
  void registerNotifications(bool offersUserNotificationSettings = true);
  void didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<std::uint8_t>& token);
  void didFailToRegisterForRemoteNotifications();
  void didReceiveRemoteNotification(const platform::PlistValue& payload);
  /// A local notification with its alert text.
  void didReceiveLocalNotification(const std::optional<std::string>& alertText);
  void appTriggeredFromLocalNotification(const std::optional<std::string>& alertText);
  void appTriggeredFromRemoteNotification(const platform::PlistValue& payload);
  const std::optional<std::string>& pushNotificationToken() const { return pushNotificationToken_; }

  // Device achievements.
  void checkForPushNotificationOnAchievement();
  void checkAchievementsForSpecificDevices();

  /// Lower-case hexadecimal, two digits a byte, no separators.
  static std::string tokenText(const std::vector<std::uint8_t>& token);
  /// The text a remote payload reports: "alert" when a text, its "body" when a dictionary.
  static std::optional<std::string> remoteAlertText(const platform::PlistValue& payload);

 private:
  platform::GameCenter& gameCenter() const;
  AchievementsManager& achievements() const;
  bool openedByThePlayer() const;

  Collaborators with_;
  std::optional<std::string> gameCenterName_;
  std::map<std::string, GameCenterAchievement> achievementsDictionary_;
  std::optional<std::string> pushNotificationToken_;
};

}  // namespace velkor
