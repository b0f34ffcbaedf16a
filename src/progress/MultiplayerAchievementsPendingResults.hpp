// Which achievements one multiplayer turn completed, filled while the turn's replay is watched
// and read when its results are viewed.
#pragma once

#include <map>
#include <string>

namespace velkor {

class MultiplayerAchievementsPendingResults {
 public:
  void setCompletedAchievement(const std::string& key) { achievementsResults_[key] = true; }
  bool getAchievementResult(const std::string& key) const {
    const auto found = achievementsResults_.find(key);
    return found != achievementsResults_.end() && found->second;
  }
  std::map<std::string, bool> getAchievementResults() const { return achievementsResults_; }

 private:
  std::map<std::string, bool> achievementsResults_;
};

}  // namespace velkor
