/*
 * Signs the player in to the game service, keeps a local cache of achievement percentages, and
 * routes notification events to the hooks in with_. A successful sign-in links the achievements
 * and fills the cache; reports write to the cache first and then to the service. A registration
 * for remote notifications ends in either the token entry or the failure entry, which set or clear
 * the kept token before they tell the hooks.
 */
#include "shell/GameCenterEntryPoints.hpp"

#include <exception>

#include "platform/gamecenter/GameCenter.hpp"
#include "progress/AchievementsManager.hpp"

namespace velkor {

using platform::PlistValue;

GameCenterEntryPoints::GameCenterEntryPoints() = default;

GameCenterEntryPoints::GameCenterEntryPoints(Collaborators collaborators) : with_(std::move(collaborators)) {}

// Resolved at each call, so collaborators set after construction take effect at once.
platform::GameCenter& GameCenterEntryPoints::gameCenter() const {
  return with_.gameCenter ? *with_.gameCenter : platform::GameCenter::shared();
}

AchievementsManager& GameCenterEntryPoints::achievements() const {
  return with_.achievements ? *with_.achievements : AchievementsManager::sharedAchievementsManager();
}

// The reply may come later and uses `this`, so this object must still exist then. Success is
// judged by the player's state when the reply arrives.
void GameCenterEntryPoints::authenticateLocalPlayer() {
  // The service's own login screen is never shown; its error is not looked at.
  gameCenter().authenticate([this](const std::optional<platform::Error>&) {
    const auto player = gameCenter().localPlayer();
    if (player.authenticated) {
      gameCenterName_ = player.alias;
      achievements().linkAchievementToGameCenterAchievement();
      loadAchievements();
    } else {
      achievements().unlinkAchievementToGameCenterAchievement();
    }
  });
}

// Merges into the cache: the service's percentage replaces the cached one, and entries the service
// does not list stay as they are.
void GameCenterEntryPoints::loadAchievements() {
  if (!gameCenter().localPlayer().authenticated) return;  // an error leaves the cache as it is
  for (const auto& [identifier, percent] : gameCenter().achievements()) {
    achievementsDictionary_[identifier] = GameCenterAchievement{identifier, percent};
  }
}

// An unknown identifier is added at 0 percent, so asking also raises getNumberOfAchievements().
// The reference stays valid while other entries are added, because a std::map does not move its
// nodes.
GameCenterEntryPoints::GameCenterAchievement& GameCenterEntryPoints::getAchievementForIdentifier(
    const std::string& identifier) {
  auto [it, added] = achievementsDictionary_.try_emplace(identifier, GameCenterAchievement{identifier, 0});
  return it->second;
}

void GameCenterEntryPoints::reportAchievementIdentifier(const std::string& identifier, float percent) {
  try {
    GameCenterAchievement& achievement = getAchievementForIdentifier(identifier);
    // The cache is updated before the service is called, so it holds the new percentage even when
    // the report throws.
    achievement.percentComplete = static_cast<double>(percent);
    gameCenter().reportAchievement(identifier, achievement.percentComplete, [](const std::optional<platform::Error>&) {});
  } catch (const std::exception&) {
    // A failed report is dropped; the achievement reports again when it next grows.
  }
}

std::size_t GameCenterEntryPoints::getNumberOfAchievementsCompleted() const {
  std::size_t count = 0;
  for (const auto& [identifier, achievement] : achievementsDictionary_) count += achievement.completed() ? 1 : 0;
  return count;
}

void GameCenterEntryPoints::registerNotifications(bool offersUserNotificationSettings) {
  if (with_.askedForUserNotifications) with_.askedForUserNotifications();
  // With the default argument no welcome reminder is scheduled; it goes out just where the
  // platform offers no notification settings.
  if (!offersUserNotificationSettings && with_.scheduleLocalNotificationNow) {
    with_.scheduleLocalNotificationNow("Welcome to Velkor!");
  }
  if (with_.registerForRemoteNotifications) {
    with_.registerForRemoteNotifications();
  } else {
    // No push service on the desktop: registration fails at once.
    didFailToRegisterForRemoteNotifications();
  }
}

// The high half of the byte comes first and leading zeros are kept: the bytes 0x07 and 0xAF give
// "07af".
std::string GameCenterEntryPoints::tokenText(const std::vector<std::uint8_t>& token) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : token) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

void GameCenterEntryPoints::didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<std::uint8_t>& token) {
  const std::string text = tokenText(token);
  // An empty token leaves the kept one untouched and reaches no hook.
  if (text.empty()) return;
  pushNotificationToken_ = text;
  checkForPushNotificationOnAchievement();
  if (with_.sendPushNotificationToken) with_.sendPushNotificationToken(text);
  if (with_.schedulePushToken) with_.schedulePushToken(text);
  if (with_.sendStatusForUserNotifications) with_.sendStatusForUserNotifications(true);
}

// Forgets an earlier token too, so pushNotificationToken() is empty after a failure.
void GameCenterEntryPoints::didFailToRegisterForRemoteNotifications() {
  pushNotificationToken_.reset();
  if (with_.errorForUserNotifications) with_.errorForUserNotifications();
}

// A notification that arrives while the application is active was not what brought the player in.
// Without a state hook the application counts as active, so nothing is reported as opened.
bool GameCenterEntryPoints::openedByThePlayer() const {
  const ApplicationState state = with_.applicationState ? with_.applicationState() : ApplicationState::Active;
  return state != ApplicationState::Active;
}

// The games are synchronised whether or not the player opened the notification; the analytics
// report depends on it.
void GameCenterEntryPoints::didReceiveRemoteNotification(const PlistValue& payload) {
  if (with_.trySyncAllGames) with_.trySyncAllGames();
  if (openedByThePlayer()) appTriggeredFromRemoteNotification(payload);
}

void GameCenterEntryPoints::didReceiveLocalNotification(const std::optional<std::string>& alertText) {
  if (openedByThePlayer()) appTriggeredFromLocalNotification(alertText);
}

void GameCenterEntryPoints::appTriggeredFromLocalNotification(const std::optional<std::string>& alertText) {
  if (with_.appTriggeredFromLocalNotification) with_.appTriggeredFromLocalNotification(alertText);
}

std::optional<std::string> GameCenterEntryPoints::remoteAlertText(const PlistValue& payload) {
  const PlistValue& alert = payload["alert"];
  if (alert.is(PlistValue::Type::String)) return alert.stringValue();
  if (alert.is(PlistValue::Type::Dictionary)) {
    const PlistValue& body = alert["body"];
    if (body.is(PlistValue::Type::String)) return body.stringValue();
  }
  // Other types, or a dictionary whose "body" is not a text, give no text; the opening is still
  // reported, without one.
  return std::nullopt;
}

void GameCenterEntryPoints::appTriggeredFromRemoteNotification(const PlistValue& payload) {
  if (with_.appTriggeredFromRemoteNotification) with_.appTriggeredFromRemoteNotification(remoteAlertText(payload));
}

void GameCenterEntryPoints::checkForPushNotificationOnAchievement() {
  // An unset hook counts as push notifications being off, so the achievement does not advance.
  if (!with_.isPushNotificationEnabled || !with_.isPushNotificationEnabled()) return;
  for (const auto& achievement : achievements().getPendingAchievement("kAchivPushNotificationOn")) achievement->addNumber();
}

void GameCenterEntryPoints::checkAchievementsForSpecificDevices() {
  // Devices without text messages earn the achievement of inviting by text anyway.
  if (with_.canSendText && with_.canSendText()) return;
  for (const auto& achievement : achievements().getPendingAchievement("kAchivCreateGameWithSMS")) achievement->addNumber();
}

}  // namespace velkor
