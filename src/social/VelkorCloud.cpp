/*
 * Turns a Facebook login into a sync through a chain of callbacks: the login result starts sync,
 * which asks the manager for the player, and the player's arrival starts the download and the
 * upload. The items in cloud_ and the player's client in cloudClient_ are the state shared by
 * these steps, and they are written back to the store after each change or transfer. restore
 * belongs before the first sync or earned item, because it replaces cloud_, and a save made
 * earlier would overwrite the stored items with the few held so far.
 */
#include "social/VelkorCloud.hpp"

#include <algorithm>

#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

// Null stands for "no data API": both a host switched off and one without a usable URL end here,
// and the sync then stays on the device.
std::shared_ptr<DVXSecureClient> clientFromSettings(const platform::ServiceSettings& settings) {
  if (settings.isOff("data_api_host")) return nullptr;
  const auto base = settings.url("data_api_host", "");
  if (!base) return nullptr;
  return std::make_shared<DVXSecureClient>(base.value(), VelkorCloud::kConsumerKey, settings.value("data_api_secret"));
}

}  // namespace

VelkorCloud::VelkorCloud() : VelkorCloud(Collaborators{}) {}

VelkorCloud::VelkorCloud(Collaborators collaborators) : c_(std::move(collaborators)) {
  // A client handed in wins over the settings, which are then not consulted.
  httpClient_ = c_.httpClient ? c_.httpClient
                              : clientFromSettings(c_.settings ? *c_.settings : platform::ServiceSettings::shared());
}

VelkorCloud::~VelkorCloud() = default;

// Looked up at each use, so the shared manager is not touched until a call needs it.
OrbFacebookManager& VelkorCloud::facebook() const { return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance(); }

OrbFileSaver::Backing VelkorCloud::store() const { return c_.store ? *c_.store : OrbFileSaver::Backing::standard(); }

void VelkorCloud::initWithSubscribers(std::vector<CloudProtocol*> subscribers) {
  subscribers_.clear();
  for (CloudProtocol* s : subscribers) addSubscriber(s);
}

void VelkorCloud::addSubscriber(CloudProtocol* subscriber) {
  // Null and repeated pointers are dropped, so one subscriber is told once per download. The
  // pointers are not owned: a subscriber has to be removed before it is destroyed.
  if (subscriber && std::find(subscribers_.begin(), subscribers_.end(), subscriber) == subscribers_.end()) {
    subscribers_.push_back(subscriber);
  }
}

void VelkorCloud::removeSubscriber(CloudProtocol* subscriber) {
  if (subscriber) subscribers_.erase(std::remove(subscribers_.begin(), subscribers_.end(), subscriber), subscribers_.end());
}

void VelkorCloud::restore() {
  auto synchronizer =
      OrbFileSaver::recoverObjectWithKey<OrbItemsSynchronizer>(kSynchronizerKey, true, OrbItemsSynchronizer::allowedClasses(), store());
  // cloud_ must not be null, since the other methods use it without a check; an empty synchroniser
  // takes the place of a missing one.
  cloud_ = synchronizer ? synchronizer : std::make_shared<OrbItemsSynchronizer>();
  cloudClient_ = OrbFileSaver::recoverObjectWithKey<OrbDataSyncClient>(kClientKey, true, OrbDataSyncClient::allowedClasses(), store());
  if (cloudClient_) cloudClient_->setRunLoop(c_.loop);
  // Comes after cloud_ is settled, because the older items are merged into it.
  carryOverLegacyFile();
}

void VelkorCloud::carryOverLegacyFile() {
  std::error_code missing;
  // The error_code overloads of exists and remove report failures without throwing.
  if (c_.legacyFile.empty() || !std::filesystem::exists(c_.legacyFile, missing)) return;
  // The older file: collection → item → uploaded. Items already held keep their flag.
  if (auto saved = platform::PropertyList::readFile(c_.legacyFile);
      saved && saved->is(platform::PlistValue::Type::Dictionary)) {
    for (const auto& [collection, entries] : saved->dictionaryValue()) {
      if (!entries.is(platform::PlistValue::Type::Dictionary)) continue;
      for (const auto& [item, uploaded] : entries.dictionaryValue()) {
        // Looked up again for each item, because the addItem below may just have created the
        // collection.
        const auto held = cloud_->itemDictionary().find(collection);
        if (held == cloud_->itemDictionary().end() || !held->second.count(item)) {
          cloud_->addItem(item, collection, uploaded.boolValue());
        }
      }
    }
  }
  // Saving precedes removing: if the run ends between the two, the file is still there and the
  // next restore goes through it again, passing over items already held.
  save();
  std::filesystem::remove(c_.legacyFile, missing);
}

void VelkorCloud::save() {
  // Keeps the writes of two concurrent saves from mixing. The mutex is not recursive, so nothing
  // called below may call save again.
  std::lock_guard lock(saveLock_);
  // Failures of the store are silent: the next earned item or sync writes again.
  if (cloudClient_) (void)OrbFileSaver::saveObject(cloudClient_, kClientKey, true, store());
  (void)OrbFileSaver::saveObject(cloud_, kSynchronizerKey, true, store());
}

void VelkorCloud::registerForFacebookLogin() { facebook().registerAuthenticationEventListener(*this); }

void VelkorCloud::handleFinishedLoginProcedureWithSuccess(bool success) {
  // A failed login starts no sync but still registers again, so a later successful attempt is
  // heard.
  if (success) sync();
  // The manager forgets its login listeners after every result.
  registerForFacebookLogin();
}

void VelkorCloud::sync() {
  // Without a login the call ends here and the subscribers hear nothing. Otherwise the answer
  // comes to handleReceivedCurrentUserInformation.
  if (!facebook().checkIfUserIsCurrentlyLoggedIn()) return;
  facebook().requestCurrentUserInformationWithPicture(false, *this);
}

void VelkorCloud::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  if (user.facebookId.empty()) return;
  // A client belongs to one player, so it is kept while the id stays the same and replaced when
  // another player logs in. The stored copy goes at once, so that it cannot be recovered for the
  // wrong player if the run ends before the next save.
  if (!cloudClient_ || cloudClient_->userId() != user.facebookId) {
    store().defaults.remove(kClientKey);
    cloudClient_ = OrbDataSyncClient::initWithUserId(user.facebookId);
    cloudClient_->setRunLoop(c_.loop);
  }
  // The completions hold a bare this and may come after this object is gone. The token expires
  // with the object, so each completion checks it before touching a member.
  std::weak_ptr<const int> alive = lifetime_;
  if (!httpClient_) {
    // No data API: the download fails at once, and the subscribers hear what is known here.
    save();
    tellSubscribers();
    return;
  }
  cloud_->downloadWithCloud(cloudClient_, httpClient_, [this, alive] {
    if (alive.expired()) return;
    save();
    tellSubscribers();
  });
  // Starts without waiting for the download's completion. Its own completion comes once per
  // request, so unsynced items in two collections lead to two saves; the subscribers are not told
  // from here.
  cloud_->uploadWithCloud(cloudClient_, httpClient_, [this, alive] {
    if (!alive.expired()) save();
  });
}

void VelkorCloud::tellSubscribers() {
  // A copy, so that a subscriber may add or remove subscribers during its call without
  // invalidating the loop; such changes count from the next round.
  const std::vector<CloudProtocol*> snapshot = subscribers_;
  const std::vector<std::string> bikes = cloud_->itemsforCollection(kBikes).value_or(std::vector<std::string>{});
  const bool recovered = cloud_->recoveredItems();
  for (CloudProtocol* subscriber : snapshot) subscriber->acquiredItems(bikes, kBikes, recovered);
}

// The item is stored at once but not sent; it waits unsynced for the next sync.
void VelkorCloud::earnedItem(const std::string& item, const std::string& fromCollection) {
  cloud_->earnedItem(item, fromCollection);
  save();
}

void VelkorCloud::safeIncludeItems(const std::vector<std::string>& items, const std::string& forCollection) {
  cloud_->safeIncludeItems(items, forCollection);
  save();
}

}  // namespace velkor
