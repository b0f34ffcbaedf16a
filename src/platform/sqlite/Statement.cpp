/*
 * Owns one sqlite3_stmt from prepare to finalize and turns SQLite's result codes into bools, Step
 * values and an error text. A null stmt_ is the single mark of an unusable statement: a failed
 * prepare, a default object and a moved-from one all end there, and the other methods test it
 * before calling SQLite. Binding comes before the first step, and columns are read after a step
 * that answered Row.
 */
#include "platform/sqlite/Statement.hpp"

#include <utility>

#include <sqlite3.h>

namespace velkor::platform {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (!db_) {
    error_ = "prepare: database is not open";
    return;
  }
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) {
    error_ = std::string("prepare: ") + sqlite3_errmsg(db_) + " in \"" + std::string(sql) + "\"";
    // The message is copied before this call, because later calls on the connection can replace
    // it.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  } else if (tail && *tail && std::string_view(tail).find_first_not_of(" \t\r\n;") != std::string_view::npos) {
    // A second statement would be silently ignored; refuse instead.
    error_ = "prepare: more than one statement in \"" + std::string(sql) + "\"";
    // "SELECT 1; SELECT 2" ends here, while "SELECT 1; " passes, as only blanks and semicolons
    // follow. Clearing stmt_ makes valid() answer false.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

// Finalizing a null pointer does nothing, so invalid and moved-from objects need no test.
Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)), error_(std::move(other.error_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far must go before its pointer is overwritten, or it would leak and
    // keep the connection from closing.
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool Statement::check(int rc, const char* what, int index) {
  if (rc == SQLITE_OK) return true;
  error_ = std::string(what) + " parameter " + std::to_string(index) + ": " + (db_ ? sqlite3_errmsg(db_) : "no statement");
  return false;
}

bool Statement::bind(int index, std::int64_t value) {
  return stmt_ && check(sqlite3_bind_int64(stmt_, index, value), "bind", index);
}

bool Statement::bind(int index, double value) {
  return stmt_ && check(sqlite3_bind_double(stmt_, index, value), "bind", index);
}

bool Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may be gone by the time
  // step() runs.
  return stmt_ && check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
                        "bind", index);
}

bool Statement::bind(int index, const std::vector<std::uint8_t>& blob) {
  // A zero-length blob must still be a blob, not NULL: SQLite treats a null pointer as NULL.
  static const std::uint8_t kEmpty = 0;
  const void* data = blob.empty() ? &kEmpty : blob.data();
  return stmt_ && check(sqlite3_bind_blob64(stmt_, index, data, blob.size(), SQLITE_TRANSIENT), "bind", index);
}

bool Statement::bindNull(int index) { return stmt_ && check(sqlite3_bind_null(stmt_, index), "bind", index); }

Statement::Step Statement::step() {
  if (!stmt_) return Step::Error;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return Step::Row;
  if (rc == SQLITE_DONE) return Step::Done;
  error_ = std::string("step: ") + sqlite3_errmsg(db_) + " in \"" + sqlite3_sql(stmt_) + "\"";
  return Step::Error;
}

void Statement::reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values. After this call a parameter that is not bound again
  // counts as NULL.
  sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }
bool Statement::isNull(int column) const { return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
std::int64_t Statement::int64(int column) const { return stmt_ ? sqlite3_column_int64(stmt_, column) : 0; }
double Statement::real(int column) const { return stmt_ ? sqlite3_column_double(stmt_, column) : 0.0; }

std::string Statement::text(int column) const {
  if (!stmt_) return {};
  const auto* p = sqlite3_column_text(stmt_, column);
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its size. Using it also keeps zero bytes inside the text.
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

std::vector<std::uint8_t> Statement::blob(int column) const {
  if (!stmt_) return {};
  const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
  const int n = sqlite3_column_bytes(stmt_, column);
  // SQLite gives a null pointer for an empty blob as well as for NULL, so both come back empty;
  // isNull() tells them apart.
  return p ? std::vector<std::uint8_t>(p, p + n) : std::vector<std::uint8_t>();
}

}  // namespace velkor::platform
