// Remembers for which multiplayer results World Cup coins were already paid, so that seeing a
// result screen again pays nothing: per game, under "wc_" + the game id in the user defaults, the
// three most recent result identifiers "world_level_mytime_othertime" (times with two decimals).
#pragma once

#include <string>

namespace velkor {

namespace platform {
class UserDefaults;
}

class WCSoftAlreadyGivenManager {
 public:
  explicit WCSoftAlreadyGivenManager(platform::UserDefaults& defaults) : defaults_(defaults) {}

  /// NO when coins were already given for this result.
  bool shouldGiveCoinsToGameId(const std::string& gameId, int world, int level, float myTime, float otherTime) const;
  void gaveCoinsToGameId(const std::string& gameId, int world, int level, float myTime, float otherTime);

  static std::string createInteralId(int world, int level, float myTime, float otherTime);
  static std::string getUserDefaultsId(const std::string& gameId) { return "wc_" + gameId; }

 private:
  platform::UserDefaults& defaults_;
};

}  // namespace velkor
