// The multiplayer settings. So far the turn number recorded for a game whose turn was sent before
// the opponent raced (the watched result then knows on which attempt the turn was won), kept for
// the run, and whether the shop may show its optional offer popups. The remote settings and their
// stored file are not read yet.
#pragma once

#include <map>
#include <string>

namespace velkor {

class MultiplayerConfiguration {
 public:
  static MultiplayerConfiguration& sharedMultiplayerConfiguration();

  /// −1 when none was recorded for the game.
  int getTurnWhenDiedByGameId(const std::string& gameId) const;
  void setTurnWhenDiedByGameId(const std::string& gameId, int turnNumber) { turnWhenDied_[gameId] = turnNumber; }
  /// The banners' ad-unit id, copied from the remote settings' "admobid" after each download.
  std::string adMobId() const { return adMobId_; }
  void setAdMobId(std::string id) { adMobId_ = std::move(id); }

  /// Where the geo-IP locator puts the player: 0 unknown, 1 inside the region's box, 2 elsewhere.
  void updateWhereisUser(int region) { whereIsUser_ = region; }
  int whereIsUser() const { return whereIsUser_; }
  /// Whether the player allowed push notifications. The desktop has no push service.
  bool isPushNotificationEnabled() const { return pushNotificationEnabled_; }
  void setPushNotificationEnabled(bool enabled) { pushNotificationEnabled_ = enabled; }

  /// Whether the shop may offer its products in popups between races. Until the remote settings
  /// give a value, YES: the date rule of the unset setting answers YES on every device since 2013.
  bool shouldShowPopUps() const { return shouldShowPopUps_; }
  void setShouldShowPopUps(bool show) { shouldShowPopUps_ = show; }

 private:
  std::map<std::string, int> turnWhenDied_;
  int whereIsUser_ = 0;
  bool pushNotificationEnabled_ = false;
  std::string adMobId_;
  bool shouldShowPopUps_ = true;
};

}  // namespace velkor
