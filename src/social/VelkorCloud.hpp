// The cloud store of earned items, by collection ("bikes"), kept for the player's Facebook id so
// that a reinstalled game gets them back. Items are saved on this device as they are earned and
// marked once uploaded; a sync, only while a player is logged in, downloads the player's record,
// uploads what the record lacks and tells every subscriber the items of "bikes". Without a
// logged-in player (all this build's social layer has) nothing leaves the device.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velkor {

/// A subscriber of the cloud store: told after every download the items of a collection, and
/// whether the download recovered items this installation did not have.
class CloudProtocol {
 public:
  virtual ~CloudProtocol() = default;
  virtual void acquiredItems(const std::vector<std::string>& items, const std::string& collection,
                             bool recoveredItems) = 0;
};

class VelkorCloud {
 public:
  using Collections = std::map<std::string, std::set<std::string>>;
  /// The player's record at the data service: none answered by `download` is a failed download.
  struct Remote {
    std::function<std::optional<Collections>(const std::string& userId)> download;
    std::function<bool(const std::string& userId, const Collections& items)> upload;
  };
  struct Context {
    /// Where the items are saved on this device; empty keeps them in memory.
    std::filesystem::path file;
    /// The logged-in player's Facebook id; none or empty: nobody is logged in.
    std::function<std::string()> loggedInUser;
    Remote remote;
  };

  VelkorCloud() = default;
  explicit VelkorCloud(Context context) : context_(std::move(context)) {}

  void initWithSubscribers(std::vector<CloudProtocol*> subscribers) { subscribers_ = std::move(subscribers); }
  /// Reads the items saved on this device; a missing or damaged file leaves what is held.
  void restore();
  /// Adds the items not held yet, as not uploaded, and saves.
  void safeIncludeItems(const std::vector<std::string>& items, const std::string& collection);
  /// A finished Facebook login syncs from now on.
  void registerForFacebookLogin() { syncsOnLogin_ = true; }
  void facebookLoginFinished(bool success);
  /// Records one earned item as not uploaded yet, and saves.
  void earnedItem(const std::string& item, const std::string& fromCollection);
  void sync();

  const std::set<std::string>& items(const std::string& collection) { return items_[collection]; }
  bool isUploaded(const std::string& item, const std::string& collection) const;
  int syncCount() const { return syncs_; }

 private:
  void save() const;

  Context context_;
  std::vector<CloudProtocol*> subscribers_;
  Collections items_;
  Collections uploaded_;
  bool syncsOnLogin_ = false;
  int syncs_ = 0;
};

}  // namespace velkor
