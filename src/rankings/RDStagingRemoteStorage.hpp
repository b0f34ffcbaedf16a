// The cloud side of one staging table: a cloud table whose items carry the records' key,
// condition, data and metadata attributes and the upload's network time ("timestamp"). Uploads are
// conditional updates that let a lower condition value (or any value over an item flagged
// "hacker" = "1") overwrite the stored one; reads take one item with its data, or the metadata of
// many items in batches of 100 keys. Every call runs on the owner's serial queue (which the owner
// may suspend) and every result arrives on the result queue (the main queue). Credential problems
// met here show the player nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/cloud/DynamoDbTypes.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "rankings/RDStagingDataStructure.hpp"

namespace velkor {

class AmazonClientManager;
class NetworkClock;

namespace platform {
class DynamoDbClient;
}

class RDStagingRemoteStorage {
 public:
  struct Collaborators {
    /// Unset: the application's.
    AmazonClientManager* manager = nullptr;
    /// The time of the uploads' "timestamp" (unset: the application's network clock).
    const NetworkClock* clock = nullptr;
    /// Where results go (unset: the main queue).
    platform::DispatchQueue* resultQueue = nullptr;
  };
  using EntryUploaded = std::function<void(const RDStagingDataStructure& record)>;
  using UploadFailed = std::function<void(const RDStagingDataStructure& record, const std::string& reason)>;
  using Downloaded = std::function<void(const RDStagingDataStructure& record)>;
  using Downloads = std::function<void(const std::vector<RDStagingDataStructure>& records)>;
  using DownloadFailed = std::function<void(int code)>;
  /// Attribute names to upload; none: all of them.
  using Fields = std::optional<std::set<std::string>>;

  static constexpr std::size_t kKeysPerRequest = 100;
  static constexpr const char* kInternalError = "Internal Error";

  RDStagingRemoteStorage(std::string tableName, std::vector<std::string> keyNames, std::string conditionKeyName,
                         std::string dataName, std::vector<std::string> metadataNames,
                         std::shared_ptr<platform::SerialQueue> longTaskQueue, Collaborators collaborators);

  /// One task per record; a record without keys or condition gives no request and no result.
  void uploadData(const std::vector<RDStagingDataStructure>& records, const Fields& fields,
                  EntryUploaded entryUploaded, UploadFailed failure);
  void uploadData(const std::vector<RDStagingDataStructure>& records, EntryUploaded entryUploaded,
                  UploadFailed failure) {
    uploadData(records, std::nullopt, std::move(entryUploaded), std::move(failure));
  }
  /// The item with its data, read consistently; failure code 0 when there is none.
  void downloadDataWithKey(const RDStagingKeys& keys, Downloaded success, DownloadFailed failure);
  /// Every item of the keys without its data: success once when every batch answered, or failure
  /// once at the first batch that failed.
  void downloadMetadataWithKeys(const std::vector<RDStagingKeys>& keys, Downloads success, DownloadFailed failure);

  /// The UpdateItem body of one record; none for a record that is not valid for upload.
  std::optional<std::string> marshal(const RDStagingDataStructure& record, const Fields& fields) const;
  static std::vector<std::vector<RDStagingKeys>> keysPerRequest(const std::vector<RDStagingKeys>& keys);
  RDStagingDataStructure entryFromResponse(const platform::Item& item) const;
  /// The network-corrected now in milliseconds since 1970, "%.0f".
  std::string timestamp() const;

  const std::string& tableName() const { return table_->tableName; }
  platform::SerialQueue& queue() const { return *queue_; }

 private:
  struct Table {
    std::string tableName;
    std::vector<std::string> keyNames;
    std::string conditionKeyName;
    std::string dataName;
    std::vector<std::string> metadataNames;
  };
  std::shared_ptr<const platform::DynamoDbClient> ddb() const;
  void deliver(std::function<void()> block) const;

  std::shared_ptr<const Table> table_;
  std::shared_ptr<platform::SerialQueue> queue_;
  Collaborators collaborators_;
};

}  // namespace velkor
