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

  /// Whether the shop may offer its products in popups between races. Until the remote settings
  /// give a value, YES: the date rule of the unset setting answers YES on every device since 2013.
  bool shouldShowPopUps() const { return shouldShowPopUps_; }
  void setShouldShowPopUps(bool show) { shouldShowPopUps_ = show; }

 private:
  std::map<std::string, int> turnWhenDied_;
  bool shouldShowPopUps_ = true;
};

}  // namespace velkor
