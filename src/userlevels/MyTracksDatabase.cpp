/*
 * Keeps levels, player stats and voucher counts in SQLite tables, over one connection that the
 * constructor opens after settling which folder to use. If opening fails the connection stays
 * null, and the methods answer with false or their "nothing there" value. A level is split between
 * tracks and tracks_data under the same id, so both rows are written or deleted inside one
 * savepoint. Stats have a table of their own that deleting a level leaves alone. Failed writes are
 * reported on the console.
 */
#include "userlevels/MyTracksDatabase.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <system_error>

#include "platform/sqlite/Database.hpp"
#include "platform/sqlite/Savepoint.hpp"
#include "platform/sqlite/SchemaVersion.hpp"

namespace velkor {

namespace fs = std::filesystem;
using platform::Statement;

namespace {

constexpr const char* kFolderName = ".myTracksDatabase";
constexpr const char* kFileName = "myTracksDatabase.sqlite";

// Every table, in the order the reset drops them.
constexpr const char* kTables[] = {"tracks", "tracks_data", "tracks_player_stats", "free_tracks_used",
                                   "tracks_vouchers", "tracks_database_info"};

// The store's answers never reach the player; what failed goes to the console.
void report(const char* what, const std::string& detail) { std::fprintf(stderr, "MyTracksDB: %s %s\n", what, detail.c_str()); }

}  // namespace

// The folder must be settled before openStore, which builds the file path from directory_. The
// member starts as the caches path and goes back to the old folder only when the move fails, for
// example because a non-empty folder already stands at the target.
MyTracksDatabase::MyTracksDatabase(Folders folders) : directory_(myTracksDirectoryPathIn(folders.caches)) {
  std::error_code ec;
  const fs::path old = folders.documents / kFolderName;
  // With an empty documents path, `old` would be a relative path and would be looked up in the
  // working directory.
  if (!folders.documents.empty() && fs::is_directory(old, ec)) {
    // The rename needs its parent folder to exist. A failure here is not tested by itself, as the
    // rename then sets `ec` again.
    fs::create_directories(folders.caches, ec);
    fs::rename(old, directory_, ec);
    if (ec) {
      // Deleting it would lose the player's levels: it is used where it is.
      std::fprintf(stderr, "MyTracksDB: %s cannot be moved to the caches (%s); used where it is\n", old.c_str(),
                   ec.message().c_str());
      directory_ = old;
    }
  }
  openStore();
}

// Defined here because unique_ptr needs the complete Database type to delete it, and the header
// only declares that type.
MyTracksDatabase::~MyTracksDatabase() = default;

fs::path MyTracksDatabase::myTracksDirectoryPathIn(const fs::path& caches) { return caches / kFolderName; }

fs::path MyTracksDatabase::myTracksDatabasePath() const { return directory_ / kFileName; }

void MyTracksDatabase::openStore() {
  db_ = platform::Database::openKeepingDamagedAside(myTracksDatabasePath(), "MyTracksDB");
  if (!db_) return;
  db_->setBusyTimeout(kBusyTimeoutMilliseconds);
  // A store of an earlier installation without the version row reads as 0: its first CREATE
  // fails, the transaction rolls back and its tables stay as they are.
  if (schemaVersion() == 0 && !writeSchema()) report("schema not written:", db_->lastError());
}

std::int64_t MyTracksDatabase::schemaVersion() const {
  return db_ ? platform::SchemaVersion(*db_, "tracks_database_info").read() : 0;
}

// SQLite can roll back CREATE TABLE, so one transaction leaves either the whole schema or none of
// it. The chain stops at the first failing statement. The voucher row inserted with 0 matters
// later: updatePurchasedVouchers only updates and never inserts.
bool MyTracksDatabase::writeSchema() {
  if (!db_->exec("BEGIN")) return false;
  const bool ok =
      db_->exec("CREATE TABLE tracks (id TEXT PRIMARY KEY, code TEXT, author_best_time REAL NOT NULL)") &&
      db_->exec("CREATE TABLE tracks_data (id TEXT PRIMARY KEY, data BLOB NOT NULL)") &&
      db_->exec("CREATE TABLE tracks_player_stats (id TEXT PRIMARY KEY, stars INTEGER NOT NULL, best_time REAL NOT NULL)") &&
      db_->exec("CREATE TABLE tracks_database_info (schema_version INTEGER PRIMARY KEY, last_reset_time INTEGER)") &&
      db_->exec("CREATE TABLE free_tracks_used (date REAL PRIMARY KEY, quantity INTEGER NOT NULL)") &&
      db_->exec("CREATE TABLE tracks_vouchers (quantity INTEGER NOT NULL)") &&
      db_->exec("INSERT INTO tracks_vouchers (quantity) VALUES (0)") &&
      db_->exec("INSERT INTO tracks_database_info (schema_version, last_reset_time) VALUES (1, 0)");
  if (ok && db_->exec("COMMIT")) return true;
  // A failed COMMIT also ends up here. The message is taken before ROLLBACK, which is a statement
  // of its own and can replace the connection's last error.
  const std::string error = db_->lastError();
  db_->exec("ROLLBACK");
  report("schema:", error);
  return false;
}

// REPLACE removes the old row and inserts a new one, so a level saved again takes a new place in
// the table: saving A, B and then A lists B before A.
bool MyTracksDatabase::writeLevelIWithId(const std::string& id, const std::vector<std::uint8_t>& data, float bestTime,
                                         const std::optional<std::string>& code) {
  if (!db_ || id.empty()) return false;
  platform::Savepoint savepoint(*db_, "add_level");
  if (!savepoint.isOpen()) return false;
  // If the second insert fails, the rollback undoes the first as well, so the list never gains a
  // level that has no bytes.
  if (db_->run("INSERT OR REPLACE INTO tracks (id,code,author_best_time) VALUES (?,?,?)", id, code,
               static_cast<double>(bestTime)) &&
      db_->run("INSERT OR REPLACE INTO tracks_data (id,data) VALUES (?,?)", id, data)) {
    return savepoint.release();
  }
  report("Error saving", id + ": " + db_->lastError());
  savepoint.rollback();
  return false;
}

std::optional<std::vector<std::uint8_t>> MyTracksDatabase::loadLevelDataIWithId(const std::string& id) {
  if (!db_) return std::nullopt;
  Statement st = db_->prepare("SELECT id, data FROM tracks_data where (id = ?)");
  // A missing id and a failed query give the same answer.
  if (!st.valid() || !st.bind(1, id) || st.step() != Statement::Step::Row) return std::nullopt;
  std::vector<std::uint8_t> data = st.blob(1);
  if (data.empty()) return std::nullopt;
  return data;
}

// Deleting an id that is not stored still succeeds, since a DELETE that matches no row is no error
// in SQLite. As the stats row stays, a level added again under the same id has its old stars back.
bool MyTracksDatabase::deleteLevelWithId(const std::string& id) {
  if (!db_ || id.empty()) return false;
  platform::Savepoint savepoint(*db_, "remove_level");
  if (!savepoint.isOpen()) return false;
  if (db_->run("DELETE FROM tracks WHERE id=?", id) && db_->run("DELETE FROM tracks_data WHERE id=?", id)) {
    return savepoint.release();
  }
  report("Error saving", id + ": " + db_->lastError());
  savepoint.rollback();
  return false;
}

std::vector<MyTracksDatabase::LevelEntry> MyTracksDatabase::getLevelList() {
  std::vector<LevelEntry> list;
  if (!db_) return list;
  // The outer join keeps levels that were never played, and ifnull turns their missing stats into
  // 0 stars and time -1. The code in column 1 is not copied to the entry.
  Statement st = db_->prepare(
      "SELECT t.id, t.code, t.author_best_time, ifnull(s.stars,0), ifnull(s.best_time,-1) FROM tracks  t LEFT OUTER "
      "JOIN tracks_player_stats s ON t.id=s.id");
  if (!st.valid()) return list;
  // An error while stepping ends the loop just as the last row does, so the list then holds the
  // rows read so far.
  while (st.step() == Statement::Step::Row) {
    list.push_back({st.text(0), static_cast<float>(st.real(2)), static_cast<int>(st.int64(3)),
                    static_cast<float>(st.real(4))});
  }
  return list;
}

void MyTracksDatabase::loadPlayerStatsForLevel(const std::string& id, int& stars, float& bestTime) {
  // Both outputs are set before the first early return, so the caller never sees them unset.
  stars = 0;
  bestTime = -1;
  if (!db_) return;
  Statement st = db_->prepare("SELECT id, stars, best_time FROM tracks_player_stats where (id = ?)");
  if (!st.valid() || !st.bind(1, id) || st.step() != Statement::Step::Row) return;
  stars = static_cast<int>(st.int64(1));
  bestTime = static_cast<float>(st.real(2));
}

// SUM over an empty table still yields one row, holding NULL, which is why no stats gives 0 and
// not the -1 of a failed query.
int MyTracksDatabase::loadTotalStars() {
  if (!db_) return -1;
  Statement st = db_->prepare("SELECT SUM(stars) FROM tracks_player_stats");
  if (!st.valid() || st.step() != Statement::Step::Row) return -1;
  const std::int64_t sum = st.int64(0);
  return sum < 0 ? 0 : static_cast<int>(sum);
}

// Overwrites the stored stars and time without comparing them, so a worse result replaces a better
// one. Keeping the best is up to the caller.
bool MyTracksDatabase::writePlayerStatsForLevel(const std::string& id, int stars, float bestTime) {
  if (!db_) return false;
  if (db_->run("INSERT OR REPLACE INTO tracks_player_stats (id,stars,best_time) VALUES (?,?,?)", id, stars,
               static_cast<double>(bestTime))) {
    return true;
  }
  report("Failed inserting stats from sqlite3_step. Error is: ", db_->lastError());
  return false;
}

// The integer key matches the REAL date column because SQLite compares the two as numbers. A day
// without a row counts as 0 used.
int MyTracksDatabase::getFreeTracksDownloadedOn(std::int64_t day) {
  if (!db_) return 0;
  Statement st = db_->prepare("SELECT quantity FROM free_tracks_used where (date = ?)");
  if (!st.valid() || !st.bind(1, day) || st.step() != Statement::Step::Row) return 0;
  return static_cast<int>(st.int64(0));
}

// Counts one more use for the day: the first call stores 1, the next replaces it with 2. The quota
// is not tested here; MyTracksManager::useTrackVoucher does that before calling.
bool MyTracksDatabase::useFreeTracksVoucherOn(std::int64_t day) {
  if (!db_) return false;
  platform::Savepoint savepoint(*db_, "use_voucher");
  if (!savepoint.isOpen()) return false;
  const int used = getFreeTracksDownloadedOn(day);
  if (db_->run("INSERT OR REPLACE INTO free_tracks_used (date,quantity) VALUES (?,?)", day, used + 1)) {
    return savepoint.release();
  }
  report("Failed updating used free track vouchers quantity in sqlite3_step. Error is: ", db_->lastError());
  savepoint.rollback();
  return false;
}

int MyTracksDatabase::getRemainingPurchasedVouchers() {
  if (!db_) return 0;
  Statement st = db_->prepare("SELECT quantity FROM tracks_vouchers");
  if (!st.valid() || st.step() != Statement::Step::Row) return 0;
  return static_cast<int>(st.int64(0));
}

// `change` may be negative: 3 vouchers and -1 leave 2. There is no floor at zero, so the caller
// checks the balance before spending. The addition is done inside SQL, so no separate read is
// needed.
bool MyTracksDatabase::updatePurchasedVouchers(int change) {
  if (!db_) return false;
  if (db_->run("UPDATE tracks_vouchers SET quantity=quantity+(?)", change)) return true;
  report("Failed updating purchased vouchers quantity in sqlite3_step. Error is: ", db_->lastError());
  return false;
}

// Clears and drops the tables as one unit. They are created again only by openStore, which runs in
// the constructor, so after a reset this object works on a file without tables.
bool MyTracksDatabase::resetDataBase() {
  if (!db_) return false;
  platform::Savepoint savepoint(*db_, "reset_database");
  if (!savepoint.isOpen()) return false;
  for (const char* table : kTables) {
    // A table name cannot be a bound parameter in SQL, so it is joined in, from the fixed list
    // only.
    if (!db_->exec(std::string("DELETE FROM ") + table)) return false;
  }
  for (const char* table : kTables) {
    if (!db_->exec(std::string("DROP TABLE ") + table)) return false;
  }
  return savepoint.release();
}

// SQLite refuses VACUUM inside a transaction, so call this with no savepoint open. A file of
// exactly kVacuumSize bytes is left as it is.
void MyTracksDatabase::vacuumIfRequired() {
  if (db_ && databaseSize() > kVacuumSize) db_->exec("VACUUM");
}

// A size that cannot be read counts as 0, which also makes vacuumIfRequired do nothing.
std::uintmax_t MyTracksDatabase::databaseSize() const {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(myTracksDatabasePath(), ec);
  return ec ? 0 : size;
}

std::int64_t MyTracksDatabase::createdTimestamp() const {
  struct stat info {};
  if (::stat(myTracksDatabasePath().c_str(), &info) != 0) return 0;
  return static_cast<std::int64_t>(info.st_ctim.tv_sec);
}

}  // namespace velkor
