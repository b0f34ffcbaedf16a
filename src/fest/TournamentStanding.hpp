// A tournament's overall standing of one player, and one player's rank on one track. Values of
// the wrong JSON kind read as their defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Json.hpp"

namespace velkor {

struct TournamentStanding {
  std::optional<std::string> playerId;
  std::optional<std::string> playerName;
  std::int64_t position = 0;
  std::int64_t points = 0;
  float rewardProbability = 0;
  bool rewardEligible = false;
  double timeSum = 0;
  std::int32_t xp = 0;
  /// None for a value that is not an object.
  static std::optional<TournamentStanding> standingWithDictionary(const platform::Json& standing);
};

struct TrackRank {
  std::optional<std::string> playerId;
  std::optional<std::string> playerName;
  std::uint32_t trackPosition = 0;
  std::uint32_t trackPoints = 0;
  double bestElapsedTime = 0;
  bool hasEverRaced = false;
  static TrackRank rankWithDictionary(const platform::Json& rank);
  /// Whether a ghost of `time` seconds is this rank's best race (within a millisecond).
  bool matchesGhostWithTime(double time) const {
    const double d = bestElapsedTime - time;
    return d > -0.001 && d < 0.001;
  }
};

}  // namespace velkor
