/*
 * Holds one tournament's full state and answers lookups by player and track. An update rebuilds
 * the collections from the reply, joining player names from the members into standings and
 * rankings, and then replaces the old ones. Pointers handed out by the lookups lead into those
 * collections, so they must not be kept across an update. Between updates the attempt counters can
 * be raised locally.
 */
#include "fest/TournamentDetails.hpp"

#include "common/NSDateNtp.hpp"
#include "fest/FestDates.hpp"
#include "fest/FestPart.hpp"

namespace velkor {

std::shared_ptr<TournamentDetails> TournamentDetails::tournamentDetailsWithDictionary(const platform::Json& tournament,
                                                                                      const NetworkClock* clock) {
  auto details = std::make_shared<TournamentDetails>(clock);
  details->updateWithDictionary(tournament);
  return details;
}

std::vector<std::shared_ptr<ItemProtocol>> TournamentDetails::rewardsWithDictionary(const platform::Json& rewards) {
  std::vector<std::shared_ptr<ItemProtocol>> out;
  for (const auto& r : rewards.elements()) {
    if (r["type"].stringValue() == "bike") {
      out.push_back(FestBike::bikeWithDictionary(r));
    } else {
      // Every type other than "bike" is read as a part.
      out.push_back(FestPart::partWithDictionary(r));
    }
  }
  return out;
}

void TournamentDetails::updateWithDictionary(const platform::Json& t) {
  expiresAt_ = t["expires_at"].isString() ? FestDates::dateWithISOMessage(t["expires_at"].stringValue()) : std::nullopt;
  std::map<std::string, TournamentMember> members;
  for (const auto& m : t["members"].elements()) {
    auto member = TournamentMember::memberWithDictionary(m);
    // A member without an id is dropped; when an id appears twice, the later entry wins.
    if (member.playerId) members[*member.playerId] = std::move(member);
  }
  // Reads the local members map, so the members must be parsed before this is used and moved into
  // members_ only afterwards. A missing or unknown id gives no name.
  const auto nameOf = [&members](const std::optional<std::string>& id) -> std::optional<std::string> {
    if (!id) return std::nullopt;
    auto it = members.find(*id);
    return it == members.end() ? std::nullopt : it->second.playerName;
  };
  std::vector<TournamentStanding> standings;
  for (const auto& s : t["standings"].elements()) {
    // A standing that cannot be read is left out, while the ranking rows below are all kept, with
    // or without a name.
    if (auto standing = TournamentStanding::standingWithDictionary(s)) {
      standing->playerName = nameOf(standing->playerId);
      standings.push_back(std::move(*standing));
    }
  }
  std::map<std::string, std::vector<TrackRank>> rankings;
  const auto byTrack = t["track_rankings"];
  for (const auto& track : byTrack.keys()) {
    // Creates the entry even when the track has no rows, so the track still appears among the
    // rankings.
    auto& list = rankings[track];
    for (const auto& r : byTrack[track].elements()) {
      auto rank = TrackRank::rankWithDictionary(r);
      rank.playerName = nameOf(rank.playerId);
      list.push_back(std::move(rank));
    }
  }
  std::vector<std::shared_ptr<FestTrack>> tracks;
  for (const auto& track : t["course_info"]["tracks"].elements()) {
    // Unreadable tracks are dropped, so the list holds no null pointers.
    if (auto made = festTrack_trackWithDictionary(track)) tracks.push_back(std::move(made));
  }
  uid_ = t["id"].isString() ? t["id"].stringValue() : "";
  tracks_ = std::move(tracks);
  members_ = std::move(members);
  trackRankings_ = std::move(rankings);
  standings_ = std::move(standings);
  rewards_ = rewardsWithDictionary(t["course_info"]["rewards"]);
}

const TournamentStanding* TournamentDetails::standingForPlayer(const std::string& playerId) const {
  for (const auto& s : standings_) {
    if (s.playerId == playerId) return &s;
  }
  return nullptr;
}

std::int64_t TournamentDetails::positionForPlayer(const std::string& playerId) const {
  const auto* s = standingForPlayer(playerId);
  // 0 means that the player has no standing.
  return s ? s->position : 0;
}

std::int32_t TournamentDetails::xpForPlayer(const std::string& playerId) const {
  const auto* s = standingForPlayer(playerId);
  return s ? s->xp : 0;
}

std::shared_ptr<FestBike> TournamentDetails::bikeForPlayerId(const std::string& playerId) const {
  auto it = members_.find(playerId);
  return it == members_.end() ? nullptr : it->second.bike;
}

const QualifyingProgressInfo* TournamentDetails::progressInfoForPlayerId(const std::string& playerId,
                                                                         const std::string& trackId) const {
  auto m = members_.find(playerId);
  if (m == members_.end()) return nullptr;
  auto p = m->second.qualifyingProgress.find(trackId);
  return p == m->second.qualifyingProgress.end() ? nullptr : &p->second;
}

// Shares the const lookup. The cast is legal because this method is not const, so the member it
// reaches is not const either.
QualifyingProgressInfo* TournamentDetails::progress(const std::string& playerId, const std::string& trackId) {
  return const_cast<QualifyingProgressInfo*>(progressInfoForPlayerId(playerId, trackId));
}

// Changes the local copy and sends nothing; the next update overwrites it with the server's count.
// An unknown player or track is ignored.
void TournamentDetails::incrementPublishedAttemptsForPlayerId(const std::string& playerId, const std::string& trackId) {
  if (auto* p = progress(playerId, trackId)) p->publishedQualifyingAttempts += 1;
}

void TournamentDetails::incrementMaxAttemptsForPlayerId(const std::string& playerId, const std::string& trackId) {
  if (auto* p = progress(playerId, trackId)) p->maxQualifyingAttempts += 1;
}

// Without an end date the tournament counts as running. An end 10 seconds ago gives -10 and so
// true; the exact end moment gives 0 and still false.
bool TournamentDetails::finished() const {
  if (!expiresAt_) return false;
  return NSDateNtp::timeIntervalSinceNTPNow(*expiresAt_, clock_ ? *clock_ : NetworkClock::shared()) < 0;
}

}  // namespace velkor
