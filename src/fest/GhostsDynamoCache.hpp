// Tournament track ghosts kept in memory for the run, one per player whatever the tournament or
// track: a ghost stands for a player's best time only for 300 s on the network-corrected clock,
// and only while that time is still the one the tournaments server ranks. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "fest/TournamentStanding.hpp"

namespace velkor {

class DadosCorrida;

struct CachedGhost {
  static constexpr double kLifetime = 300;
  std::shared_ptr<DadosCorrida> ghost;
  /// Seconds since the reference date, on the network-corrected clock.
  double expiresAt = 0;
  bool expired() const;
};

class GhostsDynamoCache {
 public:
  /// Per taken player: the cached ghost that matches the rank's time, or none (a placeholder).
  using Ghosts = std::map<std::string, std::shared_ptr<DadosCorrida>>;

  static GhostsDynamoCache& sharedInstance();

  Ghosts ghostsForTrackRanks(const std::map<std::string, TrackRank>& ranks) const;
  /// The players whose ghost must be read: none cached, expired (dropped here) or of another time.
  std::vector<std::string> playersWithoutGhostForRanks(const std::map<std::string, TrackRank>& ranks);
  void cacheGhost(std::shared_ptr<DadosCorrida> ghost, const std::string& playerId);
  std::map<std::string, CachedGhost>& ghostCache() { return ghostCache_; }

 private:
  std::map<std::string, CachedGhost> ghostCache_;
};

}  // namespace velkor
