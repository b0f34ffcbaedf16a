/*
 * Joins the savepoint's name straight into the SQL text, since a name cannot be a bound parameter,
 * and lets open_ decide whether a release, a rollback or the destructor still has work to do.
 */
#include "platform/sqlite/Savepoint.hpp"

#include "platform/sqlite/Database.hpp"

namespace velkor::platform {

bool Savepoint::isValidName(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

Savepoint::Savepoint(Database& db, std::string_view name) : db_(db), name_(name) {
  open_ = isValidName(name_) && db_.exec("SAVEPOINT " + name_);
}

Savepoint::~Savepoint() {
  if (open_) rollback();
}

bool Savepoint::release() {
  if (!open_) return false;
  // A failed release leaves open_ true, so the destructor still rolls back.
  open_ = !db_.exec("RELEASE SAVEPOINT " + name_);
  return !open_;
}

bool Savepoint::rollback() {
  if (!open_) return false;
  const bool rolledBack = db_.exec("ROLLBACK TO SAVEPOINT " + name_);
  // ROLLBACK TO undoes the changes but leaves the savepoint on SQLite's stack, so it is released
  // as well.
  db_.exec("RELEASE SAVEPOINT " + name_);
  open_ = false;
  return rolledBack;
}

}  // namespace velkor::platform
