// One asynchronous two-player game. So far what the race screen reads of it: its id, the
// opponent, both players' won turns and the comments written on it; and what the choice of a new
// turn's level reads: the levels of the two kept turns and both players' protocol versions.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "multiplayer/data/User.hpp"

namespace velkor {

class MultiplayerGame {
 public:
  std::string gameId;
  std::shared_ptr<User> otherUser;
  int myWins = 0;
  int opponentWins = 0;
  std::string myComments;
  /// The game's state for the local user, 0 to 3 (the made-up poke picks games in states 0 and 2).
  int currentState = 0;
  /// The level indices of the earlier and the later kept turn (none: no such turn).
  std::optional<int> minorTurnLevelIndex;
  std::optional<int> biggerTurnLevelIndex;
  /// The game-protocol version of each player's client at their last race.
  int creatorVersion = 0;
  int oponnentVersion = 0;

  const std::shared_ptr<User>& getOtherUser() const { return otherUser; }
  int getCurrentState() const { return currentState; }
  int getMyWins() const { return myWins; }
  int getOpponnentWins() const { return opponentWins; }
};

}  // namespace velkor
