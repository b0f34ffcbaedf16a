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

  const std::shared_ptr<User>& getOtherUser() const { return otherUser; }
  int getMyWins() const { return myWins; }
  int getOpponnentWins() const { return opponentWins; }
};

}  // namespace velkor
