#include "platform/sqlite/Database.hpp"

#include <system_error>

#include <sqlite3.h>

namespace velkor::platform {

Database::Database(const std::filesystem::path& path) : path_(path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    lastError_ = "open " + path.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() { sqlite3_close_v2(db_); }

std::filesystem::path Database::hiddenFolderFile(const std::filesystem::path& parent, std::string_view name) {
  const std::filesystem::path folder = parent / ("." + std::string(name));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder / (std::string(name) + ".sqlite");
}

bool Database::fail(std::string_view step, std::string_view message) {
  lastError_ = std::string(path_.filename().string()) + ": " + std::string(step) + ": " + std::string(message);
  return false;
}

bool Database::exec(std::string_view sql) {
  if (!db_) return fail("exec", "database is not open");
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return fail("exec", text + " in \"" + std::string(sql) + "\"");
  }
  return true;
}

Statement Database::prepare(std::string_view sql) {
  Statement st(db_, sql);
  if (!st.valid()) fail("prepare", st.error());
  return st;
}

std::int64_t Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }
int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }
void Database::setBusyTimeout(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

}  // namespace velkor::platform
