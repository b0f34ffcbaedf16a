// The multiplayer subsystem's one SQLite database on the device: a row per cached game (its blob
// with the time it was cached) and a row per cloud write waiting in the outbox. Every operation
// holds one recursive lock for its whole length, so statements from different threads never
// interleave; during a race the main thread holds it (`goingToGame` … `leavingGame`), so
// background work that reaches the database waits until the race is paused or over, while the
// main thread itself can still use it. Every value reaches SQL as a bound parameter.
//
// The file is Library/Caches/.multiplayerDB/multiplayerDB.sqlite; older versions kept the folder
// in Documents and it is moved from there on opening. A file that cannot be opened or read as a
// database, or a folder that cannot be moved, is kept aside ("NAME.damaged") rather than deleted,
// so the unsent races in its outbox can still be recovered by hand, and a fresh database is used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "multiplayer/data/RaceStoreLock.hpp"
#include "platform/crypto/Bytes.hpp"
#include "platform/foundation/MainThreadHoldMutex.hpp"
#include "platform/sqlite/Database.hpp"

namespace velkor {

class MultiplayerLocalDB final : public RaceStoreLock {
 public:
  static constexpr std::int64_t kCurrentSchemaVersion = 3;
  /// SQLite waits this long for a lock held by another connection before failing a statement.
  static constexpr int kBusyTimeoutMilliseconds = 30;
  /// `selectAllGamesUserId` answers at most this many blobs.
  static constexpr int kMaxGamesRead = 100;

  struct Folders {
    std::filesystem::path documents;  // where older versions kept the database
    std::filesystem::path caches;     // where it lives
  };

  /// Opens (moving, creating and upgrading as needed) the database.
  explicit MultiplayerLocalDB(Folders folders);
  ~MultiplayerLocalDB() override;
  MultiplayerLocalDB(const MultiplayerLocalDB&) = delete;
  MultiplayerLocalDB& operator=(const MultiplayerLocalDB&) = delete;

  /// The database of the user's data root.
  static std::unique_ptr<MultiplayerLocalDB> makeDefault();
  static MultiplayerLocalDB& sharedMultiplayerLocalDB();

  static std::filesystem::path directoryPathIn(const std::filesystem::path& caches);
  std::filesystem::path MultiplayerLocalDBDirectoryPath() const { return directoryPathIn(folders_.caches); }
  std::filesystem::path MultiplayerLocalDBPath() const;

  bool isOpen() const;
  std::int64_t schemaVersion() const;

  // Cached games.
  bool insertNewGameById(const std::string& gameId, const std::string& blob, const std::string& userId,
                         double timestamp);
  bool updateTimeByUser(const std::string& userId, double timestamp);
  /// The blob, or "" when there is no row or no blob; `time` is written only when the row exists.
  std::string selectGameById(const std::string& gameId, double* time);
  /// 0.0 when there is no row.
  double selectUploadDate(const std::string& gameId);
  /// The user's blobs in the database's order, at most kMaxGamesRead.
  std::vector<std::string> selectAllGamesUserId(const std::string& userId);
  /// Deletes every game whose id is not listed; an empty list deletes every game.
  bool deleteGameByNotIds(const std::vector<std::string>& ids);
  bool deleteGameById(const std::string& gameId);

  // The outbox.
  /// The largest upload id + 1; 1 when there is none or the query fails.
  int selectNextUploadId();
  /// Inserts with the next upload id, drawn under the same hold of the lock.
  bool insertPendingUploadWithBlob(const platform::Bytes& blob, const std::string& userId);
  bool updatePendingUploadWithBlob(const platform::Bytes& blob, int uploadId);
  /// Deletes the upload with that id.
  bool deleteUploadByBlobString(int uploadId);
  /// The user's uploads in ascending id order, appended to the two lists.
  void selectAllPendingUploadsList(std::vector<platform::Bytes>& blobs, std::vector<int>& ids,
                                   const std::string& userId);

  /// Take / release the lock on behalf of a race (the work-queue registry calls them).
  void goingToGame() override;
  void leavingGame() override;

 private:
  void moveOutOfDocuments();
  void open();
  bool migrateTo(std::int64_t version);

  Folders folders_;
  std::unique_ptr<platform::Database> databaseConnection_;
  mutable platform::MainThreadHoldMutex dbLock_;
};

}  // namespace velkor
