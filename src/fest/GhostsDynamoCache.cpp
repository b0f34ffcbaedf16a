/*
 * Serves ghosts from a map keyed by player and accepts one only if its time matches the rank
 * passed in. Asking for the players without a ghost drops the expired entries and names those to
 * read, and cacheGhost stores what was read. The lookup by ranks does not check expiry itself, so
 * it relies on that earlier call to have dropped old entries.
 */
#include "fest/GhostsDynamoCache.hpp"

#include "common/NSDateNtp.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {

bool CachedGhost::expired() const { return NSDateNtp::pastNTP(expiresAt); }

GhostsDynamoCache& GhostsDynamoCache::sharedInstance() {
  static GhostsDynamoCache cache;
  return cache;
}

GhostsDynamoCache::Ghosts GhostsDynamoCache::ghostsForTrackRanks(const std::map<std::string, TrackRank>& ranks) const {
  Ghosts ghosts;
  for (const auto& [player, rank] : ranks) {
    const auto cached = ghostCache_.find(player);
    const bool matches = cached != ghostCache_.end() && cached->second.ghost &&
                         rank.matchesGhostWithTime(cached->second.ghost->tempo());
    // Each ranked player gets an entry, null when nothing matches, so callers must test the
    // pointer.
    ghosts[player] = matches ? cached->second.ghost : nullptr;
  }
  return ghosts;
}

std::vector<std::string> GhostsDynamoCache::playersWithoutGhostForRanks(const std::map<std::string, TrackRank>& ranks) {
  std::vector<std::string> players;
  for (const auto& [player, rank] : ranks) {
    auto cached = ghostCache_.find(player);
    if (cached != ghostCache_.end() && cached->second.expired()) {
      ghostCache_.erase(cached);
      // Erasing invalidates the iterator; setting it to end() makes the test below count the
      // player as missing.
      cached = ghostCache_.end();
    }
    if (cached == ghostCache_.end() || !cached->second.ghost || !rank.matchesGhostWithTime(cached->second.ghost->tempo())) {
      players.push_back(player);
    }
  }
  return players;
}

void GhostsDynamoCache::cacheGhost(std::shared_ptr<DadosCorrida> ghost, const std::string& playerId) {
  // Replaces the player's earlier entry and starts a new lifetime. A null ghost can be stored, but
  // the player is still listed as missing.
  ghostCache_[playerId] = CachedGhost{std::move(ghost), NSDateNtp::dateNTP() + CachedGhost::kLifetime};
}

}  // namespace velkor
