// The multiplayer flow's way to every server operation of the two-player mode. Each call returns at
// once and queues its work on one of two named serial queues of the work-queue registry, both held
// while a race runs: the sync queue (list synchronisation, reads, deletion, tokens, pushes,
// counters) and the uploads queue (race results, game creation, comments, checks before a new
// game, outbox drains). A race result's put and an explicit drain hold every operation then
// waiting on the sync queue, so a synchronisation queued before them reads the server only after
// the local change went out.
//
// Answers: the list synchronisation calls its delegate on the sync queue's thread; the other
// delegates and completion blocks are answered on the main queue, and only when the caller ran on
// the main thread or inside an operation queue (anywhere else there is nobody to answer).
// Delegates must outlive the work they are handed to.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/NewTurnLevel.hpp"
#include "multiplayer/data/SendPushServiceProtocol.hpp"

namespace velkor {

class DynamoUserDao;
class GameSessionLogic;
class GameThreadManager;
class MultiplayerDBManager;
class PerformanceManager;

namespace platform {
class DispatchQueue;
class Operation;
}  // namespace platform

class GameSyncronizer final : public SendPushServiceProtocol {
 public:
  static constexpr const char* kSyncQueueId = "GameSyncronizerThreadId";
  static constexpr const char* kUploadsQueueId = "GameSyncronizerSendPointsThreadId";
  static constexpr const char* kNoUserFound = "No user found.";
  static constexpr const char* kAlreadyHasGame = "Already has game with this user";
  /// The code of a user check that could not ask (not connected).
  static constexpr int kNotConnected = -1009;

  /// What the synchroniser works with; each one left unset is the application's.
  struct Environment {
    GameThreadManager* queues = nullptr;
    GameSessionLogic* logic = nullptr;
    MultiplayerDBManager* store = nullptr;
    /// The client manager, settings and timing of the users table and the push queue.
    CloudTablesCollaborators cloud;
    /// Where answers go.
    platform::DispatchQueue* mainQueue = nullptr;
    /// Sends a push message; unset: the push queue in the background.
    std::function<void(const std::string& message)> sendMessage;
    /// Uploads a device token to the push-token server (unset: nothing is uploaded).
    std::function<void(const std::string& userId, const std::string& token)> uploadPushToken;
    /// The sources of a new turn's level.
    NewTurnLevel newTurnLevel;
  };

  GameSyncronizer();
  explicit GameSyncronizer(Environment environment);
  ~GameSyncronizer() override;
  GameSyncronizer(const GameSyncronizer&) = delete;
  GameSyncronizer& operator=(const GameSyncronizer&) = delete;

  static GameSyncronizer& sharedGameSyncronizer();
  /// Whether the game data were synchronised once in this run (of the shared synchroniser).
  static bool checkIfSynchronizedGameDataAtLeastOneTime();
  static void clearSynchronizedGameDataAtLeastOneTime();
  bool synchronizedAtLeastOnce() const { return syncedOnce_->load(); }
  void clearSynchronizedAtLeastOnce() { syncedOnce_->store(false); }

  /// The flow's game list and screens, and the keeper of erased wins (none: not called).
  void setFlow(MultiplayerFlowCalls* flow);
  void setWinsErasedRecorder(WinsErasedRecorder* recorder);
  /// At start-up, before any token is sent.
  void setPushTokenUploader(std::function<void(const std::string& userId, const std::string& token)> upload) {
    environment_.uploadPushToken = std::move(upload);
  }

  // The list synchronisation.
  void syncAllGames(const std::string& userId, GameLevelManagerReceiveGameDelegate* delegate);
  /// The read games with each one replaced by the first cached game with all its ghosts and the
  /// same four times, when there is one.
  static MultiplayerGameList complete(const MultiplayerGameList& read, const MultiplayerGameList& cached);
  static bool gameSameAs(const MultiplayerGame& a, const MultiplayerGame& b);
  static bool hasGhost(const MultiplayerGame& game);
  /// The batch size of a synchronisation of `opponents` games.
  static int batchSize(int opponents);

  // Races, games and the outbox.
  void syncSendPointsGame(const std::shared_ptr<MultiplayerGame>& game, float bestTime,
                          std::optional<DataPointsList> points, int moto, int otherVictories,
                          std::optional<std::string> userComments, bool replaceLast);
  void syncSendAllPendingUploadsByUserId(const std::string& userId);
  void syncCreateGame(const std::shared_ptr<MultiplayerGame>& game);
  void syncDeleteGame(const std::shared_ptr<MultiplayerGame>& game);
  void updateCommentsToGame(const std::shared_ptr<MultiplayerGame>& game);
  void logout(const std::string& userId);

  // Pushes.
  void sendPushNotificationToken(const std::string& userId, const std::string& name, const std::string& token);
  void removePushNotificationToken(const std::string& userId, const std::string& token);
  void sendPush(const std::shared_ptr<User>& sender, const std::shared_ptr<User>& opponent, int type) override;

  // Questions with answers.
  void tryToCreateGameWithUser(const std::string& otherUserId, const std::string& otherName,
                               const std::string& currentUserId,
                               std::function<void(const std::optional<SyncError>&)> completion);
  void requestIfUserHasGames(const std::string& userId, GameSyncronizerDelegate* delegate);
  void requestMigrateGuest(const std::shared_ptr<User>& guest, const std::shared_ptr<User>& facebookUser,
                           GameSyncronizerDelegate* delegate);
  void increaseBadPlayerIndicator(const std::string& userId);
  void requestUserBadPlayerIndicator(const std::string& userId, GameSyncronizerBadIndicatorDelegate* delegate);
  void requesIndicator(const std::string& name, const std::string& userId, GameSyncronizerIndicatorDelegate* delegate);
  void increaseIndicator(const std::string& name, int value, const std::string& userId);
  void hasPengindUploadForGame(const std::string& gameId, const std::string& userId, PendingUploadDelegate* delegate);
  void checkIfUserExists(const std::string& userId, CheckIfUserExistDelegate* delegate);

  /// Blocks until both queues have nothing waiting or running (they must not be held by a race).
  void waitUntilIdle();

 private:
  struct SyncRun;

  GameThreadManager& queues() const;
  GameSessionLogic& logic() const;
  MultiplayerDBManager& store() const;
  PerformanceManager& timing() const;
  DynamoUserDao users() const;
  platform::DispatchQueue& mainQueue() const;
  /// The main queue when the caller may be answered, else none.
  platform::DispatchQueue* replyQueue() const;
  std::shared_ptr<platform::Operation> add(const char* queueId, std::function<void()> work);
  void queueBatches(const std::shared_ptr<SyncRun>& run, GameLevelManagerReceiveGameDelegate* delegate);

  Environment environment_;
  std::atomic<MultiplayerFlowCalls*> flow_{nullptr};
  std::atomic<WinsErasedRecorder*> winsErased_{nullptr};
  // Shared with queued work, which may outlast a synchroniser made for a test.
  std::shared_ptr<std::atomic<bool>> syncedOnce_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace velkor
