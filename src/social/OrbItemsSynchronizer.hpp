// The items of the cloud item sync by collection, each with whether it is known to be on the
// server, and the two transfers: a download that marks what the server lists as synced, and an
// upload of what is not synced yet, one add-items request per collection.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Archivable.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "social/OrbDataSyncClient.hpp"

namespace velkor {

class OrbItemsSynchronizer : public platform::Archivable {
 public:
  static constexpr const char* kClassName = "OrbItemsSynchronizer";
  using Completion = std::function<void()>;
  /// Collection → item → synced.
  using Items = std::map<std::string, std::map<std::string, bool>>;

  static platform::KeyedUnarchiver::AllowedClasses allowedClasses();

  void addItem(const std::string& item, const std::string& toCollection, bool alreadySynced);
  void earnedItem(const std::string& item, const std::string& fromCollection) { addItem(item, fromCollection, false); }
  /// Items not held yet are added unsynced; held ones keep their flag.
  void safeIncludeItems(const std::vector<std::string>& items, const std::string& forCollection);
  /// The collection's item names; none for an unknown collection.
  std::optional<std::vector<std::string>> itemsforCollection(const std::string& collection) const;
  const Items& itemDictionary() const { return itemDictionary_; }
  bool isSynced(const std::string& item, const std::string& collection) const;
  /// Whether a download of this run listed at least one item.
  bool recoveredItems() const { return recoveredItems_; }

  /// Reads the player's items; whatever the outcome, `completion` follows.
  void downloadWithCloud(const std::shared_ptr<OrbDataSyncClient>& cloud, const OrbDataSyncClient::Client& httpClient,
                         Completion completionBlock);
  /// Sends every unsynced item; `completion` follows each request, and does not come when
  /// nothing waits.
  void uploadWithCloud(const std::shared_ptr<OrbDataSyncClient>& cloud, const OrbDataSyncClient::Client& httpClient,
                       Completion completionBlock);

  std::string archiveClassName() const override { return kClassName; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  Items itemDictionary_;
  bool recoveredItems_ = false;
  // Lets late answers tell that the synchroniser they were for has been replaced.
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace velkor
