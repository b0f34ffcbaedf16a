/*
 * Turns a player's games, wins and opponent into the arguments of one deck draw, then converts the
 * dealt index to a level and world. `choose` drives the rest: it collects the level indices to
 * avoid, lowers each player's wins, finds the version bound and leaves the pick itself to the
 * configuration. The object holds no state besides two optional callbacks, which replace the
 * defaults when set.
 */
#include "multiplayer/data/NewTurnLevel.hpp"

#include <algorithm>
#include <climits>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"

namespace velkor {

namespace {

void addTurnLevels(const MultiplayerGame& game, std::vector<std::string>& used) {
  for (const auto& index : {game.minorTurnLevelIndex(), game.biggerTurnLevelIndex()}) {
    if (index) used.push_back(std::to_string(*index));
  }
}

// Half a win less per poor-player count, cut toward zero.
int adjustedWins(double wins, int poorPlayerLevel) {
  // Clamped first, since a double outside the int range has no defined conversion. 7 wins at
  // poor-player level 3 give 5.5, so 5; 0 wins give -1.5, so -1, as nothing stops the result at
  // zero.
  return static_cast<int>(std::clamp(wins - 0.5 * poorPlayerLevel, double{INT_MIN}, double{INT_MAX}));
}

}  // namespace

std::vector<std::string> NewTurnLevel::usedLevels(const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                                                  const MultiplayerGame* currentGame) {
  std::vector<std::string> used;
  for (const auto& game : gameList) {
    if (game && (game->getCurrentState() == 0 || game->getCurrentState() == 2)) addTurnLevels(*game, used);
  }
  if (currentGame) addTurnLevels(*currentGame, used);
  return used;
}

int NewTurnLevel::achievementMultiplayerWins() {
  const auto pending = AchievementsManager::sharedAchievementsManager().getPendingAchievement("kAchivMultiplayerWins");
  return pending.empty() || !pending.front() ? 0 : pending.front()->getNumber();
}

LevelAndWorld NewTurnLevel::choose(MultiplayerConfiguration& configuration,
                                   const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                                   int otherPlayerVictories, const std::string& mineId,
                                   const std::string& otherUserId, const MultiplayerGame* currentGame) const {
  long long listWins = 0;
  for (const auto& game : gameList) {
    if (game) listWins += game->getMyWins();
  }
  const auto poor = [this](const std::string& id) { return poorPlayerLevel ? poorPlayerLevel(id) : 0; };
  // The larger of the two sources counts, not their sum, so wins known to both are not counted
  // twice.
  const long long ownWins = std::max<long long>(listWins, achievementWins ? achievementWins() : achievementMultiplayerWins());
  const int myWins = adjustedWins(static_cast<double>(ownWins), poor(mineId));
  const int otherWins = adjustedWins(otherPlayerVictories, poor(otherUserId));
  // Without a current game the version is 0, which passes none of the version tests in
  // `RandomLevels::levelLimit`.
  const int lowestVersion = currentGame ? std::min(currentGame->creatorVersion(), currentGame->oponnentVersion()) : 0;
  const int index = configuration.getNextRandomLevel(usedLevels(gameList, currentGame), myWins, otherWins, lowestVersion);
  return RandomLevels::levelOfIndex(index);
}

}  // namespace velkor
