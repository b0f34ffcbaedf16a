// One SQLite connection (C API) with RAII close. Values only ever reach SQL as bound parameters:
// prepare() a statement with '?' placeholders and bind; exec() is for fixed statements without
// values (schema, PRAGMA, BEGIN/COMMIT). Nothing throws; failures answer false or an invalid
// statement, and lastError() says what failed and where.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sqlite/Statement.hpp"

struct sqlite3;

namespace velkor::platform {

class Database {
 public:
  /// Opens (creating when missing) the database file at path.
  explicit Database(const std::filesystem::path& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// The file of a database kept in a hidden folder: parent/.name/name.sqlite. Creates the folder.
  static std::filesystem::path hiddenFolderFile(const std::filesystem::path& parent, std::string_view name);

  /// Renames `path` to the first free "NAME.damaged" (then ".damaged.2"…) beside it; the name it
  /// took, or empty when the rename failed.
  static std::filesystem::path moveAside(const std::filesystem::path& path);
  /// Opens `file` (making its folder) as a database that reads. A file that does not is kept
  /// aside (moveAside, with its journal) and a fresh one is opened; nullptr when neither opens.
  /// `owner` names the store in the lines printed on stderr.
  static std::unique_ptr<Database> openKeepingDamagedAside(const std::filesystem::path& file, std::string_view owner);

  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }
  const std::string& lastError() const { return lastError_; }

  /// Runs one or more fixed statements that take no values.
  bool exec(std::string_view sql);
  Statement prepare(std::string_view sql);

  /// Prepares, binds the values in order, and steps until done. For writes and other statements
  /// whose rows the caller does not need.
  template <class... Values>
  bool run(std::string_view sql, const Values&... values) {
    Statement st = prepare(sql);
    if (!st.valid()) return false;
    int index = 1;
    const bool bound = (st.bind(index++, values) && ...);
    if (!bound) return fail("bind", st.error());
    while (true) {
      const Statement::Step step = st.step();
      if (step == Statement::Step::Done) return true;
      if (step == Statement::Step::Error) return fail("step", st.error());
    }
  }

  std::int64_t lastInsertRowId() const;
  int changes() const;
  void setBusyTimeout(int milliseconds);

  sqlite3* handle() const { return db_; }

 private:
  bool fail(std::string_view step, std::string_view message);
  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  std::string lastError_;
};

}  // namespace velkor::platform
