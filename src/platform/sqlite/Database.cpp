/*
 * Opens and runs SQLite databases, keeping the latest failure as text in lastError_.
 * openKeepingDamagedAside builds on the rest: it opens a file, tests it with a query, and on
 * failure renames it through moveAside and tries once more. Other calls report failure by their
 * result, so callers must check it.
 */
#include "platform/sqlite/Database.hpp"

#include <cstdio>
#include <system_error>

#include <sqlite3.h>

namespace velkor::platform {

Database::Database(const std::filesystem::path& path) : path_(path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite may hand back a handle even when opening fails; its message must be read before the
    // handle is closed.
    lastError_ = "open " + path.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_extended_result_codes(db_, 1);
}

// This form of close waits for unfinished statements, so a statement may be finalized after its
// database object is gone.
Database::~Database() { sqlite3_close_v2(db_); }

std::filesystem::path Database::hiddenFolderFile(const std::filesystem::path& parent, std::string_view name) {
  const std::filesystem::path folder = parent / ("." + std::string(name));
  std::error_code ec;
  // An error here is ignored and shows up when the file is opened.
  std::filesystem::create_directories(folder, ec);
  return folder / (std::string(name) + ".sqlite");
}

std::filesystem::path Database::moveAside(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path aside = path;
  aside += ".damaged";
  // exists follows links and reports a dangling one as absent, so is_symlink keeps the rename from
  // replacing it. Names run .damaged, .damaged.2, .damaged.3.
  for (int n = 2; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
    aside = path;
    aside += ".damaged." + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  return ec ? fs::path() : aside;
}

std::unique_ptr<Database> Database::openKeepingDamagedAside(const std::filesystem::path& file, std::string_view owner) {
  namespace fs = std::filesystem;
  const std::string name(owner);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  auto db = std::make_unique<Database>(file);
  // SQLite opens any file and only finds out on the first read that it is no database.
  if (db->isOpen() && db->exec("SELECT count(*) FROM sqlite_master")) return db;
  const std::string error = db->lastError();
  // Closes the connection before the file is renamed; the error text was copied first because it
  // goes with the object.
  db.reset();
  if (fs::exists(file, ec)) {
    const fs::path aside = moveAside(file);
    if (!aside.empty()) {
      // SQLite finds a rollback journal by the database's name. Left behind, it could be applied
      // to the new file; renamed, it stays with the old one.
      fs::path journal = file;
      journal += "-journal";
      if (fs::exists(journal, ec)) fs::rename(journal, fs::path(aside.string() + "-journal"), ec);
    }
    std::fprintf(stderr, "%s: %s does not open (%s); %s\n", name.c_str(), file.c_str(), error.c_str(),
                 aside.empty() ? "it cannot be moved aside either" : ("kept as " + aside.string()).c_str());
  }
  // If the move failed, this tries the same file again. A second failure returns null.
  db = std::make_unique<Database>(file);
  if (!db->isOpen() || !db->exec("SELECT count(*) FROM sqlite_master")) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), db->lastError().c_str());
    db.reset();
  }
  return db;
}

bool Database::fail(std::string_view step, std::string_view message) {
  lastError_ = std::string(path_.filename().string()) + ": " + std::string(step) + ": " + std::string(message);
  return false;
}

bool Database::exec(std::string_view sql) {
  if (!db_) return fail("exec", "database is not open");
  char* message = nullptr;
  // The view need not end in a null character, so a string copy is passed.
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
  // An invalid statement is still returned; callers must test valid() before using it.
  if (!st.valid()) fail("prepare", st.error());
  return st;
}

std::int64_t Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }
int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }
void Database::setBusyTimeout(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

}  // namespace velkor::platform
