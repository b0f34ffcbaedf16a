/*
 * Keeps a schema number in a table whose name is joined into the SQL text, so every query first
 * requires the name to have passed the identifier check.
 */
#include "platform/sqlite/SchemaVersion.hpp"

#include "platform/sqlite/Database.hpp"
#include "platform/sqlite/Savepoint.hpp"

namespace velkor::platform {

SchemaVersion::SchemaVersion(Database& db, std::string_view table)
    : db_(db), table_(table), validName_(Savepoint::isValidName(table)) {}

std::int64_t SchemaVersion::read() const {
  if (!validName_) return 0;
  Statement st = db_.prepare("SELECT MAX(schema_version) FROM " + table_);
  // MAX over an empty table still yields one row, holding NULL, so the row alone proves nothing.
  if (!st.valid() || st.step() != Statement::Step::Row || st.isNull(0)) return 0;
  return st.int64(0);
}

bool SchemaVersion::create(std::int64_t version) {
  return validName_ &&
         db_.exec("CREATE TABLE " + table_ + " (schema_version INTEGER PRIMARY KEY, last_reset_time INTEGER)") &&
         db_.run("INSERT INTO " + table_ + " (schema_version, last_reset_time) VALUES (?, 0)", version);
}

bool SchemaVersion::set(std::int64_t version) {
  // An UPDATE on an empty table succeeds without touching a row, hence the count.
  return validName_ && db_.run("UPDATE " + table_ + " SET schema_version = ?", version) && db_.changes() == 1;
}

}  // namespace velkor::platform
