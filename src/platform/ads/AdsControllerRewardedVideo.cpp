/*
 * Keeps one adapter per network key in a map and lets the preference list decide whom to ask, so
 * creating adapters and choosing among them are separate steps. Ids and the list have to be set
 * before `initVideoProviders`, which builds the adapters by class name through a registry. A show
 * request walks the list until one adapter accepts. If the video counts as watched, that adapter
 * posts a notification, the observer added in the constructor calls `watchedVideo`, and the
 * listeners are told. One mutex covers the listener set and another the list; the adapter map is
 * under neither.
 */
#include "platform/ads/AdsControllerRewardedVideo.hpp"

#include <algorithm>
#include <atomic>

#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/AdsControllerRewardedVideoAdColony.hpp"
#include "platform/ads/AdsControllerRewardedVideoUnity.hpp"
#include "platform/ads/AdsControllerRewardedVideoVungle.hpp"
#include "platform/ads/AdsLog.hpp"
#include "platform/foundation/NotificationCenter.hpp"

namespace velkor {

namespace {

// Does not own the controller: `setInstance` swaps the pointer without deleting anything.
std::atomic<AdsControllerRewardedVideo*> storedInstance{nullptr};

bool contains(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// Built on the first call and shared afterwards. The names must match those passed to
// `createAdapter` letter for letter. AppLovin has no entry here, so `initAppLovin` needs a
// registry from the environment to find its class.
const RewardedVideoAdapterRegistry& AdsControllerRewardedVideo::standardRegistry() {
  static const RewardedVideoAdapterRegistry registry = [] {
    RewardedVideoAdapterRegistry r;
    r.registerClass("AdsControllerRewardedVideoAdColony", [](const RewardedVideoAdapterArguments& a) {
      return std::make_shared<AdsControllerRewardedVideoAdColony>(a.appId.value_or(""), a.zoneId.value_or(""),
                                                                  a.notifications, a.backend);
    });
    r.registerClass("AdsControllerRewardedVideoVungle", [](const RewardedVideoAdapterArguments& a) {
      return std::make_shared<AdsControllerRewardedVideoVungle>(a.appId, a.notifications, a.backend);
    });
    r.registerClass("AdsControllerRewardedVideoUnity", [](const RewardedVideoAdapterArguments& a) {
      return std::make_shared<AdsControllerRewardedVideoUnity>(a.appId, a.notifications, a.backend);
    });
    return r;
  }();
  return registry;
}

AdsControllerRewardedVideo::AdsControllerRewardedVideo() : AdsControllerRewardedVideo(Environment{}) {}

AdsControllerRewardedVideo::AdsControllerRewardedVideo(Environment environment) : environment_(std::move(environment)) {
  // Both handlers capture `this`, so they must not outlive the controller; the destructor removes
  // them.
  notifications().addObserver(this, kWillTerminate, nullptr, [this](const platform::Notification&) { willTerminate(); });
  notifications().addObserver(this, kFullVideoWatched, nullptr, [this](const platform::Notification&) { watchedVideo(); });
}

AdsControllerRewardedVideo::~AdsControllerRewardedVideo() {
  notifications().removeObserver(this);
  // The exchange clears the stored pointer only if it still names this controller, so destroying a
  // replaced one leaves its successor in place. It needs a local variable because a failed
  // exchange overwrites the expected value.
  AdsControllerRewardedVideo* self = this;
  storedInstance.compare_exchange_strong(self, nullptr);
}

AdsControllerRewardedVideo& AdsControllerRewardedVideo::instance() {
  if (auto* c = storedInstance.load()) return *c;
  // Made once and never deleted here. After `setInstance(nullptr)` the next call comes back to
  // this same object and stores it again, rather than making a second one.
  static AdsControllerRewardedVideo* made = new AdsControllerRewardedVideo();
  AdsControllerRewardedVideo* expected = nullptr;
  storedInstance.compare_exchange_strong(expected, made);
  return *storedInstance.load();
}

// Hands back the previous pointer, possibly null, so the caller can restore or delete it.
AdsControllerRewardedVideo* AdsControllerRewardedVideo::setInstance(AdsControllerRewardedVideo* controller) {
  return storedInstance.exchange(controller);
}

platform::NotificationCenter& AdsControllerRewardedVideo::notifications() const {
  return environment_.notifications ? *environment_.notifications : platform::NotificationCenter::defaultCenter();
}

void AdsControllerRewardedVideo::addRewardedVideoDelegate(AdsControllerRewardedVideoDelegate* delegate) {
  if (!delegate) return;
  std::lock_guard lock(delegatesMutex_);
  rewardedVideosDelegateSet_.insert(delegate);
}

void AdsControllerRewardedVideo::removeRewardedVideoDelegate(AdsControllerRewardedVideoDelegate* delegate) {
  std::lock_guard lock(delegatesMutex_);
  rewardedVideosDelegateSet_.erase(delegate);
}

// Listeners are called from a copy and with the mutex free, because `watchedFullVideo` may add or
// remove listeners, which takes the same non-recursive mutex and changes the set. One added during
// the round waits for the next video. The set is sorted by pointer, so the order of calls is not
// the order of registration.
void AdsControllerRewardedVideo::watchedVideo() {
  std::set<AdsControllerRewardedVideoDelegate*> snapshot;
  {
    std::lock_guard lock(delegatesMutex_);
    snapshot = rewardedVideosDelegateSet_;
  }
  for (auto* d : snapshot) {
    bool still;
    {
      // A listener that went away while an earlier one was told is not told.
      std::lock_guard lock(delegatesMutex_);
      still = rewardedVideosDelegateSet_.count(d) > 0;
    }
    if (still) d->watchedFullVideo();
  }
}

// Reaches every adapter in the map, whether or not the preference list still names it.
void AdsControllerRewardedVideo::loadOneVideo() {
  for (auto& [key, adapter] : rewardedVideosDictionary_) adapter->loadVideo();
}

// Only listed networks count. With the list {"vungle", "adcolony"} and an adapter for "adcolony"
// alone, "vungle" is passed over and AdColony's answer decides; with no list the answer is false.
bool AdsControllerRewardedVideo::isVideoAvailable() {
  for (const auto& key : providersPreferenceList().value_or(std::vector<std::string>{})) {
    auto* a = adapter(key);
    if (a && a->isVideoAvailable()) return true;
  }
  return false;
}

bool AdsControllerRewardedVideo::showOneVideoOnTopOfController(platform::ui::ViewController* controller) {
  for (const auto& key : providersPreferenceList().value_or(std::vector<std::string>{})) {
    // Held here: a network's answer may run code that replaces the adapters.
    auto found = rewardedVideosDictionary_.find(key);
    if (found == rewardedVideosDictionary_.end()) continue;
    auto a = found->second;
    // A false answer moves on to the next key, so an adapter must return false only when it has
    // not started a video.
    if (a->showVideoOnTopOfController(controller)) return true;
  }
  return false;
}

RewardedVideoAdapterArguments AdsControllerRewardedVideo::arguments() const {
  RewardedVideoAdapterArguments a;
  // Passes the centre already resolved, so adapters post to the very centre this controller
  // observes.
  a.notifications = &notifications();
  a.backend = environment_.backend;
  return a;
}

// A class that cannot be made leaves any adapter already under the key untouched; one that can be
// made replaces it. A null `missingLine` keeps the failure silent, as Unity Ads does.
void AdsControllerRewardedVideo::createAdapter(const std::string& key, const char* className,
                                               const RewardedVideoAdapterArguments& arguments, const char* missingLine) {
  const auto& registry = environment_.registry ? *environment_.registry : standardRegistry();
  auto a = registry.make(className, arguments);
  if (!a) {
    if (missingLine) AdsLog::write(missingLine);
    return;
  }
  rewardedVideosDictionary_[key] = a;
}

// The list only says which networks to create; the order of creation is fixed here and preference
// matters later, when a video is asked for. AdColony is skipped unless both of its ids are set,
// whereas Vungle and Unity Ads go ahead without one.
void AdsControllerRewardedVideo::initVideoProviders() {
  const auto list = providersPreferenceList();
  if (!list) return;
  if (contains(*list, "adcolony") && adColonyAppId_ && adColonyZoneId_) initAdColonyWithAppId(*adColonyAppId_, *adColonyZoneId_);
  if (contains(*list, "applovin")) initAppLovin();
  if (contains(*list, "vungle")) initVungleWithAppId(vungleAppId_);
  if (contains(*list, "unityAds")) initUnityAdsWithAppId(unityAdsAppId_);
}

// Calling this again builds a new adapter in place of the old, so changed ids take effect;
// `initVungleWithAppId` does the same.
void AdsControllerRewardedVideo::initAdColonyWithAppId(const std::string& appId, const std::string& zoneId) {
  auto a = arguments();
  a.appId = appId;
  a.zoneId = zoneId;
  createAdapter("adcolony", "AdsControllerRewardedVideoAdColony", a, "Could not find the ad colony manager");
}

void AdsControllerRewardedVideo::initAppLovin() {
  // An existing adapter is kept, so its session is started once, until `disableVideoProviders`
  // empties the map.
  if (rewardedVideosDictionary_.count("applovin")) return;
  createAdapter("applovin", "AdsControllerRewardedVideoAppLovin", arguments(), "Could not find the app lovin manager");
  if (auto* a = adapter("applovin")) a->startSession();
}

void AdsControllerRewardedVideo::initVungleWithAppId(const std::optional<std::string>& appId) {
  auto a = arguments();
  a.appId = appId;
  createAdapter("vungle", "AdsControllerRewardedVideoVungle", a, "Could not find the vungle manager");
}

void AdsControllerRewardedVideo::initUnityAdsWithAppId(const std::optional<std::string>& appId) {
  // Keeps the first adapter, so a later call with another id changes nothing while it is in the
  // map.
  if (rewardedVideosDictionary_.count("unityAds")) return;
  auto a = arguments();
  a.appId = appId;
  createAdapter("unityAds", "AdsControllerRewardedVideoUnity", a, nullptr);
}

// Adapters are told to terminate before the map lets go of them. Dropping the list as well makes a
// later `initVideoProviders` do nothing until a new list is set.
void AdsControllerRewardedVideo::disableVideoProviders() {
  willTerminate();
  rewardedVideosDictionary_.clear();
  setProvidersPreferenceList(std::nullopt);
}

void AdsControllerRewardedVideo::willTerminate() {
  for (auto& [key, a] : rewardedVideosDictionary_) a->willTerminate();
}

// The pointer is borrowed from the map and may dangle once the key is given a new adapter or the
// providers are disabled.
AdsControllerRewardedVideoProtocol* AdsControllerRewardedVideo::adapter(const std::string& provider) const {
  auto found = rewardedVideosDictionary_.find(provider);
  return found == rewardedVideosDictionary_.end() ? nullptr : found->second.get();
}

// A value without the key leaves the current list alone, and a wrong type is reported and also
// leaves it alone. An empty array does replace it, with a list that names no network. Adapters are
// not created here; that takes `initVideoProviders`.
void AdsControllerRewardedVideo::setValues(const platform::PlistValue& value, const std::string&) {
  using Type = platform::PlistValue::Type;
  if (!value.is(Type::Dictionary) || !value.contains("rewarded_video_provider_list")) return;
  const auto& list = value["rewarded_video_provider_list"];
  if (!list.is(Type::Array)) {
    AdsControllerEvents::sendRemoteConfigErrorOnParam("rewarded_video_provider_list");
    return;
  }
  std::vector<std::string> keys;
  for (const auto& item : list.arrayValue()) keys.push_back(item.stringValue());
  setProvidersPreferenceList(std::move(keys));
}

// Returns a copy made under the lock, so callers can loop over it while another list is being set.
std::optional<std::vector<std::string>> AdsControllerRewardedVideo::providersPreferenceList() const {
  std::lock_guard lock(listMutex_);
  return providersPreferenceList_;
}

void AdsControllerRewardedVideo::setProvidersPreferenceList(std::optional<std::vector<std::string>> list) {
  std::lock_guard lock(listMutex_);
  providersPreferenceList_ = std::move(list);
}

}  // namespace velkor
