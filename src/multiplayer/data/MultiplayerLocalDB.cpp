/*
 * Runs SQL statements over one SQLite connection that serves two tables, `game_history` and
 * `pending_uploads`. Construction moves the folder, opens the file and climbs the schema versions
 * in that order, and the queries rely on the tables and columns those steps create. Each query
 * takes the lock and then tests the connection pointer, so after a failed open the object still
 * exists and answers false, empty, 0.0 or 1.
 */
#include "multiplayer/data/MultiplayerLocalDB.hpp"

#include <cstdio>
#include <system_error>

#include "common/ApplicationInstance.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/sqlite/Savepoint.hpp"
#include "platform/sqlite/SchemaVersion.hpp"

namespace velkor {

namespace fs = std::filesystem;
using platform::Statement;

namespace {

// The same folder name is used under documents and under caches, so a single rename of the folder
// completes the move.
constexpr const char* kFolderName = ".multiplayerDB";
// `migrateTo` spells this table name out again in its SQL; the two must stay equal or the version
// written is not the version read.
constexpr const char* kVersionTable = "multiplayer_info";

}  // namespace

MultiplayerLocalDB::MultiplayerLocalDB(Folders folders) : folders_(std::move(folders)) {
  // Held for the whole opening; `isOpen` and `schemaVersion` lock again below, which works because
  // the lock is recursive.
  std::lock_guard lock(dbLock_);
  // Must come before `open`: once a database file exists in the caches folder, the rename onto
  // that folder fails.
  moveOutOfDocuments();
  open();
  if (!isOpen()) return;
  databaseConnection_->setBusyTimeout(kBusyTimeoutMilliseconds);
  // The stored version is read once, as the starting point. A file at version 1 runs steps 2 and
  // 3; a file at version 3 or above runs none.
  for (std::int64_t version = schemaVersion() + 1; version <= kCurrentSchemaVersion; ++version) {
    if (!migrateTo(version)) {
      std::fprintf(stderr, "multiplayer database: upgrade to version %lld failed: %s\n",
                   static_cast<long long>(version), databaseConnection_->lastError().c_str());
      // Later steps build on earlier ones, so none may be skipped. The connection stays open at
      // the version reached, and the next construction tries the failed step again.
      break;
    }
  }
}

MultiplayerLocalDB::~MultiplayerLocalDB() = default;

std::unique_ptr<MultiplayerLocalDB> MultiplayerLocalDB::makeDefault() {
  const platform::Paths& paths = platform::Paths::shared();
  return std::make_unique<MultiplayerLocalDB>(Folders{paths.documents(), paths.caches()});
}

MultiplayerLocalDB& MultiplayerLocalDB::sharedMultiplayerLocalDB() {
  return ApplicationInstance<MultiplayerLocalDB>::get();
}

fs::path MultiplayerLocalDB::directoryPathIn(const fs::path& caches) { return caches / kFolderName; }

fs::path MultiplayerLocalDB::MultiplayerLocalDBPath() const {
  return MultiplayerLocalDBDirectoryPath() / "multiplayerDB.sqlite";
}

void MultiplayerLocalDB::moveOutOfDocuments() {
  const fs::path old = folders_.documents / kFolderName;
  std::error_code ec;
  // The error code overload makes an unreadable path count as no old folder. After a successful
  // move the old folder is gone, so later starts leave here.
  if (folders_.documents.empty() || !fs::is_directory(old, ec)) return;
  // A rename does not create missing parents. An error here is not tested by itself, because the
  // rename then fails and overwrites `ec`.
  fs::create_directories(folders_.caches, ec);
  // Moving the folder rather than the file keeps any SQLite journal beside its database, which
  // recovery after an interrupted write depends on.
  fs::rename(old, MultiplayerLocalDBDirectoryPath(), ec);
  if (!ec) return;
  // Deleting it would lose the races still waiting to be sent: it is kept aside, out of the way
  // of the next start, and the database in the caches (or a new one) is used.
  const fs::path aside = platform::Database::moveAside(old);
  std::fprintf(stderr, "multiplayer database: %s cannot be moved to the caches (%s); %s\n", old.c_str(),
               ec.message().c_str(), aside.empty() ? "left where it is" : ("kept as " + aside.string()).c_str());
}

void MultiplayerLocalDB::open() {
  // A damaged file is kept aside rather than deleted: the unsent races of its outbox can still be
  // recovered by hand.
  databaseConnection_ = platform::Database::openKeepingDamagedAside(MultiplayerLocalDBPath(), "multiplayer database");
}

bool MultiplayerLocalDB::isOpen() const {
  std::lock_guard lock(dbLock_);
  return databaseConnection_ != nullptr;
}

std::int64_t MultiplayerLocalDB::schemaVersion() const {
  std::lock_guard lock(dbLock_);
  return databaseConnection_ ? platform::SchemaVersion(*databaseConnection_, kVersionTable).read() : 0;
}

// One schema step in one savepoint: all of it, or none of it and the version stays.
bool MultiplayerLocalDB::migrateTo(std::int64_t version) {
  // Needs an open connection; the constructor returns before its upgrade loop when there is none.
  platform::Database& db = *databaseConnection_;
  // SQLite's CREATE and ALTER statements obey savepoints, so a rollback also removes tables and
  // columns made earlier in the step.
  platform::Savepoint step(db, "multiplayer_schema");
  if (!step.isOpen()) return false;
  bool ok = false;
  switch (version) {
    case 1:
      // The primary key on `game_id` is what lets `insertNewGameById` replace a game's row.
      // `multiplayer_info` has to be created in this first step, as the version row is written to
      // it before the savepoint ends.
      ok = db.exec("CREATE TABLE game_history (game_id TEXT PRIMARY KEY, facebookId TEXT NOT NULL, "
                   "blob_string TEXT NOT NULL)") &&
           db.exec("CREATE TABLE pending_uploads (id INTEGER PRIMARY KEY, facebookId TEXT NOT NULL, "
                   "blob_string BLOB NOT NULL)") &&
           db.exec("CREATE TABLE multiplayer_info (schema_version INTEGER PRIMARY KEY)");
      break;
    // Rows that already exist get a NULL timestamp, which stays until the game is inserted again
    // or `updateTimeByUser` stamps it.
    case 2: ok = db.exec("ALTER TABLE game_history ADD COLUMN timestamp REAL"); break;
    case 3:
      ok = db.exec("CREATE INDEX facebookIdIndex ON game_history (facebookId)") &&
           db.exec("CREATE INDEX gameIdIndex ON game_history (game_id)");
      break;
    // A version without a case leaves `ok` false, so raising `kCurrentSchemaVersion` also needs a
    // new case here.
    default: break;
  }
  // The current version is the largest row, as older files keep one row per step.
  ok = ok && db.run("INSERT OR REPLACE INTO multiplayer_info (schema_version) VALUES (?)", version);
  if (!ok) {
    step.rollback();
    return false;
  }
  // The step counts as done only if the release succeeds, so its result is the answer.
  return step.release();
}

bool MultiplayerLocalDB::insertNewGameById(const std::string& gameId, const std::string& blob,
                                           const std::string& userId, double timestamp) {
  std::lock_guard lock(dbLock_);
  // OR REPLACE drops the old row and writes a new one, so a column left out of this list would
  // lose its value. The arguments follow the order of the column list, not that of the parameters.
  return databaseConnection_ &&
         databaseConnection_->run(
             "INSERT OR REPLACE INTO game_history (game_id, blob_string, facebookId, timestamp) VALUES (?, ?, ?, ?)",
             gameId, blob, userId, timestamp);
}

bool MultiplayerLocalDB::updateTimeByUser(const std::string& userId, double timestamp) {
  std::lock_guard lock(dbLock_);
  return databaseConnection_ &&
         databaseConnection_->run("UPDATE game_history SET timestamp = ? WHERE facebookId = ?", timestamp, userId);
}

std::string MultiplayerLocalDB::selectGameById(const std::string& gameId, double* time) {
  std::lock_guard lock(dbLock_);
  if (!databaseConnection_) return {};
  Statement st = databaseConnection_->prepare("SELECT blob_string, timestamp FROM game_history WHERE game_id = ?");
  // Bound parameters count from 1, result columns from 0.
  if (!st.valid() || !st.bind(1, gameId) || st.step() != Statement::Step::Row) return {};
  if (time) *time = st.real(1);
  return st.isNull(0) ? std::string() : st.text(0);
}

double MultiplayerLocalDB::selectUploadDate(const std::string& gameId) {
  std::lock_guard lock(dbLock_);
  if (!databaseConnection_) return 0.0;
  Statement st = databaseConnection_->prepare("SELECT timestamp FROM game_history WHERE game_id = ?");
  // A missing row, a failed query and a closed database all answer 0.0, so a caller cannot tell
  // them apart.
  if (!st.valid() || !st.bind(1, gameId) || st.step() != Statement::Step::Row) return 0.0;
  return st.real(0);
}

std::vector<std::string> MultiplayerLocalDB::selectAllGamesUserId(const std::string& userId) {
  std::lock_guard lock(dbLock_);
  std::vector<std::string> blobs;
  if (!databaseConnection_) return blobs;
  // Without an ORDER BY, SQLite decides which games are left out when the user has more than the
  // limit.
  Statement st = databaseConnection_->prepare("SELECT blob_string FROM game_history WHERE facebookId = ? LIMIT ?");
  if (!st.valid() || !st.bind(1, userId) || !st.bind(2, kMaxGamesRead)) return blobs;
  // The loop ends on any result other than a row, so an error midway returns the blobs read so
  // far.
  while (st.step() == Statement::Step::Row) {
    if (!st.isNull(0)) blobs.push_back(st.text(0));
  }
  return blobs;
}

bool MultiplayerLocalDB::deleteGameByNotIds(const std::vector<std::string>& ids) {
  std::lock_guard lock(dbLock_);
  if (!databaseConnection_) return false;
  if (ids.empty()) return databaseConnection_->exec("DELETE FROM game_history");
  std::string sql = "DELETE FROM game_history WHERE game_id NOT IN (";
  // Builds one placeholder per id: three ids give "(?, ?, ?)".
  for (std::size_t i = 0; i < ids.size(); ++i) sql += i ? ", ?" : "?";
  sql += ")";
  Statement st = databaseConnection_->prepare(sql);
  // SQLite caps the parameters of one statement; a list above the cap fails here, before anything
  // is deleted.
  if (!st.valid()) return false;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (!st.bind(static_cast<int>(i) + 1, ids[i])) return false;
  }
  // A DELETE produces no rows, so Done is its success result.
  return st.step() == Statement::Step::Done;
}

bool MultiplayerLocalDB::deleteGameById(const std::string& gameId) {
  std::lock_guard lock(dbLock_);
  return databaseConnection_ && databaseConnection_->run("DELETE FROM game_history WHERE game_id = ?", gameId);
}

int MultiplayerLocalDB::selectNextUploadId() {
  std::lock_guard lock(dbLock_);
  if (!databaseConnection_) return 1;
  Statement st = databaseConnection_->prepare("SELECT MAX(id) FROM pending_uploads");
  // MAX over an empty table still yields one row, holding NULL, hence the null test. With ids 1, 2
  // and 5 the answer is 6; once 5 is deleted it is 3, so an id can be used again.
  if (!st.valid() || st.step() != Statement::Step::Row || st.isNull(0)) return 1;
  return static_cast<int>(st.int64(0) + 1);
}

bool MultiplayerLocalDB::insertPendingUploadWithBlob(const platform::Bytes& blob, const std::string& userId) {
  std::lock_guard lock(dbLock_);
  if (!databaseConnection_) return false;
  const int id = selectNextUploadId();
  // A plain INSERT, unlike the one for games: if the id query failed and answered 1 while upload 1
  // is waiting, the primary key refuses the new row and the waiting one survives.
  return databaseConnection_->run("INSERT INTO pending_uploads (id, blob_string, facebookId) VALUES (?, ?, ?)", id,
                                  blob, userId);
}

bool MultiplayerLocalDB::updatePendingUploadWithBlob(const platform::Bytes& blob, int uploadId) {
  std::lock_guard lock(dbLock_);
  // An id that is no longer in the table matches no row, and the UPDATE does not add one.
  return databaseConnection_ &&
         databaseConnection_->run("UPDATE pending_uploads SET blob_string = ? WHERE id = ?", blob, uploadId);
}

bool MultiplayerLocalDB::deleteUploadByBlobString(int uploadId) {
  std::lock_guard lock(dbLock_);
  return databaseConnection_ && databaseConnection_->run("DELETE FROM pending_uploads WHERE id = ?", uploadId);
}

void MultiplayerLocalDB::selectAllPendingUploadsList(std::vector<platform::Bytes>& blobs, std::vector<int>& ids,
                                                     const std::string& userId) {
  std::lock_guard lock(dbLock_);
  if (!databaseConnection_) return;
  // New ids are drawn above the largest present, so ascending order puts the upload that has
  // waited longest first.
  Statement st = databaseConnection_->prepare(
      "SELECT id, blob_string FROM pending_uploads WHERE facebookId = ? ORDER BY id ASC");
  if (!st.valid() || !st.bind(1, userId)) return;
  while (st.step() == Statement::Step::Row) {
    // Both lists grow together, so entries added by this call pair up by position if the lists had
    // equal lengths before it.
    ids.push_back(static_cast<int>(st.int64(0)));
    blobs.push_back(st.blob(1));
  }
}

// Unlike the scoped guards above, this hold outlasts the call, so each `goingToGame` needs a
// matching `leavingGame`.
void MultiplayerLocalDB::goingToGame() { dbLock_.hold(); }

void MultiplayerLocalDB::leavingGame() { dbLock_.release(); }

}  // namespace velkor
