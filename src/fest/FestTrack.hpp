// One track of a tournament: a built-in level (world and level) under the server's track id and
// type, with the ghosts of its last download. Ghosts are read for the five best positions and up
// to five drawn from the rest, and used only when their time is the rank's best time; the track
// must be owned by a shared_ptr while a download or upload runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/GhostsDynamoClient.hpp"
#include "fest/TournamentStanding.hpp"

#include "platform/foundation/Json.hpp"

namespace velkor {

class DadosCorrida;

class FestTrack : public std::enable_shared_from_this<FestTrack> {
 public:
  using Ghosts = std::map<std::string, std::shared_ptr<DadosCorrida>>;
  /// A uniform draw in [0, bound).
  using Random = std::function<unsigned(unsigned bound)>;

  FestTrack(unsigned world, unsigned level, std::string uid, std::string type)
      : world_(world), level_(level), uid_(std::move(uid)), type_(std::move(type)) {}

  unsigned world() const { return world_; }
  unsigned level() const { return level_; }
  const std::string& uid() const { return uid_; }
  const std::string& type() const { return type_; }
  /// "<world name> <level>".
  std::string name() const;
  std::string worldName() const;

  /// Player id to recorded race; none after a failed download.
  const std::optional<Ghosts>& ghosts() const { return ghosts_; }
  void setGhosts(std::optional<Ghosts> ghosts) { ghosts_ = std::move(ghosts); }

  /// Fills `ghosts` from the cache and one batch read of the players it lacks; NO (and no
  /// ghosts) when the read got no answer. The completion runs on the main queue.
  void downloadGhostsWithTournamentId(const std::string& tournamentId, const std::vector<TrackRank>& trackRanking,
                                      std::function<void(bool succeeded)> completion,
                                      GhostsDynamoClient::Collaborators services = {}, Random random = nullptr);
  /// Writes the player's ghost; a race without a valid frame sends nothing and reports nothing.
  void postGhostWithTournamentId(const std::string& tournamentId, const std::string& playerId,
                                 const DadosCorrida& ghost, std::function<void(bool succeeded)> completion,
                                 GhostsDynamoClient::Collaborators services = {});

  /// Positions 1 to 5, and up to 5 drawn without repetition from 6 to `count`.
  static std::vector<std::uint32_t> pickGhostPositionsWithMaxCount(std::uint32_t count, const Random& random = nullptr);
  /// The ranks at the taken positions, by player id (ranks without one are skipped).
  static std::map<std::string, TrackRank> ranksByPlayerIdForGhostsWithTrackRanking(
      const std::vector<TrackRank>& trackRanking, const Random& random = nullptr);
  static bool shouldDownloadGhostsWithPlayerIds(const std::vector<std::string>& playerIds) { return !playerIds.empty(); }

 private:
  unsigned world_;
  unsigned level_;
  std::string uid_;
  std::string type_;
  std::optional<Ghosts> ghosts_;
};

/// A track from its JSON object ("id", "type", "world", "level"); none for a value that is not an object.
std::shared_ptr<FestTrack> festTrack_trackWithDictionary(const platform::Json& track);
unsigned festTrack_world(const FestTrack* track);
unsigned festTrack_level(const FestTrack* track);

}  // namespace velkor
