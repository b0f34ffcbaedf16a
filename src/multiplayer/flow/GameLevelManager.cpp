#include "multiplayer/flow/GameLevelManager.hpp"

#include "common/ApplicationInstance.hpp"

namespace velkor {

GameLevelManager& GameLevelManager::sharedGameLevelManager() { return ApplicationInstance<GameLevelManager>::get(); }

}  // namespace velkor
