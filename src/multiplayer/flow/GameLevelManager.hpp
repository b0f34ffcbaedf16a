// The multiplayer player, the game being played or viewed and the list of the player's games shown
// in the multiplayer menu, one object for the run. Nobody is logged in and no game is current until
// the multiplayer flow sets them; the race end also asks for the current game's id, set by whoever
// starts the turn. It is the synchroniser's way into the flow: it takes the games a synchronisation
// reads, the answer of the user check, and the synchroniser's calls into the list and the screens.
// The list is changed under its lock; readers on other threads take a copy.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/User.hpp"

namespace velkor {

class GameSyncronizer;

class GameLevelManager final : public GameLevelManagerReceiveGameDelegate,
                               public CheckIfUserExistDelegate,
                               public MultiplayerFlowCalls {
 public:
  /// The list keeps at most this many games.
  static constexpr std::size_t kMaxGames = 400;
  /// From this many games on, progress during a synchronisation no longer redraws.
  static constexpr int kRedrawThrottle = 200;
  static constexpr const char* kAlreadyInGameTitle = "Already in a game";
  static constexpr const char* kAlreadyInGameMessage = "Already in a game, please finish before starting a new one";
  static constexpr const char* kCouldNotCreateTitle = "Could not create game";

  static GameLevelManager& sharedGameLevelManager();
  GameLevelManager() = default;
  GameLevelManager(const GameLevelManager&) = delete;
  GameLevelManager& operator=(const GameLevelManager&) = delete;

  /// The synchroniser the flow asks (none: the application's).
  void setSyncronizer(GameSyncronizer* syncronizer) { syncronizer_ = syncronizer; }

  const std::string& currentGameId() const { return currentGameId_; }
  void setCurrentGameId(std::string gameId) { currentGameId_ = std::move(gameId); }

  const std::shared_ptr<User>& currentUser() const { return currentUser_; }
  void setCurrentUser(std::shared_ptr<User> user) { currentUser_ = std::move(user); }
  const std::shared_ptr<MultiplayerGame>& getCurrentGame() const { return currentGame_; }
  void setCurrentGame(std::shared_ptr<MultiplayerGame> game) { currentGame_ = std::move(game); }
  /// A copy of the current user's games, as the last synchronisation and the flow left them.
  MultiplayerGameList gameList() const;
  void setGameList(MultiplayerGameList games);
  std::vector<std::string> getAllUserIdsCurrentlyPlayingGames() const;

  /// Synchronises the current user's games (nothing without a current user).
  void trySyncAllGames();
  bool isSyncing() const { return syncing_.load(); }
  /// The wins over all games the last synchronisation read, kept for offline use.
  int totalWins() const { return totalWins_.load(); }
  /// Redraws of the multiplayer main screen asked for so far.
  int mainScreenRedraws() const { return redraws_.load(); }
  bool isTryingToCreateGame() const { return tryingToCreateGame_.load(); }
  void setTryingToCreateGame(bool trying) { tryingToCreateGame_.store(trying); }
  /// The last answer of the user check, with its error.
  std::optional<bool> lastUserCheck() const;

  // The synchronisation's delegate (on the sync queue).
  void handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string& userId) override;
  void handleRemoveGamesWithoutOponnent(const std::vector<std::string>& opponentIds) override;
  void handleUpdateInterface(int done, int total, const std::string& userId) override;
  void handleTotalWins(int wins) override;
  void handleFinishedSyncingForUserId(const std::string& userId) override;

  // The user check's answer (main queue).
  void handleCheckIfUserExists(bool exists, const std::optional<SyncError>& error) override;

  // The synchroniser's calls.
  MultiplayerGameList copyGameList() override { return gameList(); }
  void replaceGame(const std::shared_ptr<MultiplayerGame>& game) override;
  void updateMainScreen() override;
  bool setCurrentGameBasedOnOtherPlayer(const std::string& otherUserId) override;
  void recoverAllInformationFromCurrentGame(bool flag) override;
  /// A new game of the current user with that player, made current and handed to the
  /// synchroniser to create.
  void createNewGameWith(const std::string& userId, const std::string& name) override;
  void finishedTryingToCreateGame() override;
  void finishedTryingToCreateGameWithError(const std::string& message) override;

 private:
  GameSyncronizer& syncronizer() const;
  bool isCurrentUser(const std::string& userId) const;

  GameSyncronizer* syncronizer_ = nullptr;
  std::string currentGameId_;
  std::shared_ptr<User> currentUser_;
  std::shared_ptr<MultiplayerGame> currentGame_;
  mutable std::mutex listLock_;
  MultiplayerGameList gameList_;
  std::atomic<bool> syncing_{false};
  std::atomic<int> totalWins_{0};
  std::atomic<int> redraws_{0};
  std::atomic<bool> tryingToCreateGame_{false};
  mutable std::mutex checkLock_;
  std::optional<bool> lastUserCheck_;
};

}  // namespace velkor
