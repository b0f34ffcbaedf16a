// The multiplayer player and the game being played or viewed, one object for the run. Nobody is
// logged in and no game is current until the multiplayer flow sets them; the race end also asks
// for the current game's id, set by whoever starts the turn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/User.hpp"

namespace velkor {

class GameLevelManager {
 public:
  static GameLevelManager& sharedGameLevelManager();

  const std::string& currentGameId() const { return currentGameId_; }
  void setCurrentGameId(std::string gameId) { currentGameId_ = std::move(gameId); }

  const std::shared_ptr<User>& currentUser() const { return currentUser_; }
  void setCurrentUser(std::shared_ptr<User> user) { currentUser_ = std::move(user); }
  const std::shared_ptr<MultiplayerGame>& getCurrentGame() const { return currentGame_; }
  /// The current user's games in memory, as the last synchronisation left them.
  const std::vector<std::shared_ptr<MultiplayerGame>>& gameList() const { return gameList_; }
  void setGameList(std::vector<std::shared_ptr<MultiplayerGame>> games) { gameList_ = std::move(games); }
  void setCurrentGame(std::shared_ptr<MultiplayerGame> game) { currentGame_ = std::move(game); }

 private:
  std::string currentGameId_;
  std::shared_ptr<User> currentUser_;
  std::shared_ptr<MultiplayerGame> currentGame_;
  std::vector<std::shared_ptr<MultiplayerGame>> gameList_;
};

}  // namespace velkor
