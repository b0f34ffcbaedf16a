/*
 * Copies one player's standing, or rank on one track, out of the server's JSON into plain structs.
 * Neither parser fills playerName, which is left as none.
 */
#include "fest/TournamentStanding.hpp"

namespace velkor {

namespace {

// Keeps a missing id apart from an empty one: a value that is not a string gives none, while "" is
// kept.
std::optional<std::string> text(const platform::Json& v) {
  if (!v.isString()) return std::nullopt;
  return v.stringValue();
}

// A value of another kind gives 0, which callers cannot tell from a real 0.
double number(const platform::Json& v) { return v.isNumber() ? v.doubleValue() : 0; }

}  // namespace

std::optional<TournamentStanding> TournamentStanding::standingWithDictionary(const platform::Json& s) {
  if (!s.isObject()) return std::nullopt;
  TournamentStanding standing;
  standing.playerId = text(s["player_id"]);
  standing.position = s["position"].isNumber() ? static_cast<std::int32_t>(s["position"].intValue()) : 0;
  standing.points = s["points"].isNumber() ? static_cast<std::int32_t>(s["points"].intValue()) : 0;
  standing.rewardProbability = static_cast<float>(number(s["reward_probability"]));
  // The flag may come as a JSON number or boolean; a string such as "true" reads as false.
  standing.rewardEligible = s["reward_eligible"].isNumber() || s["reward_eligible"].isBoolean() ? s["reward_eligible"].boolValue() : false;
  standing.timeSum = number(s["time_sum"]);
  standing.xp = static_cast<std::int32_t>(s["fame_points"].intValue());
  return standing;
}

TrackRank TrackRank::rankWithDictionary(const platform::Json& r) {
  TrackRank rank;
  rank.playerId = text(r["player_id"]);
  rank.trackPosition = r["track_position"].isNumber() ? static_cast<std::uint32_t>(r["track_position"].unsignedIntegerValue()) : 0;
  rank.trackPoints = r["track_points"].isNumber() ? static_cast<std::uint32_t>(r["track_points"].unsignedIntegerValue()) : 0;
  rank.bestElapsedTime = number(r["best_elapsed_time"]);
  rank.hasEverRaced = r["started"].isNumber() || r["started"].isBoolean() ? r["started"].boolValue() : false;
  return rank;
}

}  // namespace velkor
