#include "multiplayer/data/MultiplayerConfiguration.hpp"

#include "common/ApplicationInstance.hpp"

namespace velkor {

MultiplayerConfiguration& MultiplayerConfiguration::sharedMultiplayerConfiguration() {
  return ApplicationInstance<MultiplayerConfiguration>::get();
}

int MultiplayerConfiguration::getTurnWhenDiedByGameId(const std::string& gameId) const {
  const auto it = turnWhenDied_.find(gameId);
  return it == turnWhenDied_.end() ? -1 : it->second;
}

}  // namespace velkor
