// One asynchronous two-player game. So far what the race screen reads of it: its id, the
// opponent, both players' won turns and the comments written on it.
#pragma once

#include <memory>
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

  const std::shared_ptr<User>& getOtherUser() const { return otherUser; }
  int getCurrentState() const { return currentState; }
  int getMyWins() const { return myWins; }
  int getOpponnentWins() const { return opponentWins; }
};

}  // namespace velkor
