// The local database as two object stores:
//  - the game cache: the last known state of each game, stamped with the device time it was
//    cached, so a game read again within the lifetime setting comes from the device instead of
//    the cloud (expiry only marks a row stale; nothing deletes rows because of it);
//  - the outbox: the cloud writes not yet in the cloud, per user and in row order, each row a
//    keyed archive whose "gameDictionary" holds the queued-request dictionary.
// The outbox as read last is kept per user until the next write. A row that does not decode
// (damaged, or naming a class the dictionary does not use) is unreadable: never sent, never
// replaced, left in place for a person to look at.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/GenericDynamoRequest.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/Clock.hpp"

namespace velkor {

class GameThreadManager;
class MultiplayerConfiguration;
class MultiplayerLocalDB;
class NetworkClock;
class PerformanceManager;

namespace platform {
class DispatchQueue;
}

class MultiplayerDBManager {
 public:
  /// The named queue of the asynchronous cache reads (suspended while a race runs).
  static constexpr const char* kQueueId = "com.dravix.multiplayer.db.thread";
  /// The key of the queued-request dictionary in an outbox row.
  static constexpr const char* kArchiveKey = "gameDictionary";
  /// Beyond this many active games, games waiting for the other player are left out of a list.
  static constexpr std::size_t kMaxListedGames = 400;

  /// What the manager works on; none: the application's.
  struct Environment {
    MultiplayerLocalDB* database = nullptr;
    MultiplayerConfiguration* configuration = nullptr;
    PerformanceManager* performance = nullptr;
    GameThreadManager* queues = nullptr;
    platform::DispatchQueue* mainQueue = nullptr;
    const platform::Clock* clock = nullptr;
    const NetworkClock* networkClock = nullptr;
  };

  MultiplayerDBManager();
  explicit MultiplayerDBManager(Environment environment);
  static std::unique_ptr<MultiplayerDBManager> makeDefault();
  static MultiplayerDBManager& sharedMultiplayerDBManager();

  // The game cache.
  bool insertMultiplayerGame(const std::shared_ptr<MultiplayerGame>& game);
  bool updateInsertMultiplayerGame(const std::shared_ptr<MultiplayerGame>& game);
  /// A game never cached counts as expired.
  bool hasGameExpired(const std::string& gameId);
  bool expireAllGames(const std::string& userId);
  /// The cached game (a game with no row reads as the empty record) and whether it is expired.
  std::shared_ptr<MultiplayerGame> selectMultiplayerGameById(const std::string& gameId, bool* isExpired);
  std::vector<std::shared_ptr<MultiplayerGame>> selectAllMultiplayerGamesUserId(const std::string& userId);
  /// The same list built on the cache queue, handed to `completion` on the main queue.
  void selectAsyncAllMultiplayerGamesUserId(
      const std::string& userId, std::function<void(std::vector<std::shared_ptr<MultiplayerGame>>)> completion);
  bool hasActiveMultiplayerGames(const std::string& userId);
  /// Keeps only the games between `userId` and the listed opponents, whichever user cached them.
  bool deleteMultiplayerGamesNotIn(const std::vector<std::string>& opponentIds, const std::string& userId);
  bool deleteMultiplayerGame(const std::shared_ptr<MultiplayerGame>& game);

  // The outbox.
  bool insertPendingUpload(const GenericDynamoRequest& request, const std::string& userId);
  bool updatePendingUpload(const GenericDynamoRequest& request);
  bool deletePendingUpload(const GenericDynamoRequest& request);
  /// Writes over the user's queued write of the same item and turns (same `ltn`, and the same
  /// `ctn` or none in both), keeping its place; otherwise appends.
  bool replacePendingUpload(GenericDynamoRequest request, const std::string& userId);
  /// The user's readable requests in row order, each with its row id.
  std::vector<GenericDynamoRequest> selectAllPendingUploadsByUserId(const std::string& userId);

  /// One outbox row as stored: its request, or why it does not decode.
  struct OutboxRow {
    int id = 0;
    std::optional<GenericDynamoRequest> request;
    std::string problem;
  };
  /// Every row of the user, readable or not, in row order.
  std::vector<OutboxRow> readOutbox(const std::string& userId);

  /// The archive of an outbox row, and back (none when it does not decode).
  static platform::Bytes archiveRequest(const GenericDynamoRequest& request);
  static std::optional<GenericDynamoRequest> unarchiveRequest(platform::ByteView blob, std::string* problem = nullptr);

 private:
  MultiplayerLocalDB& database();
  PerformanceManager& performance();
  double now() const;
  bool writeGame(const std::shared_ptr<MultiplayerGame>& game, const char* measure);
  std::shared_ptr<MultiplayerGame> readBlob(const std::string& blob) const;
  void forgetOutbox();

  Environment environment_;
  std::mutex outboxLock_;
  /// The outbox as read last, and whose it is.
  std::optional<std::string> cachedUserId_;
  std::vector<GenericDynamoRequest> cachedPendingUploadList_;
  /// Moves at every write, so a read that raced a write does not keep its stale list.
  std::uint64_t outboxGeneration_ = 0;
};

}  // namespace velkor
