/*
 * Stores users, their pictures and their friend links in three SQLite tables, with a fourth for
 * the schema version. Public calls hand a piece of work to withDatabase, which guards the single
 * connection, or to withLockedDatabase, which first takes the lock a race can hold. Results come
 * back through variables the work captures by reference, so work that is skipped or fails leaves
 * them at their starting values. The constructor opens the database and creates the tables when no
 * version is recorded.
 */
#include "social/DVXFacebookCache.hpp"

#include <system_error>

#include "common/ApplicationInstance.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/sqlite/Database.hpp"
#include "platform/sqlite/Savepoint.hpp"
#include "platform/sqlite/SchemaVersion.hpp"
#include "social/DVXFBCache.hpp"

namespace velkor {

namespace {

// The closing INSERT records version 1, which makes the next start skip the creation. A change to
// these tables therefore does not reach a database that already exists.
constexpr const char* kSchema[] = {
    "CREATE TABLE users (facebookId TEXT PRIMARY KEY,facebookName TEXT, created_at TEXT, updated_at TEXT)",
    "CREATE TABLE users_picture (facebookId TEXT PRIMARY KEY,facebookSquareImage BLOB, created_at TEXT, updated_at TEXT)",
    "CREATE TABLE users_friends (fId1 TEXT,fId2 TEXT,is_app_user INTEGER,created_at TEXT, updated_at TEXT, PRIMARY KEY (fId1, fId2))",
    "CREATE TABLE database_info (schema_version INTEGER PRIMARY KEY,last_reset_time INTEGER)",
    "INSERT INTO database_info (schema_version, last_reset_time) VALUES (1,0)",
};

// Text that does not parse counts as 0, the reference date itself, so a bad stamp does not lose
// the row.
double timeOf(const std::string& text) { return DVXFBCache::getTimeFromISO8601String(text).value_or(0.0); }

}  // namespace

DVXFacebookCache::DVXFacebookCache(const std::filesystem::path& cachesDirectory, std::shared_ptr<platform::Clock> clock)
    : clock_(clock ? std::move(clock) : platform::Clock::sharedPointer()) {
  std::error_code ec;
  // The folder has to exist before the open, because SQLite creates a missing database file but
  // not its directory.
  std::filesystem::create_directories(directoryPath(cachesDirectory), ec);
  db_ = std::make_unique<platform::Database>(databasePath(cachesDirectory));
  if (db_->isOpen()) db_->setBusyTimeout(2000);
  // The version also reads as 0 when the database did not open; createSchema then does nothing, as
  // withDatabase returns early.
  if (schemaVersion() == 0) createSchema();
}

DVXFacebookCache::~DVXFacebookCache() = default;

DVXFacebookCache& DVXFacebookCache::instance() { return ApplicationInstance<DVXFacebookCache>::get(); }

std::unique_ptr<DVXFacebookCache> DVXFacebookCache::makeDefault() {
  return std::make_unique<DVXFacebookCache>(platform::Paths::shared().caches(), nullptr);
}

std::filesystem::path DVXFacebookCache::directoryPath(const std::filesystem::path& cachesDirectory) {
  return cachesDirectory / ".dvxfbdb";
}

std::filesystem::path DVXFacebookCache::databasePath(const std::filesystem::path& cachesDirectory) {
  return directoryPath(cachesDirectory) / "dvxfbdb.sqlite";
}

// Runs the work with the connection to itself. The mutex is not recursive, so the work must not
// call back into a method of this class that uses the database.
template <class Work>
void DVXFacebookCache::withDatabase(Work&& work) {
  std::lock_guard guard(databaseMutex_);
  if (!db_ || !db_->isOpen()) return;
  try {
    work(*db_);
  } catch (const std::exception&) {
    // The database layer's failures leave the write undone and the read empty, unreported.
  }
}

template <class Work>
void DVXFacebookCache::withLockedDatabase(Work&& work) {
  // The race lock comes before the database mutex. A background write waiting for a race to end
  // thus does not hold the mutex, and the user and friend list reads, which skip this lock, can
  // still go through.
  std::lock_guard race(lock_);
  withDatabase(std::forward<Work>(work));
}

std::int64_t DVXFacebookCache::schemaVersion() {
  std::int64_t version = 0;
  withLockedDatabase([&](platform::Database& db) { version = platform::SchemaVersion(db, "database_info").read(); });
  return version;
}

void DVXFacebookCache::createSchema() {
  withLockedDatabase([](platform::Database& db) {
    // The savepoint makes the schema all or nothing: leaving before release undoes the statements
    // already run, so no half-made set of tables stays behind.
    platform::Savepoint transaction(db, "dvxfbdb_schema");
    if (!transaction.isOpen()) return;
    for (const char* statement : kSchema) {
      if (!db.exec(statement)) return;  // rolled back: the next start tries again
    }
    transaction.release();
  });
}

void DVXFacebookCache::insertUserInDatabaseById(const std::string& facebookId, const std::string& name) {
  // Read before waiting for the lock, so the stamp tells when the write was asked for. REPLACE
  // swaps the whole row, so a repeated insert renews created_at as well as updated_at.
  const std::string now = DVXFBCache::getISO8601StringFromDate(clock_->now());
  withLockedDatabase([&](platform::Database& db) {
    db.run("INSERT OR REPLACE INTO users (facebookId,facebookName,created_at,updated_at) VALUES (?,?,?,?)", facebookId,
           name, now, now);
  });
}

std::shared_ptr<DVXFacebookUserCached> DVXFacebookCache::getUserInDatabaseById(const std::string& facebookId) {
  std::shared_ptr<DVXFacebookUserCached> user;
  withDatabase([&](platform::Database& db) {
    platform::Statement st = db.prepare("SELECT facebookName,created_at, updated_at FROM users WHERE facebookId = ?");
    if (!st.valid() || !st.bind(1, facebookId)) return;
    // One step is enough, since facebookId is the primary key and matches at most one row.
    if (st.step() == platform::Statement::Step::Row) {
      user = std::make_shared<DVXFacebookUserCached>(facebookId, st.text(0), timeOf(st.text(1)), timeOf(st.text(2)));
    }
  });
  return user;
}

void DVXFacebookCache::deleteUserFromDatabaseById(const std::string& facebookId) {
  // Only the users row goes; the picture and friend links stay. Links to this user drop out of the
  // friend list until the user is inserted again.
  withLockedDatabase([&](platform::Database& db) { db.run("DELETE FROM users WHERE facebookId=?", facebookId); });
}

std::vector<std::shared_ptr<DVXFacebookUserCached>> DVXFacebookCache::getOrderedFriendsListByUserId(
    const std::string& playerId, bool withApp) {
  std::vector<std::shared_ptr<DVXFacebookUserCached>> friends;
  withDatabase([&](platform::Database& db) {
    // SQLite compares text by bytes unless told otherwise, so capitals sort before small letters:
    // "Zoe" comes ahead of "adam".
    platform::Statement st = db.prepare(
        "SELECT facebookId, facebookName, created_at, updated_at FROM users WHERE facebookId in (SELECT fId2 FROM "
        "users_friends WHERE fId1 = ? AND is_app_user =?) ORDER BY facebookName ASC");
    if (!st.valid() || !st.bind(1, playerId) || !st.bind(2, withApp ? 1 : 0)) return;
    while (st.step() == platform::Statement::Step::Row) {
      friends.push_back(
          std::make_shared<DVXFacebookUserCached>(st.text(0), st.text(1), timeOf(st.text(2)), timeOf(st.text(3))));
    }
  });
  return friends;
}

// Unlike the two-argument overload, this stores a link, not a name, and in one direction only:
// player to friend. Inserting the same pair again replaces its flag.
void DVXFacebookCache::insertUserInDatabaseById(const std::string& playerId, const std::string& friendId,
                                                bool isFriendAppUser) {
  const std::string now = DVXFBCache::getISO8601StringFromDate(clock_->now());
  withLockedDatabase([&](platform::Database& db) {
    db.run("INSERT OR REPLACE INTO users_friends (fId1,fId2,is_app_user,created_at,updated_at) VALUES (?,?,?,?,?)",
           playerId, friendId, isFriendAppUser ? 1 : 0, now, now);
  });
}

void DVXFacebookCache::insertUserImageInDatabaseById(const std::string& facebookId,
                                                     const std::shared_ptr<platform::ui::Image>& image) {
  if (!image) return;
  std::vector<std::uint8_t> png;
  try {
    // Encoded before the lock is taken, so the database is not held up by the PNG work; a picture
    // that cannot be encoded is dropped.
    png = DVXFBCache::getDataForImage(*image);
  } catch (const std::exception&) {
    return;
  }
  if (png.empty()) return;
  const std::string now = DVXFBCache::getISO8601StringFromDate(clock_->now());
  withLockedDatabase([&](platform::Database& db) {
    db.run("INSERT OR REPLACE INTO users_picture (facebookId,facebookSquareImage,created_at,updated_at) VALUES (?,?,?,?)",
           facebookId, png, now, now);
  });
}

std::shared_ptr<DVXFacebookImageCached> DVXFacebookCache::getUserImageInDatabaseById(const std::string& facebookId) {
  std::vector<std::uint8_t> png;
  std::string created, updated;
  bool found = false;
  // Only copies the columns out; decoding waits until both locks are free. The found flag tells a
  // missing row, answered with nullptr, from a row whose bytes give no picture, which passes a
  // null image on.
  withLockedDatabase([&](platform::Database& db) {
    platform::Statement st =
        db.prepare("SELECT facebookSquareImage,created_at,updated_at FROM users_picture WHERE facebookId = ?");
    if (!st.valid() || !st.bind(1, facebookId)) return;
    if (st.step() == platform::Statement::Step::Row) {
      png = st.blob(0);
      created = st.text(1);
      updated = st.text(2);
      found = true;
    }
  });
  if (!found) return nullptr;
  return DVXFacebookImageCached::initWithImage(DVXFBCache::getImageForData(png), timeOf(created), timeOf(updated));
}

void DVXFacebookCache::deleteUserImageFromDatabaseById(const std::string& facebookId) {
  withLockedDatabase([&](platform::Database& db) { db.run("DELETE FROM users_picture WHERE facebookId=?", facebookId); });
}

}  // namespace velkor
