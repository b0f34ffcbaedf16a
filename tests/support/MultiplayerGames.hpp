// Multiplayer games put into a chosen state the way races would leave them, for tests of the
// screens and services that read games. The local player "me" created every game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"

namespace velkor::test {

struct GameShape {
  int state = 0;                       ///< 0 must race, 1 waiting, 2 a result to watch, 3 nothing pending
  std::string otherId = "other";
  std::optional<std::string> otherName = "Other";
  int myWins = 0;
  int otherWins = 0;
  int minorLevelIndex = 0;
  /// A later turn (state 2 always has one; state 3 never can).
  std::optional<int> biggerLevelIndex = std::nullopt;
  int creatorVersion = 8;
  int oponnentVersion = 8;
};

inline std::shared_ptr<GameTurn> turnOn(int number, int levelIndex, float creatorTime, float oponnentTime) {
  auto turn = std::make_shared<GameTurn>(number, levelIndex % 8 + 1, levelIndex / 8 + 1, creatorTime, oponnentTime,
                                         "me", 1, 1);
  if (GameTurn::raced(creatorTime)) turn->setCreatorPoints(DataPointsList{{1, 2, 0}});
  if (GameTurn::raced(oponnentTime)) turn->setOponnentPoints(DataPointsList{{1, 2, 0}});
  return turn;
}

inline std::shared_ptr<MultiplayerGame> makeGame(const GameShape& shape) {
  const bool later = shape.state == 2 || (shape.state != 3 && shape.biggerLevelIndex);
  const int biggerIndex = shape.biggerLevelIndex.value_or(shape.minorLevelIndex + 1);
  std::shared_ptr<GameTurn> minor;
  std::shared_ptr<GameTurn> bigger;
  bool saw = false;
  if (!later) {
    // One turn: nobody raced (0), I raced (1), both raced (3).
    minor = turnOn(1, shape.minorLevelIndex, shape.state == 0 ? 0.f : 10.f, shape.state == 3 ? 12.f : 0.f);
  } else {
    // The first turn complete; its result unseen (2) or seen, then the second turn: not raced by
    // me (0, 2) or raced (1).
    minor = turnOn(1, shape.minorLevelIndex, 10.f, 12.f);
    saw = shape.state != 2;
    bigger = turnOn(2, biggerIndex, shape.state == 1 ? 11.f : 0.f, 0.f);
  }
  auto game = std::make_shared<MultiplayerGame>(
      MultiplayerUtils::getTableItemKey("me", shape.otherId), std::make_shared<User>("me", "Me"),
      std::make_shared<User>(shape.otherId, shape.otherName), minor, bigger, true, shape.myWins, shape.otherWins,
      true, shape.creatorVersion, shape.oponnentVersion, 0.0);
  game->sawVideozinho = saw;
  return game;
}

}  // namespace velkor::test
