#include "config/OrbAnalyticsDatabase.hpp"

namespace velkor {

namespace {
constexpr std::int64_t kCreatedVersion = 3;
}

OrbAnalyticsDatabase::OrbAnalyticsDatabase(const std::filesystem::path& folder)
    : db_(platform::Database::hiddenFolderFile(folder, "orbanalytics")) {
  if (!db_.isOpen() || !db_.exec("PRAGMA foreign_keys = ON;")) return;
  db_.setBusyTimeout(30);
  if (schemaVersion() == 0) createSchema();
}

std::int64_t OrbAnalyticsDatabase::schemaVersion() const {
  platform::Statement st = db_.prepare("SELECT MAX(schema_version) FROM orb_analytics_info");
  if (!st.valid() || st.step() != platform::Statement::Step::Row || st.isNull(0)) return 0;
  return st.int64(0);
}

bool OrbAnalyticsDatabase::createSchema() {
  if (!db_.exec("BEGIN")) return false;
  const bool ok =
      db_.exec("CREATE TABLE upload_headers (sequence_number INTEGER PRIMARY KEY, blob_string TEXT)") &&
      db_.exec("CREATE TABLE events (event_id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "upload_header INTEGER, blob_string TEXT NOT NULL)") &&
      db_.exec("CREATE TABLE orb_analytics_info (schema_version INTEGER PRIMARY KEY, last_upload_number INTEGER, "
               "last_session_number INTEGER, opt_out BOOLEAN, last_close_event INTEGER, last_flow_event INTEGER, "
               "last_session_start REAL, app_key CHAR(64), custom_d0 CHAR(64), custom_d1 CHAR(64), "
               "custom_d2 CHAR(64), custom_d3 CHAR(64))") &&
      db_.run("INSERT INTO orb_analytics_info (schema_version, last_upload_number, last_session_number, opt_out) "
              "VALUES (?, 0, 0, 0)",
              kCreatedVersion);
  if (!ok) {
    db_.exec("ROLLBACK");
    return false;
  }
  return db_.exec("COMMIT");
}

bool OrbAnalyticsDatabase::addEvent(const std::string& blob) {
  return isOpen() && db_.run("INSERT INTO events (blob_string) VALUES (?)", blob);
}

std::vector<std::string> OrbAnalyticsDatabase::unstagedEvents() {
  std::vector<std::string> blobs;
  platform::Statement st = db_.prepare("SELECT blob_string FROM events WHERE upload_header IS NULL ORDER BY event_id");
  if (!st.valid()) return blobs;
  while (st.step() == platform::Statement::Step::Row) blobs.push_back(st.text(0));
  return blobs;
}

}  // namespace velkor
