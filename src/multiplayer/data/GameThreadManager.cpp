#include "multiplayer/data/GameThreadManager.hpp"

namespace velkor {

GameThreadManager& GameThreadManager::sharedGameThreadManager() {
  static auto* instance = new GameThreadManager();
  return *instance;
}

}  // namespace velkor
