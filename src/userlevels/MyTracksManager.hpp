// The player's stars and best time on each user-made level, by level id. So far kept for the
// run only; the race end reads and writes it.
#pragma once

#include <map>
#include <string>

namespace velkor {

class MyTracksManager {
 public:
  struct Stats {
    int stars = 0;
    float bestTime = -1;
  };

  static MyTracksManager& sharedInstance();

  /// 0 stars and best time −1 for a level without stats.
  Stats getPlayerStatsWithLevelId(const std::string& levelId) const;
  void savePlayerStatsWithLevelId(const std::string& levelId, int stars, float bestTime);
  int getPlayersTotalStars() const;

 private:
  std::map<std::string, Stats> stats_;
};

}  // namespace velkor
