// One tournament in full, as the server sends it for one id: tracks, members with their entered
// bikes and attempts, standings, each track's ranking and the prizes. A cached resource of 120 s;
// the race marks it dirty after a sent result.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestCachedResource.hpp"
#include "fest/FestTrack.hpp"
#include "fest/ItemProtocol.hpp"
#include "fest/TournamentMember.hpp"
#include "fest/TournamentStanding.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class TournamentDetails : public FestCachedResource {
 public:
  static constexpr double kMaxAge = 120;

  /// From the reply's "tournament" object.
  static std::shared_ptr<TournamentDetails> tournamentDetailsWithDictionary(const platform::Json& tournament,
                                                                            const NetworkClock* clock = nullptr);
  explicit TournamentDetails(const NetworkClock* clock = nullptr) : FestCachedResource(kMaxAge, clock), clock_(clock) {}
  /// Replaces the seven fields; the age and the dirty mark stay.
  void updateWithDictionary(const platform::Json& tournament);
  static std::vector<std::shared_ptr<ItemProtocol>> rewardsWithDictionary(const platform::Json& rewards);

  const std::string& uid() const { return uid_; }
  const std::vector<std::shared_ptr<FestTrack>>& tracks() const { return tracks_; }
  const std::map<std::string, TournamentMember>& members() const { return members_; }
  const std::map<std::string, std::vector<TrackRank>>& trackRankings() const { return trackRankings_; }
  const std::vector<TournamentStanding>& standings() const { return standings_; }
  const std::optional<double>& expiresAt() const { return expiresAt_; }
  const std::vector<std::shared_ptr<ItemProtocol>>& rewards() const { return rewards_; }

  const TournamentStanding* standingForPlayer(const std::string& playerId) const;
  std::int64_t positionForPlayer(const std::string& playerId) const;
  std::int32_t xpForPlayer(const std::string& playerId) const;
  std::shared_ptr<FestBike> bikeForPlayerId(const std::string& playerId) const;
  const QualifyingProgressInfo* progressInfoForPlayerId(const std::string& playerId, const std::string& trackId) const;
  void incrementPublishedAttemptsForPlayerId(const std::string& playerId, const std::string& trackId);
  void incrementMaxAttemptsForPlayerId(const std::string& playerId, const std::string& trackId);
  /// Whether the tournament ended, on the network-corrected clock.
  bool finished() const;

 private:
  QualifyingProgressInfo* progress(const std::string& playerId, const std::string& trackId);
  const NetworkClock* clock_;
  std::string uid_;
  std::vector<std::shared_ptr<FestTrack>> tracks_;
  std::map<std::string, TournamentMember> members_;
  std::map<std::string, std::vector<TrackRank>> trackRankings_;
  std::vector<TournamentStanding> standings_;
  std::optional<double> expiresAt_;
  std::vector<std::shared_ptr<ItemProtocol>> rewards_;
};

}  // namespace velkor
