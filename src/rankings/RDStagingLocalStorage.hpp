// The local side of one staging table: an SQLite file of its own (Documents/.<table>DB/<table>DB.sqlite)
// holding each record under a row id made of its key values, with a pending flag while the record
// waits for upload. Pending rows are signed with a secret drawn once per install and kept in the
// keychain, so a row edited outside the game is neither read nor uploaded.
// Every statement runs on the store's own serial queue, in the order asked: the synchronous calls
// wait for theirs, the queued writes return at once and are seen by every later call.
// Table and column names must be [A-Za-z0-9_]+; a store with any other name (or whose file cannot
// be opened) reads nothing and writes nothing. Values always reach SQL as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/SerialQueue.hpp"
#include "rankings/RDStagingDataStructure.hpp"

namespace velkor {

namespace platform {
class Database;
class Keychain;
}  // namespace platform

class RDStagingLocalStorage {
 public:
  struct Collaborators {
    /// Where the store's folder goes (empty: the data root's Documents/).
    std::filesystem::path documents;
    /// Where the install's signing secret is kept (unset: the user's keychain).
    platform::Keychain* keychain = nullptr;
  };
  using Records = std::map<RDStagingKeys, RDStagingDataStructure>;

  RDStagingLocalStorage(std::string tableName, std::vector<std::string> keyNames, std::string conditionKeyName,
                        std::string dataName, std::vector<std::string> additionalColumns,
                        Collaborators collaborators);
  RDStagingLocalStorage(std::string tableName, std::vector<std::string> keyNames, std::string conditionKeyName,
                        std::string dataName, std::vector<std::string> additionalColumns)
      : RDStagingLocalStorage(std::move(tableName), std::move(keyNames), std::move(conditionKeyName),
                              std::move(dataName), std::move(additionalColumns), Collaborators()) {}
  /// Runs the queued writes before the file closes.
  ~RDStagingLocalStorage();
  RDStagingLocalStorage(const RDStagingLocalStorage&) = delete;
  RDStagingLocalStorage& operator=(const RDStagingLocalStorage&) = delete;

  static std::filesystem::path databaseDirectoryForTable(const std::string& tableName,
                                                         const std::filesystem::path& documents = {});
  static std::filesystem::path databasePathForTable(const std::string& tableName,
                                                    const std::filesystem::path& documents = {});
  /// Whether a table or column name may enter statement text.
  static bool isValidName(std::string_view name);

  /// The names were accepted and the file is open.
  bool isUsable() const { return usable_; }
  /// The version row's number; 0 when the table is missing, empty or unreadable.
  std::int64_t schemaVersion();
  /// The key values in `keyNames` order joined by ":"; none when one of them is missing.
  std::optional<std::string> createDatabaseId(const RDStagingKeys& keys) const;

  Records getDatas(const std::vector<RDStagingKeys>& keys);
  std::optional<RDStagingDataStructure> getData(const RDStagingKeys& keys);
  /// As getDatas, with every record's data left out.
  Records getMetadatas(const std::vector<RDStagingKeys>& keys);
  std::optional<RDStagingDataStructure> getMetadata(const RDStagingKeys& keys);
  /// Rows whose pending flag equals `pending`; pending rows only when their signature holds.
  std::vector<RDStagingDataStructure> getPending(bool pending);
  std::vector<RDStagingDataStructure> getPending() { return getPending(true); }
  std::vector<RDStagingDataStructure> getNotPending() { return getPending(false); }

  void saveAsPending(const RDStagingDataStructure& record);
  /// Queued.
  void saveAsNotPending(const RDStagingDataStructure& record);
  /// Queued.
  void markAsNotPending(const RDStagingKeys& keys);
  void markEntriesAsNotPending(const std::vector<RDStagingKeys>& keys);
  /// Queued: clears the flag only while the row still holds this record's condition and data, in
  /// one step on the store's queue, so a row staged again meanwhile stays pending.
  void markAsNotPendingIfUnchanged(const RDStagingDataStructure& record);
  void deleteEntry(const RDStagingDataStructure& record);

  const std::string& tableName() const { return tableName_; }
  const std::vector<std::string>& keyNames() const { return keyNames_; }
  const std::string& conditionKeyName() const { return conditionKeyName_; }
  const std::string& dataName() const { return dataName_; }
  const std::vector<std::string>& additionalColumns() const { return additionalColumns_; }

 private:
  enum class Payload { Data, Metadata };
  bool createSchemaWithKeyNames(const std::vector<std::string>& keyNames,
                                const std::vector<std::string>& additionalColumns);
  std::string selectColumns(Payload payload) const;
  Records readByKeys(const std::vector<RDStagingKeys>& keys, Payload payload);
  std::optional<RDStagingDataStructure> readOne(const RDStagingKeys& keys, Payload payload);
  void save(const RDStagingDataStructure& record, bool pending);
  void clearPending(const std::string& rowId);
  std::string signatureFor(const std::string& rowId, const RDStagingDataStructure& record) const;

  std::string tableName_;
  std::vector<std::string> keyNames_;
  std::string conditionKeyName_;
  std::string dataName_;
  std::vector<std::string> additionalColumns_;
  std::string secret_;
  bool usable_ = false;
  // Touched only on the queue; the queue is declared after it so that it stops (running what it
  // holds) before the connection closes.
  std::unique_ptr<platform::Database> db_;
  platform::SerialQueue dataBaseQueue_;
};

}  // namespace velkor
