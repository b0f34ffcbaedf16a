// How a multiplayer turn's built-in level is picked: a level limit that grows with both players'
// wins, the player's stars and the protocol version of the older app; a shuffled deck of level
// indices dealt from the front and returned to the back, so that a level does not come back
// soon; and levels the caller names (those already in play) passed over, each at most three times
// running, so that no level is avoided for ever. Index n is world n / 8 + 1, level n % 8 + 1.
// The deck and the counts are kept by the multiplayer settings, which call these under their lock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/RandomSource.hpp"

namespace velkor {

struct RandomLevelDeck {
  /// Level indices as decimal texts; none until first needed.
  std::optional<std::vector<std::string>> randomGameList;
  /// Index text → how many times running it was passed over, as decimal text ("0" to "3").
  std::map<std::string, std::string> removedFromRandomGameList;
};

struct LevelAndWorld {
  int level = 1;  // 1 to 8
  int world = 1;
  bool operator==(const LevelAndWorld&) const = default;
};

class RandomLevels {
 public:
  /// A deck this long or longer was built for more levels than exist and is rebuilt.
  static constexpr std::size_t kMaxDeckSize = 153;
  /// Levels dealt before the pick falls back to a plain random index.
  static constexpr int kAttempts = 5;

  /// The highest level index allowed.
  static int levelLimit(int stars, int myWins, int otherWins, int lowestVersion);
  /// Rebuilds the deck as a shuffle of 0 … n.
  static void populate(RandomLevelDeck& deck, int n, platform::RandomSource& random);
  /// Deals the next index not above `limit`, moving every dealt entry to the back; none when the
  /// deck gives none.
  static std::optional<std::string> next(RandomLevelDeck& deck, int limit, platform::RandomSource& random);
  /// The index of the next turn's level, avoiding the listed index texts where it can.
  static int pick(RandomLevelDeck& deck, const std::vector<std::string>& avoid, int limit,
                  platform::RandomSource& random);

  static LevelAndWorld levelOfIndex(int index) { return {index % 8 + 1, index / 8 + 1}; }
  /// The 32-bit draw the rules take remainders of.
  static std::uint32_t random32(platform::RandomSource& random) { return static_cast<std::uint32_t>(random.next()); }
};

}  // namespace velkor
