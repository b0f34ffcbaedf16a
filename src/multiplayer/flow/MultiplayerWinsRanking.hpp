// The wins ranking as the game manager uses it: the opponent's cached total wins when a race is
// handed on, and the player's own total after a synchronisation or a race. The ranking's screens
// stand above this room; they hand their implementation in at start-up. Without one an opponent's
// wins are unknown (−1) and nothing is written.
#pragma once

#include <string>

namespace velkor {

class MultiplayerWinsRanking {
 public:
  virtual ~MultiplayerWinsRanking() = default;
  /// The opponent's total wins as last read, or −1 when unknown.
  virtual int getCachedPlayerWins(const std::string& userId, const std::string& currentUserId) = 0;
  virtual void updateRankingForId(const std::string& userId, int wins) = 0;
};

/// What answers until the ranking is handed in.
class UnknownWinsRanking final : public MultiplayerWinsRanking {
 public:
  int getCachedPlayerWins(const std::string&, const std::string&) override { return -1; }
  void updateRankingForId(const std::string&, int) override {}
};

}  // namespace velkor
