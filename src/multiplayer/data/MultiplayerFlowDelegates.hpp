// What the synchroniser says to the multiplayer flow, which lives in a room above this one: the
// delegate protocols of its answers, and the few calls it makes into the flow's game list and
// screens. The flow implements them and the application hands them in at start-up, so nothing
// here includes the flow.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerGame.hpp"

namespace velkor {

using MultiplayerGameList = std::vector<std::shared_ptr<MultiplayerGame>>;

/// The list synchronisation's answers, called on the sync queue's thread.
class GameLevelManagerReceiveGameDelegate {
 public:
  virtual ~GameLevelManagerReceiveGameDelegate() = default;
  virtual void handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string& userId) = 0;
  virtual void handleRemoveGamesWithoutOponnent(const std::vector<std::string>& opponentIds) = 0;
  /// 0 of 0 asks for a redraw.
  virtual void handleUpdateInterface(int done, int total, const std::string& userId) = 0;
  virtual void handleTotalWins(int wins) = 0;
  virtual void handleFinishedSyncingForUserId(const std::string& userId) = 0;
};

/// The error of an answer: its domain is the message, as the game's errors are.
struct SyncError {
  std::string domain;
  int code = 0;
};

// The answers below arrive on the main queue.
class CheckIfUserExistDelegate {
 public:
  virtual ~CheckIfUserExistDelegate() = default;
  virtual void handleCheckIfUserExists(bool exists, const std::optional<SyncError>& error) = 0;
};

class GameSyncronizerDelegate {
 public:
  virtual ~GameSyncronizerDelegate() = default;
  virtual void handleUserHasGames(bool hasGames) = 0;
  virtual void handleFinishedMigratingSucess(bool success) = 0;
};

class GameSyncronizerBadIndicatorDelegate {
 public:
  virtual ~GameSyncronizerBadIndicatorDelegate() = default;
  virtual void handleGotBadIndicator(int value, const std::string& userId) = 0;
};

class GameSyncronizerIndicatorDelegate {
 public:
  virtual ~GameSyncronizerIndicatorDelegate() = default;
  virtual void handleIndicatorKey(const std::string& name, int value, const std::string& userId) = 0;
};

class PendingUploadDelegate {
 public:
  virtual ~PendingUploadDelegate() = default;
  virtual void handleHasPendingUpload(bool pending) = 0;
};

/// The flow's game list and screens as the synchroniser and the game-session logic use them.
class MultiplayerFlowCalls {
 public:
  virtual ~MultiplayerFlowCalls() = default;
  /// A copy of the list shown in the multiplayer menu, taken under the list's lock.
  virtual MultiplayerGameList copyGameList() = 0;
  /// Puts the game in place of the one with its id, or adds it.
  virtual void replaceGame(const std::shared_ptr<MultiplayerGame>& game) = 0;
  /// Asks the main thread, without waiting, for a redraw of the multiplayer main screen.
  virtual void updateMainScreen() = 0;
  /// Main thread. Whether the list's game with that player became the current one.
  virtual bool setCurrentGameBasedOnOtherPlayer(const std::string& otherUserId) = 0;
  virtual void recoverAllInformationFromCurrentGame(bool flag) = 0;
  virtual void createNewGameWith(const std::string& userId, const std::string& name) = 0;
  virtual void finishedTryingToCreateGame() = 0;
  virtual void finishedTryingToCreateGameWithError(const std::string& message) = 0;
};

/// Keeps the wins a deleted game erases and has the player's counter raised by them.
class WinsErasedRecorder {
 public:
  virtual ~WinsErasedRecorder() = default;
  virtual void addWinsErased(int count, const std::string& userId) = 0;
};

}  // namespace velkor
