// The cloud item sync of earned bikes: the shop feeds it the bikes owned and earned and asks it to
// sync; a sync, only for a logged-in Facebook player, downloads the player's items from the data
// API and uploads what the server lacks, and after each download every subscriber hears the
// items of "bikes" the sync knows. Both the items and the data API client (with the player's
// tokens) live in the encrypted store; items of the older plain file, Documents/velkorCloud.plist,
// are carried over once and the file removed. With the data API host off every sync ends at once
// as a failed download: nothing leaves the device.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/OrbFileSaver.hpp"
#include "social/OrbDataSyncClient.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbItemsSynchronizer.hpp"

namespace velkor {

namespace platform {
class RunLoop;
class ServiceSettings;
}  // namespace platform

class OrbFacebookManager;

/// A subscriber of the cloud item sync: after every download, the items of a collection and
/// whether a download of this run listed any item at all.
class CloudProtocol {
 public:
  virtual ~CloudProtocol() = default;
  virtual void acquiredItems(const std::vector<std::string>& items, const std::string& collection,
                             bool recoveredItems) = 0;
};

class VelkorCloud final : public OrbFacebookManagerEventListener {
 public:
  static constexpr const char* kSynchronizerKey = "VelkorCloud_OrbCloud_prod";
  static constexpr const char* kClientKey = "VelkorCloud_OrbCloudClient_prod";
  static constexpr const char* kConsumerKey = "vkclient1.0";
  static constexpr const char* kBikes = "bikes";

  /// What the sync works with; each one left unset is the game's.
  struct Collaborators {
    OrbFacebookManager* facebook = nullptr;
    /// The encrypted store's backing (unset: the standard one).
    std::optional<OrbFileSaver::Backing> store;
    /// The signed client of the data API (unset: made from `data_api_host` and `data_api_secret`;
    /// none when the host is off).
    std::shared_ptr<DVXSecureClient> httpClient;
    const platform::ServiceSettings* settings = nullptr;
    /// The run loop of the client's retries (unset: the main one).
    platform::RunLoop* loop = nullptr;
    /// The plain file an older version kept the items in (empty: none).
    std::filesystem::path legacyFile;
  };

  VelkorCloud();
  explicit VelkorCloud(Collaborators collaborators);
  ~VelkorCloud() override;

  void initWithSubscribers(std::vector<CloudProtocol*> subscribers);
  /// Adds when not null and not held yet.
  void addSubscriber(CloudProtocol* subscriber);
  void removeSubscriber(CloudProtocol* subscriber);

  /// Reads the synchroniser (empty when nothing readable is stored) and the client (none when none).
  void restore();
  /// Stores the client, then the synchroniser, both encrypted.
  void save();
  void registerForFacebookLogin();
  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  void sync();
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;
  void earnedItem(const std::string& item, const std::string& fromCollection);
  void safeIncludeItems(const std::vector<std::string>& items, const std::string& forCollection);
  bool recoveredItems() const { return cloud_->recoveredItems(); }

  const std::shared_ptr<OrbDataSyncClient>& cloudClient() const { return cloudClient_; }
  OrbItemsSynchronizer& cloud() const { return *cloud_; }
  const std::shared_ptr<DVXSecureClient>& httpClient() const { return httpClient_; }
  const std::vector<CloudProtocol*>& subscribers() const { return subscribers_; }

 private:
  OrbFacebookManager& facebook() const;
  OrbFileSaver::Backing store() const;
  void carryOverLegacyFile();
  void tellSubscribers();

  Collaborators c_;
  std::shared_ptr<OrbDataSyncClient> cloudClient_;
  std::shared_ptr<OrbItemsSynchronizer> cloud_ = std::make_shared<OrbItemsSynchronizer>();
  std::shared_ptr<DVXSecureClient> httpClient_;
  std::vector<CloudProtocol*> subscribers_;
  std::mutex saveLock_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace velkor
