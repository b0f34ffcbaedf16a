/*
 * Chooses which opponents' ghosts to race on a track and loads them. The ranking is narrowed to
 * the picked positions, the shared ghost cache answers what it can, and one client read fetches
 * the rest. Downloaded races are checked against their rank before they enter the cache and
 * ghosts_. The callbacks hold the track weakly, so if it is destroyed during a read, neither its
 * ghosts nor the completion is touched.
 */
#include "fest/FestTrack.hpp"

#include <algorithm>

#include "common/Utils.hpp"
#include "fest/GhostsDynamoCache.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {

std::string FestTrack::worldName() const { return Utils::getWorldName(static_cast<int>(world_)); }

std::string FestTrack::name() const { return worldName() + " " + std::to_string(level_); }

std::shared_ptr<FestTrack> festTrack_trackWithDictionary(const platform::Json& track) {
  if (!track.isObject()) return nullptr;
  // An id or type that is not a string becomes empty, and the track is still created.
  const auto text = [](const platform::Json& v) { return v.isString() ? v.stringValue() : std::string(); };
  return std::make_shared<FestTrack>(static_cast<unsigned>(track["world"].unsignedIntegerValue()),
                                     static_cast<unsigned>(track["level"].unsignedIntegerValue()), text(track["id"]),
                                     text(track["type"]));
}

unsigned festTrack_world(const FestTrack* track) { return track ? track->world() : 0; }
unsigned festTrack_level(const FestTrack* track) { return track ? track->level() : 0; }

// A count of 3 gives 1, 2, 3. A count of 12 gives 1 to 5 plus five of the seven positions 6 to 12,
// drawn with bounds 7, 6, 5, 4 and 3.
std::vector<std::uint32_t> FestTrack::pickGhostPositionsWithMaxCount(std::uint32_t count, const Random& random) {
  std::vector<std::uint32_t> taken;
  for (std::uint32_t p = 1; p <= std::min<std::uint32_t>(count, 5); ++p) taken.push_back(p);
  std::vector<std::uint32_t> rest;
  for (std::uint32_t p = 6; p <= count; ++p) rest.push_back(p);
  const auto draw = [&](unsigned bound) {
    return random ? random(bound) : platform::RandomSource::shared().uniform(bound);
  };
  // A partial shuffle: each draw takes one of the positions not yet taken.
  for (std::size_t i = 0; i < rest.size() && i < 5; ++i) {
    // The clamp keeps j inside rest even if a supplied generator returns its bound. With 6 to 12
    // left, a first draw of 2 swaps 6 and 8 and takes 8; later draws start at index 1 and cannot
    // pick it again.
    const std::size_t j = i + std::min<std::size_t>(draw(static_cast<unsigned>(rest.size() - i)), rest.size() - i - 1);
    std::swap(rest[i], rest[j]);
    taken.push_back(rest[i]);
  }
  return taken;
}

// Positions are drawn from 1 to the size of the list, so the ranking should be numbered without
// gaps from 1; a rank numbered beyond the size is not chosen. A picked rank without a player id is
// not replaced by another.
std::map<std::string, TrackRank> FestTrack::ranksByPlayerIdForGhostsWithTrackRanking(
    const std::vector<TrackRank>& trackRanking, const Random& random) {
  const auto positions = pickGhostPositionsWithMaxCount(static_cast<std::uint32_t>(trackRanking.size()), random);
  std::map<std::string, TrackRank> ranks;
  for (const auto& rank : trackRanking) {
    if (!rank.playerId) continue;
    if (std::find(positions.begin(), positions.end(), rank.trackPosition) != positions.end()) ranks[*rank.playerId] = rank;
  }
  return ranks;
}

void FestTrack::downloadGhostsWithTournamentId(const std::string& tournamentId, const std::vector<TrackRank>& trackRanking,
                                               std::function<void(bool)> completion,
                                               GhostsDynamoClient::Collaborators services, Random random) {
  auto ranks = ranksByPlayerIdForGhostsWithTrackRanking(trackRanking, random);
  auto& cache = GhostsDynamoCache::sharedInstance();
  auto cached = cache.ghostsForTrackRanks(ranks);
  const auto missing = cache.playersWithoutGhostForRanks(ranks);
  // Drops null entries, so ghosts_ holds only real races.
  const auto kept = [](const GhostsDynamoCache::Ghosts& part) {
    Ghosts ghosts;
    for (const auto& [player, ghost] : part) {
      if (ghost) ghosts[player] = ghost;
    }
    return ghosts;
  };
  if (!shouldDownloadGhostsWithPlayerIds(missing)) {
    ghosts_ = kept(cached);
    platform::DispatchQueue& main = services.mainQueue ? *services.mainQueue : platform::DispatchQueue::main();
    // Posted rather than called directly, so the completion does not run inside this call even
    // when the cache had everything.
    main.async([completion = std::move(completion)] {
      if (completion) completion(true);
    });
    return;
  }
  std::weak_ptr<FestTrack> track = weak_from_this();
  const GhostsDynamoClient client(tournamentId, uid_, services);
  client.ghostsForPlayerWithIds(
      missing,
      [track, ranks, cached = kept(cached), completion](const std::vector<platform::PlistValue>& items) {
        auto self = track.lock();
        if (!self) return;
        Ghosts ghosts;
        for (const auto& item : items) {
          const auto rank = ranks.find(item["player_id"].stringValue());
          if (rank == ranks.end()) continue;
          auto race = DadosCorrida::ghostDataWithDictionary(item);
          // A stored race may not be the one the rank was earned with. One with another time or no
          // usable frame is skipped, and the download still counts as successful.
          if (race->usableFrames() < 1 || !rank->second.matchesGhostWithTime(race->tempo())) continue;
          GhostsDynamoCache::sharedInstance().cacheGhost(race, rank->first);
          ghosts[rank->first] = race;
        }
        // Added last, so a cached ghost wins over a downloaded one for the same player.
        for (const auto& [player, ghost] : cached) ghosts[player] = ghost;
        self->ghosts_ = std::move(ghosts);
        if (completion) completion(true);
      },
      [track, completion] {
        auto self = track.lock();
        if (!self) return;
        // Even ghosts found in the cache are left out, so that no value means a failed read and an
        // empty map means no usable ghosts.
        self->ghosts_.reset();
        if (completion) completion(false);
      });
}

void FestTrack::postGhostWithTournamentId(const std::string& tournamentId, const std::string& playerId,
                                          const DadosCorrida& ghost, std::function<void(bool)> completion,
                                          GhostsDynamoClient::Collaborators services) {
  // Checked before a client is created. The upload itself changes neither ghosts_ nor the shared
  // cache here.
  const auto frames = ghost.dataFrames();
  if (!frames) return;
  const GhostsDynamoClient client(tournamentId, uid_, services);
  client.postGhostForPlayerWithId(playerId, *frames, static_cast<double>(ghost.tempo()), ghost.bikeType(),
                                  std::move(completion));
}

}  // namespace velkor
