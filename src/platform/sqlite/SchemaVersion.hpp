// The one-row schema-version table every local database keeps:
//   CREATE TABLE <table> (schema_version INTEGER PRIMARY KEY, last_reset_time INTEGER)
// A missing table, an empty one or a failed read all count as version 0 (a new database).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkor::platform {

class Database;

class SchemaVersion {
 public:
  /// table is the owner's fixed table name (an identifier).
  SchemaVersion(Database& db, std::string_view table);

  /// "SELECT MAX(schema_version) FROM <table>"; 0 when missing or unreadable.
  std::int64_t read() const;
  /// Creates the table and its one row (version, last reset time 0). Call inside the caller's
  /// schema transaction so a failure leaves version 0 behind.
  bool create(std::int64_t version);
  /// Moves the one row to a new version (after an upgrade).
  bool set(std::int64_t version);

 private:
  Database& db_;
  std::string table_;
  bool validName_;
};

}  // namespace velkor::platform
