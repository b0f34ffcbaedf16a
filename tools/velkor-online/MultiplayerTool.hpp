// What the multiplayer commands share: the tool's synchroniser, a game manager over it for one
// player, and the printed form of a game.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"

namespace velkor {
class GameSyncronizer;
}

namespace velkor::online {

/// The tool's synchroniser, answering `flow`. The tool ends right after a command: its pushes go
/// out before the write goes on, not in the background as the game sends them.
GameSyncronizer& toolSyncronizer(MultiplayerFlowCalls& flow);
/// The same synchroniser, answering whom it answered last.
GameSyncronizer& toolSyncronizer();

/// A game as the commands print it: its opponent, state and wins, and each turn's two races.
void printGame(std::ostream& out, const MultiplayerGame& game);

/// The game manager of one player as the game runs it, over the tool's synchroniser: the player's
/// cached games are its list, the flow's calls are kept in `flow` (there are no screens), and the
/// poor-player counts go to the users table through the same synchroniser.
class ToolGameManager {
 public:
  explicit ToolGameManager(const std::shared_ptr<User>& player);
  GameLevelManager& levels() { return *levels_; }
  MultiplayerFlowManager& flow() { return flow_; }
  GameSyncronizer& syncronizer() { return syncronizer_; }

 private:
  MultiplayerFlowManager flow_;
  GameSyncronizer& syncronizer_;
  PoorPlayerIndicatorManager indicators_;
  std::unique_ptr<GameLevelManager> levels_;
};

}  // namespace velkor::online
