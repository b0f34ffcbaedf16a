/*
 * Reads a tournament member from JSON, with the entered bike and the qualifying attempts keyed by
 * track id.
 */
#include "fest/TournamentMember.hpp"

namespace velkor {

namespace {

// Keeps a missing value apart from an empty string.
std::optional<std::string> text(const platform::Json& v) {
  if (!v.isString()) return std::nullopt;
  return v.stringValue();
}

}  // namespace

QualifyingProgressInfo QualifyingProgressInfo::progressInfoWithDictionary(const platform::Json& p) {
  return {text(p["track_id"]).value_or(""), p["max_qualifying_attempts"].unsignedIntegerValue(),
          p["published_qualifying_attempts"].unsignedIntegerValue()};
}

TournamentMember TournamentMember::memberWithDictionary(const platform::Json& m) {
  TournamentMember member;
  member.playerId = text(m["player_id"]);
  member.playerName = text(m["player_name"]);
  for (const auto& p : m["qualifying_progress"].elements()) {
    auto info = QualifyingProgressInfo::progressInfoWithDictionary(p);
    // A repeated track id keeps its last entry, and entries without an id share the empty key.
    member.qualifyingProgress[info.trackId] = info;
  }
  member.bike = FestBike::bikeWithDictionary(m["bike_descriptor"]);
  return member;
}

}  // namespace velkor
