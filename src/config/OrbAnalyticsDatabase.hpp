// The on-device store of the in-house analytics: an SQLite database in the hidden folder
// ".orbanalytics" holding the event records waiting for upload, the upload batches and one
// information row. So far it is created at schema version 3 (the later upgrades, the upload and
// the session's counters belong to the analytics session) and takes event records in order.
// Not safe for several threads at once; GameAnalytics calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sqlite/Database.hpp"

namespace velkor {

class OrbAnalyticsDatabase {
 public:
  /// Opens or creates the store inside `folder` (the application-support folder).
  explicit OrbAnalyticsDatabase(const std::filesystem::path& folder);

  bool isOpen() const { return db_.isOpen() && schemaVersion() > 0; }
  std::int64_t schemaVersion() const;
  /// Appends one record text; false when it could not be stored (see lastError).
  bool addEvent(const std::string& blob);
  /// The record texts not yet staged for upload, oldest first.
  std::vector<std::string> unstagedEvents();
  const std::string& lastError() const { return db_.lastError(); }

 private:
  bool createSchema();

  mutable platform::Database db_;
};

}  // namespace velkor
