#include "multiplayer/flow/GameLevelManager.hpp"

namespace velkor {

GameLevelManager& GameLevelManager::sharedGameLevelManager() {
  static auto* instance = new GameLevelManager();
  return *instance;
}

}  // namespace velkor
