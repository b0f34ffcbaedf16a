// The SQLite store of My Tracks: the saved user levels with their bytes, the player's stars and
// best time on each, the free featured levels used per day and the bought track vouchers. The
// file is Library/Caches/.myTracksDatabase/myTracksDatabase.sqlite; older versions kept the folder
// in Documents and it is moved from there on opening (kept and used where it is when the move
// fails). A file that cannot be opened as a database is kept aside ("NAME.damaged") and a fresh
// one is made. Writes of more than one statement run in a named savepoint. Used from the main
// thread only; the connection has no lock of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

namespace platform {
class Database;
}

class MyTracksDatabase {
 public:
  static constexpr int kBusyTimeoutMilliseconds = 30;
  static constexpr std::int64_t kSchemaVersion = 1;
  /// `vacuumIfRequired` compacts a file larger than this.
  static constexpr std::uintmax_t kVacuumSize = 8000000;

  struct Folders {
    std::filesystem::path documents;  // where older versions kept the store
    std::filesystem::path caches;     // where it lives
  };
  /// One saved level as the list gives it.
  struct LevelEntry {
    std::string id;
    float authorBestTime = 0;
    int playerStars = 0;        // 0 without stats
    float playerBestTime = -1;  // -1 without stats
  };

  explicit MyTracksDatabase(Folders folders);
  ~MyTracksDatabase();
  MyTracksDatabase(const MyTracksDatabase&) = delete;
  MyTracksDatabase& operator=(const MyTracksDatabase&) = delete;

  static std::filesystem::path myTracksDirectoryPathIn(const std::filesystem::path& caches);
  /// The folder and file in use (the documents copy when it could not be moved).
  const std::filesystem::path& myTracksDirectoryPath() const { return directory_; }
  std::filesystem::path myTracksDatabasePath() const;
  bool isOpen() const { return db_ != nullptr; }
  std::int64_t schemaVersion() const;

  /// Replaces the level's row and bytes; false for an empty id or any failed step.
  bool writeLevelIWithId(const std::string& id, const std::vector<std::uint8_t>& data, float bestTime,
                         const std::optional<std::string>& code);
  /// The bytes; none without a row or with an empty blob.
  std::optional<std::vector<std::uint8_t>> loadLevelDataIWithId(const std::string& id);
  bool deleteLevelWithId(const std::string& id);
  /// In the order the query yields them: the order of saving.
  std::vector<LevelEntry> getLevelList();

  /// Stars 0 and best time -1 without a row.
  void loadPlayerStatsForLevel(const std::string& id, int& stars, float& bestTime);
  /// 0 for no rows or a negative sum, -1 when the query fails.
  int loadTotalStars();
  bool writePlayerStatsForLevel(const std::string& id, int stars, float bestTime);

  /// `day` is a day key: the day's local midnight in seconds since 1970.
  int getFreeTracksDownloadedOn(std::int64_t day);
  bool useFreeTracksVoucherOn(std::int64_t day);
  int getRemainingPurchasedVouchers();
  bool updatePurchasedVouchers(int change);

  bool resetDataBase();
  void vacuumIfRequired();
  std::uintmax_t databaseSize() const;
  /// Seconds since 1970 of the file's creation (its last status change where the file system
  /// keeps no birth time); 0 without a file.
  std::int64_t createdTimestamp() const;

 private:
  void openStore();
  bool writeSchema();

  std::filesystem::path directory_;
  std::unique_ptr<platform::Database> db_;
};

}  // namespace velkor
