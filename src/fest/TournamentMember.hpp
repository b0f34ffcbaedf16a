// A tournament's member as the server lists it: the entered bike and the qualifying progress per
// track.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "fest/FestBike.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

struct QualifyingProgressInfo {
  std::string trackId;
  std::uint64_t maxQualifyingAttempts = 0;
  std::uint64_t publishedQualifyingAttempts = 0;
  static QualifyingProgressInfo progressInfoWithDictionary(const platform::Json& progress);
};

struct TournamentMember {
  std::optional<std::string> playerId;
  std::optional<std::string> playerName;
  std::map<std::string, QualifyingProgressInfo> qualifyingProgress;
  std::shared_ptr<FestBike> bike;
  static TournamentMember memberWithDictionary(const platform::Json& member);
};

}  // namespace velkor
