/*
 * Stores analytics events and session state in one SQLite file and joins them into text for
 * upload. Construction brings over an older folder, opens the file, creates the tables if there
 * are none and upgrades them step by step. An event starts without an upload header, is staged
 * under one, goes into the upload text and is then removed by deleteUploadedData. Counters, flags
 * and single values share the one row of orb_analytics_info, which is why its UPDATE statements
 * have no WHERE. Writes that belong together run inside a named savepoint.
 */
#include "config/OrbAnalyticsDatabase.hpp"

#include <sys/stat.h>
#include <fcntl.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/crypto/SecureRandom.hpp"
#include "platform/sqlite/Savepoint.hpp"
#include "platform/system/Pasteboard.hpp"

namespace velkor {

namespace {

using platform::Statement;

// Indexed by custom dimension number. The names are spliced into SQL text, since SQLite cannot
// bind a column name, so callers check the index first.
constexpr const char* kCustomColumns[OrbAnalyticsDatabase::kCustomDimensionCount] = {
    "custom_d0", "custom_d1", "custom_d2", "custom_d3", "custom_d4",
    "custom_d5", "custom_d6", "custom_d7", "custom_d8", "custom_d9"};

// The rule table as version 7 creates it. Later columns come from the steps after it; a column
// added here would not reach a database that is already past version 7.
constexpr const char* kCreateRule =
    "CREATE TABLE orb_analytics_amp_rule (rule_id INTEGER PRIMARY KEY AUTOINCREMENT, rule_name TEXT UNIQUE, "
    "expiration INTEGER, phone_location TEXT, phone_size_width INTEGER, phone_size_height INTEGER, "
    "tablet_location TEXT, tablet_size_width INTEGER, tablet_size_height INTEGER, display_seconds INTEGER, "
    "display_session INTEGER, version INTEGER, did_display INTEGER, times_to_display INTEGER, "
    "internet_required INTEGER, ab_test TEXT)";

}  // namespace

// The old folder is moved before the new one is created, so the rename normally finds its target
// name free.
OrbAnalyticsDatabase::OrbAnalyticsDatabase(Folders folders, platform::Pasteboard* pasteboard)
    : folders_(std::move(folders)), pasteboard_(pasteboard) {
  moveFromCaches();
  std::error_code ec;
  std::filesystem::create_directories(orbAnalyticsDirectoryPath(), ec);
  open();
  if (!isOpen()) return;
  // SQLite keeps this setting per connection and ignores it inside a transaction, so it is set
  // here at each opening. The ON DELETE CASCADE clauses have no effect without it.
  if (db_->exec("PRAGMA foreign_keys = ON;")) {
    db_->setBusyTimeout(30);
    if (schemaVersion() == 0) isNew_ = createSchema();
  }
  // The stored version is read again for each step, so steps already done are skipped: a database
  // at 8 starts with step 9, a new one (created at 3) with step 4. The first failing step ends the
  // loop, because later steps build on earlier ones; the next construction tries it again.
  for (std::int64_t version = 2; version <= kCurrentSchemaVersion; ++version) {
    if (schemaVersion() < version && !upgradeTo(version)) break;
  }
  // Runs after the upgrades because the fb_attribution column is not there before step 11.
  if (isNew_) collectFacebookAttributionIfAvailable();
}

void OrbAnalyticsDatabase::moveFromCaches() {
  const std::filesystem::path old = folders_.caches / ".orbanalytics";
  std::error_code ec;
  if (!std::filesystem::is_directory(old, ec)) return;
  // rename does not create missing parent folders.
  std::filesystem::create_directories(folders_.applicationSupport, ec);
  std::filesystem::rename(old, orbAnalyticsDirectoryPath(), ec);
  // When the move fails, for example because the target already holds files, the old folder is
  // dropped. The database in the new place wins and the next start finds nothing to move.
  if (ec) std::filesystem::remove_all(old, ec);
}

void OrbAnalyticsDatabase::open() {
  const std::filesystem::path file = orbAnalyticsDatabasePath();
  db_ = std::make_unique<platform::Database>(file);
  // SQLite opens any file and only finds out on the first read that it is no database; a file
  // that cannot be read as one is treated like one that cannot be opened.
  const bool readable = db_->isOpen() && db_->exec("SELECT count(*) FROM sqlite_master");
  if (readable) return;
  // The connection is closed before its file is removed. What the unreadable file held is lost,
  // and the new empty file then gets its tables from the constructor.
  db_.reset();
  std::error_code ec;
  std::filesystem::remove(file, ec);
  // The journal belongs to the file just removed and must not be left beside a new one.
  std::filesystem::remove(file.string() + "-journal", ec);
  db_ = std::make_unique<platform::Database>(file);
}

// Closes the connection, then removes the whole folder. A folder that is already gone counts as
// success. Nothing is reopened here, so the object has no database afterwards.
bool OrbAnalyticsDatabase::deleteDatabase() {
  db_.reset();
  std::error_code ec;
  std::filesystem::remove_all(orbAnalyticsDirectoryPath(), ec);
  if (ec) {
    std::fprintf(stderr, "There was an error removing the orb analytics database\n");
    return false;
  }
  return true;
}

// Opens a savepoint, which may nest inside another. The name is checked because it becomes part of
// the SQL text. Each successful call must be matched by releaseTransaction or rollbackTransaction
// with the same name; releasing the outermost savepoint is what commits.
bool OrbAnalyticsDatabase::beginTransaction(std::string_view name) {
  return isOpen() && platform::Savepoint::isValidName(name) && db_->exec("SAVEPOINT " + std::string(name));
}

bool OrbAnalyticsDatabase::releaseTransaction(std::string_view name) {
  return isOpen() && platform::Savepoint::isValidName(name) && db_->exec("RELEASE SAVEPOINT " + std::string(name));
}

bool OrbAnalyticsDatabase::rollbackTransaction(std::string_view name) {
  if (!isOpen() || !platform::Savepoint::isValidName(name)) return false;
  // Rolling back keeps the savepoint open; it is released too so that it does not stay nested.
  return db_->exec("ROLLBACK TO SAVEPOINT " + std::string(name)) &&
         db_->exec("RELEASE SAVEPOINT " + std::string(name));
}

// Creates the base tables and the single info row in one transaction, so a failure leaves no
// half-made schema behind. The row is stored as version 3, since app_key and custom_d0 to
// custom_d3 are already part of the table; the constructor's loop adds the rest.
bool OrbAnalyticsDatabase::createSchema() {
  if (!db_->exec("BEGIN")) return false;
  const bool ok =
      db_->exec("CREATE TABLE upload_headers (sequence_number INTEGER PRIMARY KEY, blob_string TEXT)") &&
      db_->exec("CREATE TABLE events (event_id INTEGER PRIMARY KEY AUTOINCREMENT, upload_header INTEGER, "
                "blob_string TEXT NOT NULL)") &&
      db_->exec("CREATE TABLE orb_analytics_info (schema_version INTEGER PRIMARY KEY, last_upload_number INTEGER, "
                "last_session_number INTEGER, opt_out BOOLEAN, last_close_event INTEGER, last_flow_event INTEGER, "
                "last_session_start REAL, app_key CHAR(64), custom_d0 CHAR(64), custom_d1 CHAR(64), "
                "custom_d2 CHAR(64), custom_d3 CHAR(64))") &&
      db_->run("INSERT INTO orb_analytics_info (schema_version, last_upload_number, last_session_number, opt_out) "
               "VALUES (?, 0, 0, 0)",
               std::int64_t{3});
  if (!ok) {
    db_->exec("ROLLBACK");
    return false;
  }
  return db_->exec("COMMIT");
}

// Performs one upgrade step in its own transaction. The new version number is written in that same
// transaction, so a step that fails or is interrupted leaves the old number and is tried again
// later. A released step should stay as it is, because databases past it do not run it again.
bool OrbAnalyticsDatabase::upgradeTo(std::int64_t version) {
  if (!db_->exec("BEGIN")) return false;
  // A tolerant statement may fail (the column is there already); the others must succeed.
  auto tolerant = [this](const std::string& sql) {
    db_->exec(sql);
    return true;
  };
  auto addRuleColumn = [&](const char* column) {
    return tolerant(std::string("ALTER TABLE orb_analytics_amp_rule ADD COLUMN ") + column);
  };
  bool ok = true;
  switch (version) {
    case 2: {
      // Whatever the column additions gave, the version and a new install id are set.
      db_->exec("ALTER TABLE orb_analytics_info ADD COLUMN install_id CHAR(40)");
      for (int i = 0; i < 4; ++i) {
        db_->exec(std::string("ALTER TABLE orb_analytics_info ADD COLUMN ") + kCustomColumns[i] + " CHAR(64)");
      }
      // Stores the version together with the id, which is why the common update after the switch
      // leaves version 2 out.
      ok = db_->run("UPDATE orb_analytics_info SET install_id = ?, schema_version = ?", randomUUID(), version);
      break;
    }
    case 3: ok = tolerant("ALTER TABLE orb_analytics_info ADD COLUMN app_key CHAR(64)"); break;
    case 4: ok = tolerant("ALTER TABLE orb_analytics_info ADD COLUMN customer_id CHAR(64)"); break;
    // Nothing changes in the tables; the step just moves the number on.
    case 5: break;
    case 6: ok = tolerant("ALTER TABLE orb_analytics_info ADD COLUMN queued_close_event_blob TEXT"); break;
    case 7:
      // Rules from an earlier table are discarded, not converted.
      ok = db_->exec("DROP TABLE IF EXISTS orb_analytics_amp_rule") && db_->exec(kCreateRule) &&
           db_->exec("CREATE TABLE orb_analytics_amp_ruleevent (rule_id INTEGER REFERENCES "
                     "orb_analytics_amp_rule(rule_id) ON DELETE CASCADE, event_name TEXT)");
      break;
    case 8:
      ok = addRuleColumn("campaign_id INTEGER") && addRuleColumn("ttl_expiration INTEGER") &&
           addRuleColumn("update_on_ttl_expiration INTEGER");
      break;
    case 9: ok = addRuleColumn("location TEXT"); break;
    case 10:
      ok = addRuleColumn("conversion_expiration INTEGER") &&
           db_->exec("CREATE TABLE orb_analytics_identifiers (key TEXT PRIMARY KEY, value TEXT)");
      break;
    case 11:
      ok = tolerant("ALTER TABLE orb_analytics_info ADD COLUMN fb_attribution TEXT") && addRuleColumn("devices TEXT") &&
           db_->exec("CREATE TABLE orb_analytics_amp_conditions (condition_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "rule_id INTEGER REFERENCES orb_analytics_amp_rule(rule_id) ON DELETE CASCADE, "
                     "attribute_name TEXT, operator TEXT)") &&
           db_->exec("CREATE TABLE orb_analytics_amp_conditions_values (condition_id INTEGER REFERENCES "
                     "orb_analytics_amp_conditions(condition_id) ON DELETE CASCADE, value TEXT)");
      break;
    case 12:
      // Starts at 4 because custom_d0 to custom_d3 come from createSchema or from step 2. These
      // additions are not tolerant: the first failure stops the loop and rolls the step back.
      for (int i = 4; ok && i < kCustomDimensionCount; ++i) {
        ok = db_->exec(std::string("ALTER TABLE orb_analytics_info ADD COLUMN ") + kCustomColumns[i] + " CHAR(64)");
      }
      break;
    // A version without a case fails, so raising kCurrentSchemaVersion needs a case here too, even
    // an empty one like 5.
    default: ok = false;
  }
  if (ok && version != 2) ok = db_->run("UPDATE orb_analytics_info SET schema_version = ?", version);
  if (!ok) {
    db_->exec("ROLLBACK");
    return false;
  }
  return db_->exec("COMMIT");
}

// Answers 0 for a closed database, a missing info table or a table without a row; the constructor
// takes 0 as the sign that the schema must be created.
std::int64_t OrbAnalyticsDatabase::schemaVersion() const {
  if (!isOpen()) return 0;
  Statement st = db_->prepare("SELECT MAX(schema_version) FROM orb_analytics_info");
  if (!st.valid() || st.step() != Statement::Step::Row || st.isNull(0)) return 0;
  return st.int64(0);
}

// Reads one column of the info row. A closed database, an unknown column and a stored NULL all
// give nullopt, so a caller cannot tell them apart. The column name goes into the SQL unescaped
// and must be a constant from this code, never outside text.
std::optional<std::string> OrbAnalyticsDatabase::infoText(const char* column) const {
  if (!isOpen()) return std::nullopt;
  Statement st = db_->prepare(std::string("SELECT ") + column + " FROM orb_analytics_info");
  if (!st.valid() || st.step() != Statement::Step::Row || st.isNull(0)) return std::nullopt;
  return st.text(0);
}

bool OrbAnalyticsDatabase::setInfoText(const char* column, const std::optional<std::string>& value) {
  return isOpen() && db_->run(std::string("UPDATE orb_analytics_info SET ") + column + " = ?", value);
}

std::optional<std::string> OrbAnalyticsDatabase::installId() const { return infoText("install_id"); }
std::optional<std::string> OrbAnalyticsDatabase::appKey() const { return infoText("app_key"); }
bool OrbAnalyticsDatabase::updateAppKey(const std::string& key) { return setInfoText("app_key", key); }

// A start time that was never set, or was cleared by resetAnalyticsData, reads as 0.
double OrbAnalyticsDatabase::lastSessionStartTimestamp() const {
  if (!isOpen()) return 0;
  Statement st = db_->prepare("SELECT last_session_start FROM orb_analytics_info");
  if (!st.valid() || st.step() != Statement::Step::Row || st.isNull(0)) return 0;
  return st.real(0);
}

bool OrbAnalyticsDatabase::setLastSessionStartTimestamp(double timestamp) {
  return isOpen() && db_->run("UPDATE orb_analytics_info SET last_session_start = ?", timestamp);
}

// Just a stored 1 means opted out; a database that cannot be read answers false.
bool OrbAnalyticsDatabase::isOptedOut() const {
  if (!isOpen()) return false;
  Statement st = db_->prepare("SELECT opt_out FROM orb_analytics_info");
  return st.valid() && st.step() == Statement::Step::Row && !st.isNull(0) && st.int64(0) == 1;
}

void OrbAnalyticsDatabase::setOptedOut(bool optedOut) {
  if (isOpen()) db_->run("UPDATE orb_analytics_info SET opt_out = ?", std::int64_t{optedOut ? 1 : 0});
}

std::optional<std::string> OrbAnalyticsDatabase::customDimension(int index) const {
  if (index < 0 || index >= kCustomDimensionCount) return std::nullopt;
  return infoText(kCustomColumns[index]);
}

bool OrbAnalyticsDatabase::setCustomDimension(int index, const std::optional<std::string>& value) {
  if (index < 0 || index >= kCustomDimensionCount) return false;
  return setInfoText(kCustomColumns[index], value);
}

// Adds one to a counter and reads it back inside one savepoint, so the number handed out is the
// one just written: a stored 41 becomes 42 and 42 is returned. On failure the counter goes back to
// its old value. `number` may be null; it is filled before the release, so use it when the result
// is true.
bool OrbAnalyticsDatabase::incrementCounter(const char* savepoint, const char* column, std::int32_t* number) {
  if (!beginTransaction(savepoint)) return false;
  bool ok = db_->exec(std::string("UPDATE orb_analytics_info SET ") + column + " = " + column + " + 1");
  // The statement ends with this block, before the savepoint is released or rolled back.
  if (ok) {
    Statement st = db_->prepare(std::string("SELECT ") + column + " FROM orb_analytics_info");
    ok = st.valid() && st.step() == Statement::Step::Row;
    if (ok && number) *number = static_cast<std::int32_t>(st.int64(0));
  }
  if (!ok) {
    rollbackTransaction(savepoint);
    return false;
  }
  return releaseTransaction(savepoint);
}

bool OrbAnalyticsDatabase::incrementLastUploadNumber(std::int32_t* number) {
  return incrementCounter("increment_upload_number", "last_upload_number", number);
}

bool OrbAnalyticsDatabase::incrementLastSessionNumber(std::int32_t* number) {
  return incrementCounter("increment_session_number", "last_session_number", number);
}

bool OrbAnalyticsDatabase::queueCloseEventWithBlobString(const std::optional<std::string>& blob) {
  if (!beginTransaction("queue_close_event")) return false;
  if (!setInfoText("queued_close_event_blob", blob)) {
    rollbackTransaction("queue_close_event");
    return false;
  }
  return releaseTransaction("queue_close_event");
}

// Reading also empties the slot: once the clearing has succeeded, a second call gives nullopt
// until another blob is queued.
std::optional<std::string> OrbAnalyticsDatabase::dequeueCloseEventBlobString() {
  std::optional<std::string> blob = infoText("queued_close_event_blob");
  setInfoText("queued_close_event_blob", std::nullopt);
  return blob;
}

void OrbAnalyticsDatabase::setFacebookAttribution(const std::optional<std::string>& attribution) {
  setInfoText("fb_attribution", attribution);
}

std::optional<std::string> OrbAnalyticsDatabase::facebookAttributionFromDb() const { return infoText("fb_attribution"); }

// Uses the shared pasteboard when none was passed in. Empty text counts as no attribution.
std::optional<std::string> OrbAnalyticsDatabase::facebookAttributionFromPasteboard() const {
  platform::Pasteboard& board = pasteboard_ ? *pasteboard_ : platform::Pasteboard::shared();
  std::optional<std::string> text = board.string(kAttributionPasteboard);
  if (text && text->empty()) return std::nullopt;
  return text;
}

// Without a text on the pasteboard the stored value is left as it is.
void OrbAnalyticsDatabase::collectFacebookAttributionIfAvailable() {
  if (std::optional<std::string> text = facebookAttributionFromPasteboard()) setFacebookAttribution(*text);
}

// The NULL header marks the event as not yet staged; stageEventsForUpload and unstagedEventCount
// look for exactly that.
bool OrbAnalyticsDatabase::addEventWithBlobString(const std::string& blob) {
  return isOpen() && db_->run("INSERT INTO events (upload_header, blob_string) VALUES (NULL, ?)", blob);
}

// Inserts an event and notes its id in the given info column, both or neither, so the column does
// not point at an event that was rolled back. The id is read right after the insert, before
// another insert on this connection can replace it; it equals event_id because that column is the
// integer primary key.
bool OrbAnalyticsDatabase::addTrackedEvent(const char* savepoint, const char* column, const std::string& blob) {
  if (!beginTransaction(savepoint)) return false;
  const bool ok = addEventWithBlobString(blob) &&
                  db_->run(std::string("UPDATE orb_analytics_info SET ") + column + " = ?", db_->lastInsertRowId());
  if (!ok) {
    rollbackTransaction(savepoint);
    return false;
  }
  return releaseTransaction(savepoint);
}

bool OrbAnalyticsDatabase::addCloseEventWithBlobString(const std::string& blob) {
  return addTrackedEvent("add_close_event", "last_close_event", blob);
}

bool OrbAnalyticsDatabase::addFlowEventWithBlobString(const std::string& blob) {
  return addTrackedEvent("add_flow_event", "last_flow_event", blob);
}

// The two info columns keep their old ids afterwards. That is harmless for later calls, since
// AUTOINCREMENT does not hand out an id twice. A column that is NULL matches no event.
bool OrbAnalyticsDatabase::removeLastCloseAndFlowEvents() {
  return isOpen() && db_->exec("DELETE FROM events WHERE event_id = (SELECT last_close_event FROM orb_analytics_info) "
                               "OR event_id = (SELECT last_flow_event FROM orb_analytics_info)");
}

// A count that cannot be read is reported as 0, the same as an empty table.
std::int64_t OrbAnalyticsDatabase::count(const char* sql) const {
  if (!isOpen()) return 0;
  Statement st = db_->prepare(sql);
  if (!st.valid() || st.step() != Statement::Step::Row) return 0;
  return st.int64(0);
}

std::int64_t OrbAnalyticsDatabase::unstagedEventCount() const {
  return count("SELECT COUNT(*) FROM events WHERE upload_header IS NULL");
}

std::int64_t OrbAnalyticsDatabase::eventCount() const { return count("SELECT COUNT(*) FROM events"); }

// sequence_number is the table's integer primary key, so the row id returned equals the sequence
// number, and a number already in use makes the insert fail. Pass that id to stageEventsForUpload:
// it is what ties events to this header.
bool OrbAnalyticsDatabase::addHeaderWithSequenceNumber(std::int64_t sequenceNumber, const std::string& blob,
                                                       std::int64_t* rowId) {
  if (!isOpen() || !db_->run("INSERT INTO upload_headers (sequence_number, blob_string) VALUES (?, ?)",
                             sequenceNumber, blob)) {
    return false;
  }
  if (rowId) *rowId = db_->lastInsertRowId();
  return true;
}

// Events staged earlier keep their header. After an upload that did not go through, a new header
// therefore collects just the events added since, and the older batch stays intact.
bool OrbAnalyticsDatabase::stageEventsForUpload(std::int64_t rowId) {
  return isOpen() && db_->run("UPDATE events SET upload_header = ? WHERE upload_header IS NULL", rowId);
}

// Joins the blobs without a separator, so each must bring its own. The sort by batch, kind and id
// puts a header (kind 0) in front of its events (kind 1) in order of insertion: header 7 with
// events 12 and 15 and header 8 with event 16 give 7, 12, 15, 8, 16.
std::string OrbAnalyticsDatabase::uploadBlobString() const {
  std::string text;
  if (!isOpen()) return text;
  Statement st = db_->prepare(
      "SELECT blob_string, sequence_number AS batch, 0 AS kind, 0 AS id FROM upload_headers "
      "UNION ALL SELECT blob_string, upload_header AS batch, 1 AS kind, event_id AS id FROM events "
      "ORDER BY batch, kind, id");
  if (!st.valid()) return text;
  while (st.step() == Statement::Step::Row) {
    if (!st.isNull(0)) text += st.text(0);
  }
  return text;
}

// Removes the staged events and all headers together. Events added after staging still have a NULL
// header and stay for the next upload.
bool OrbAnalyticsDatabase::deleteUploadedData() {
  if (!beginTransaction("delete_upload_data")) return false;
  const bool ok = db_->exec("DELETE FROM events WHERE upload_header IS NOT NULL") &&
                  db_->exec("DELETE FROM upload_headers");
  if (!ok) {
    rollbackTransaction("delete_upload_data");
    return false;
  }
  return releaseTransaction("delete_upload_data");
}

// Empties the event, header, rule and identifier tables and resets the info columns named below,
// all or nothing. opt_out, app_key and customer_id are not among them, so the user's choice and
// the app's identity survive a reset.
bool OrbAnalyticsDatabase::resetAnalyticsData() {
  if (!beginTransaction("reset_analytics_data")) return false;
  bool ok = true;
  // Tables that refer to others come before the ones they refer to, so the deletes do not depend
  // on cascades.
  for (const char* table : {"events", "upload_headers", "orb_analytics_amp_conditions_values",
                            "orb_analytics_amp_conditions", "orb_analytics_amp_ruleevent", "orb_analytics_amp_rule",
                            "orb_analytics_identifiers"}) {
    ok = ok && db_->exec(std::string("DELETE FROM ") + table);
  }
  ok = ok && db_->exec(
                 "UPDATE orb_analytics_info SET last_session_number = 0, last_upload_number = 0, "
                 "last_close_event = NULL, last_flow_event = NULL, last_session_start = NULL, custom_d0 = NULL, "
                 "custom_d1 = NULL, custom_d2 = NULL, custom_d3 = NULL, queued_close_event_blob = NULL, "
                 "fb_attribution = NULL");
  if (!ok) {
    rollbackTransaction("reset_analytics_data");
    return false;
  }
  return releaseTransaction("reset_analytics_data");
}

// A key that is already stored gets the new value in place of the old one, so there is one row per
// key.
bool OrbAnalyticsDatabase::setValueForIdentifier(const std::string& key, const std::string& value) {
  return isOpen() && db_->run("INSERT INTO orb_analytics_identifiers (key, value) VALUES (?, ?) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              key, value);
}

std::optional<std::string> OrbAnalyticsDatabase::valueForIdentifier(const std::string& key) const {
  if (!isOpen()) return std::nullopt;
  Statement st = db_->prepare("SELECT value FROM orb_analytics_identifiers WHERE key = ?");
  if (!st.valid() || !st.bind(1, key) || st.step() != Statement::Step::Row || st.isNull(0)) return std::nullopt;
  return st.text(0);
}

bool OrbAnalyticsDatabase::deleteIdentifer(const std::string& key) {
  return isOpen() && db_->run("DELETE FROM orb_analytics_identifiers WHERE key = ?", key);
}

// Returns nullopt both when reading is impossible and when no usable pair exists, so a returned
// map is never empty. Pairs with an empty key or value are left out here, although
// valueForIdentifier still returns an empty value.
std::optional<std::map<std::string, std::string>> OrbAnalyticsDatabase::identifiers() const {
  if (!isOpen()) return std::nullopt;
  std::map<std::string, std::string> pairs;
  Statement st = db_->prepare("SELECT key, value FROM orb_analytics_identifiers");
  if (!st.valid()) return std::nullopt;
  while (st.step() == Statement::Step::Row) {
    if (st.isNull(0) || st.isNull(1)) continue;
    std::string key = st.text(0);
    std::string value = st.text(1);
    if (!key.empty() && !value.empty()) pairs.emplace(std::move(key), std::move(value));
  }
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

// On an error file_size returns the largest possible number, which would look like a huge database
// to vacuumIfRequired; it is turned into 0.
std::uintmax_t OrbAnalyticsDatabase::databaseSize() const {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(orbAnalyticsDatabasePath(), ec);
  return ec ? 0 : size;
}

double OrbAnalyticsDatabase::createdTimestamp() const {
  const std::string file = orbAnalyticsDatabasePath().string();
  struct statx sx {};
  // Both times are requested at once; stx_mask then tells whether the birth time was really
  // supplied. The result is in whole seconds since 1970, or 0 when the file cannot be examined.
  if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) == 0) {
    // File systems without birth times answer the modification time instead.
    if (sx.stx_mask & STATX_BTIME) return static_cast<double>(sx.stx_btime.tv_sec);
    return static_cast<double>(sx.stx_mtime.tv_sec);
  }
  return 0;
}

// A file at or below the limit, or one that is missing, needs no work and counts as success.
// SQLite refuses VACUUM inside a transaction, so do not call this while a savepoint is open.
bool OrbAnalyticsDatabase::vacuumIfRequired() {
  if (databaseSize() <= kVacuumSize) return true;
  return isOpen() && db_->exec("VACUUM");
}

std::string OrbAnalyticsDatabase::randomUUID() { return platform::SecureRandom::uuid(); }

}  // namespace velkor
