#include "multiplayer/data/MultiplayerConfiguration.hpp"

namespace velkor {

MultiplayerConfiguration& MultiplayerConfiguration::sharedMultiplayerConfiguration() {
  static auto* instance = new MultiplayerConfiguration();
  return *instance;
}

int MultiplayerConfiguration::getTurnWhenDiedByGameId(const std::string& gameId) const {
  const auto it = turnWhenDied_.find(gameId);
  return it == turnWhenDied_.end() ? -1 : it->second;
}

}  // namespace velkor
