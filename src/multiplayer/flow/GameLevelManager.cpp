#include "multiplayer/flow/GameLevelManager.hpp"

#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

GameLevelManager& GameLevelManager::sharedGameLevelManager() { return ApplicationInstance<GameLevelManager>::get(); }

}  // namespace velkor
