// A prepared SQLite statement: bind parameters (1-based), step, read columns (0-based), reset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares a move-only owner of a prepared statement whose bind overloads map C++ types to
// SQLite's integer, real, text, blob and NULL. The overloads let a template such as Database::run
// pass mixed arguments without naming their SQL types. Failures are returned as false or
// Step::Error, with the reason kept in error().
struct sqlite3;
struct sqlite3_stmt;

namespace velkor::platform {

class Statement {
 public:
  enum class Step { Row, Done, Error };

  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return stmt_ != nullptr; }
  const std::string& error() const { return error_; }

  bool bind(int index, std::int64_t value);
  // Without this overload a plain int would be ambiguous between the 64-bit and the double
  // version.
  bool bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
  bool bind(int index, double value);
  bool bind(int index, std::string_view text);
  bool bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
  // A string_view must not be built from a null pointer, so null becomes SQL NULL.
  bool bind(int index, const char* text) { return text ? bind(index, std::string_view(text)) : bindNull(index); }
  bool bind(int index, const std::vector<std::uint8_t>& blob);
  bool bind(int index, std::nullopt_t) { return bindNull(index); }
  template <class T>
  bool bind(int index, const std::optional<T>& value) {
    // A held value goes on to the overload for T; an empty optional stores NULL.
    return value ? bind(index, *value) : bindNull(index);
  }
  bool bindNull(int index);

  Step step();
  /// Clears the result and the bindings so the statement can run again.
  void reset();

  int columnCount() const;
  bool isNull(int column) const;
  std::int64_t int64(int column) const;
  double real(int column) const;
  std::string text(int column) const;
  std::vector<std::uint8_t> blob(int column) const;

 private:
  bool check(int rc, const char* what, int index);
  sqlite3* db_ = nullptr;
  // Owned by this object; null means there is nothing to run.
  sqlite3_stmt* stmt_ = nullptr;
  std::string error_;
};

}  // namespace velkor::platform
