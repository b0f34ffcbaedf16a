// The level of a new multiplayer turn, when a game is created and when a turn is completed and the
// next one opened: the levels still in play in the player's games are avoided where the deck
// allows, each player's wins are lowered by half a win per poor-player count, and the older of
// the game's two apps bounds the levels (`MultiplayerUtils.randomLevel:…` hands its call here).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/data/RandomLevels.hpp"

namespace velkor {

class MultiplayerConfiguration;
class MultiplayerGame;

class NewTurnLevel {
 public:
  /// A user's poor-player level (`PoorPlayerIndicatorManager.returnLevelOfPoorPlayerForUser:`);
  /// none: 0 for everybody.
  std::function<int(const std::string& userId)> poorPlayerLevel;
  /// The count of the first pending multiplayer-wins achievement; none asks the achievements.
  std::function<int()> achievementWins;

  /// The level and world of the next turn, from `configuration`'s deck.
  LevelAndWorld choose(MultiplayerConfiguration& configuration,
                       const std::vector<std::shared_ptr<MultiplayerGame>>& gameList, int otherPlayerVictories,
                       const std::string& mineId, const std::string& otherUserId,
                       const MultiplayerGame* currentGame) const;

  /// The level indices in play, as decimal texts: both kept turns of every game waiting for the
  /// player's race or showing a result (states 0 and 2), then those of `currentGame`.
  static std::vector<std::string> usedLevels(const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                                             const MultiplayerGame* currentGame);
  /// `MultiplayerUtils.getAchievementMultiplayerWins`: the count of the first pending
  /// "kAchivMultiplayerWins" achievement, 0 when none is pending.
  static int achievementMultiplayerWins();
};

}  // namespace velkor
