// A named savepoint held for a scope: release() keeps the changes, rollback() undoes them, and
// leaving the scope with neither undoes them too, so an early return never half-applies a write.
#pragma once

#include <string>
#include <string_view>

namespace velkor::platform {

class Database;

class Savepoint {
 public:
  /// Opens "SAVEPOINT name". The name is fixed by the caller's code and must be an identifier
  /// (letters, digits, '_'); anything else is refused and the savepoint is not open.
  Savepoint(Database& db, std::string_view name);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  bool isOpen() const { return open_; }
  const std::string& name() const { return name_; }
  /// "RELEASE SAVEPOINT name": the changes become part of the enclosing transaction (or commit).
  bool release();
  /// "ROLLBACK TO SAVEPOINT name" then release it: the changes since opening are gone.
  bool rollback();

  static bool isValidName(std::string_view name);

 private:
  Database& db_;
  std::string name_;
  bool open_ = false;
};

}  // namespace velkor::platform
