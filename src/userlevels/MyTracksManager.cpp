#include "userlevels/MyTracksManager.hpp"

#include "common/ApplicationInstance.hpp"

namespace velkor {

MyTracksManager& MyTracksManager::sharedInstance() { return ApplicationInstance<MyTracksManager>::get(); }

MyTracksManager::Stats MyTracksManager::getPlayerStatsWithLevelId(const std::string& levelId) const {
  const auto it = stats_.find(levelId);
  return it == stats_.end() ? Stats{} : it->second;
}

void MyTracksManager::savePlayerStatsWithLevelId(const std::string& levelId, int stars, float bestTime) {
  stats_[levelId] = Stats{stars, bestTime};
}

int MyTracksManager::getPlayersTotalStars() const {
  int total = 0;
  for (const auto& [id, s] : stats_) total += s.stars;
  return total;
}

}  // namespace velkor
