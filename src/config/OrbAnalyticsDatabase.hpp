// The on-device store of the in-house analytics: an SQLite database in the hidden folder
// ".orbanalytics" of the application-support folder, holding the records waiting for upload, the
// upload batches they are staged into, one information row (schema version, counters, session
// facts, application key, custom dimensions, the queued close record, the pending install
// attribution) and a key and value table of identifiers. It also carries the tables of an in-app
// message rule engine that nothing fills; the upgrades create them so that stores stay readable.
// Failures answer false or none, never throw. Every value is a bound parameter; only the fixed
// savepoint names of the analytics code are written into statements.
// Not safe for several threads at once: the analytics session calls it from its serial queue.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sqlite/Database.hpp"

namespace velkor {

namespace platform {
class Pasteboard;
}

class OrbAnalyticsDatabase {
 public:
  static constexpr std::int64_t kCurrentSchemaVersion = 12;
  static constexpr int kCustomDimensionCount = 10;
  /// Above this size the store is vacuumed after an upload.
  static constexpr std::uintmax_t kVacuumSize = 400000;
  /// The pasteboard an install attribution is left on.
  static constexpr const char* kAttributionPasteboard = "fb_app_attribution";

  struct Folders {
    /// Where the store lives (the application-support folder).
    std::filesystem::path applicationSupport;
    /// Where older installations kept it; moved from there on opening.
    std::filesystem::path caches;
  };

  /// Opens (moving, creating and upgrading as needed) the store. `pasteboard` is read only when
  /// the store is new; none: the user's pasteboards.
  explicit OrbAnalyticsDatabase(Folders folders, platform::Pasteboard* pasteboard = nullptr);

  std::filesystem::path orbAnalyticsDirectoryPath() const { return folders_.applicationSupport / ".orbanalytics"; }
  std::filesystem::path orbAnalyticsDatabasePath() const { return orbAnalyticsDirectoryPath() / "orbanalytics.sqlite"; }
  /// Closes the connection and removes the folder; false (with a diagnostic) on failure.
  bool deleteDatabase();
  /// The store was created by this opening.
  bool isNew() const { return isNew_; }
  bool isOpen() const { return db_ && db_->isOpen(); }
  std::string lastError() const { return db_ ? db_->lastError() : std::string(); }

  // Savepoints, by one of the analytics code's fixed names.
  bool beginTransaction(std::string_view name);
  bool releaseTransaction(std::string_view name);
  bool rollbackTransaction(std::string_view name);

  // The information row.
  std::int64_t schemaVersion() const;
  std::optional<std::string> installId() const;
  std::optional<std::string> appKey() const;
  bool updateAppKey(const std::string& key);
  double lastSessionStartTimestamp() const;
  bool setLastSessionStartTimestamp(double timestamp);
  bool isOptedOut() const;
  void setOptedOut(bool optedOut);
  /// None for an index above 9 or an empty column.
  std::optional<std::string> customDimension(int index) const;
  /// False for an index outside 0…9; none stores NULL.
  bool setCustomDimension(int index, const std::optional<std::string>& value);
  bool incrementLastUploadNumber(std::int32_t* number);
  bool incrementLastSessionNumber(std::int32_t* number);
  bool queueCloseEventWithBlobString(const std::optional<std::string>& blob);
  /// The queued close record, and the slot emptied.
  std::optional<std::string> dequeueCloseEventBlobString();
  void setFacebookAttribution(const std::optional<std::string>& attribution);
  std::optional<std::string> facebookAttributionFromDb() const;
  /// Stores the attribution pasteboard's text when it has one.
  void collectFacebookAttributionIfAvailable();
  std::optional<std::string> facebookAttributionFromPasteboard() const;

  // Records and batches.
  bool addEventWithBlobString(const std::string& blob);
  bool addCloseEventWithBlobString(const std::string& blob);
  bool addFlowEventWithBlobString(const std::string& blob);
  bool removeLastCloseAndFlowEvents();
  std::int64_t unstagedEventCount() const;
  bool addHeaderWithSequenceNumber(std::int64_t sequenceNumber, const std::string& blob, std::int64_t* rowId);
  bool stageEventsForUpload(std::int64_t rowId);
  /// Every staged batch, header first, in sequence order.
  std::string uploadBlobString() const;
  bool deleteUploadedData();
  bool resetAnalyticsData();
  std::int64_t eventCount() const;

  // Identifiers.
  bool setValueForIdentifier(const std::string& key, const std::string& value);
  std::optional<std::string> valueForIdentifier(const std::string& key) const;
  bool deleteIdentifer(const std::string& key);
  /// Every pair with a non-empty key and value; none when there is none.
  std::optional<std::map<std::string, std::string>> identifiers() const;

  // The file.
  std::uintmax_t databaseSize() const;
  /// The file's creation time, seconds since 1970.
  double createdTimestamp() const;
  /// VACUUM when the file is larger than kVacuumSize; true when nothing had to be done or it worked.
  bool vacuumIfRequired();
  static std::string randomUUID();

 private:
  void moveFromCaches();
  void open();
  bool createSchema();
  bool upgradeTo(std::int64_t version);
  bool incrementCounter(const char* savepoint, const char* column, std::int32_t* number);
  bool addTrackedEvent(const char* savepoint, const char* column, const std::string& blob);
  std::optional<std::string> infoText(const char* column) const;
  bool setInfoText(const char* column, const std::optional<std::string>& value);
  std::int64_t count(const char* sql) const;

  Folders folders_;
  platform::Pasteboard* pasteboard_;
  mutable std::unique_ptr<platform::Database> db_;
  bool isNew_ = false;
};

}  // namespace velkor
