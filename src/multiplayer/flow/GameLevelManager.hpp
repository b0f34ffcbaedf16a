// The multiplayer game being played or viewed, as the race end asks for it. So far only its id,
// set by whoever starts the turn; empty when no game is current.
#pragma once

#include <string>

namespace velkor {

class GameLevelManager {
 public:
  static GameLevelManager& sharedGameLevelManager();

  const std::string& currentGameId() const { return currentGameId_; }
  void setCurrentGameId(std::string gameId) { currentGameId_ = std::move(gameId); }

 private:
  std::string currentGameId_;
};

}  // namespace velkor
