/*
 * Decides when a full-screen ad may appear and which network supplies it. Remote or local settings
 * fill the provider list and ids, the init methods turn them into adapters kept by provider key,
 * and a show request passes a chain of gates before the adapters are asked in list order. The date
 * of the last ad shown is shared state: it spaces out the next one. The root view controller has
 * to be set before the adapters are made, because each receives it at creation. Banner clicks
 * arrive as notifications and are passed on as tracking events.
 */
#include "platform/ads/AdsController.hpp"

#include <algorithm>
#include <atomic>

#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/AdsControllerInterstitialChartboost.hpp"
#include "platform/ads/AdsControllerInterstitialFlurry.hpp"
#include "platform/ads/AdsLog.hpp"
#include "platform/ads/Campaign.hpp"
#include "platform/ads/SystemVersion.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

namespace {

// Atomic because instance(), setInstance() and the destructor all change it, possibly from
// different threads.
std::atomic<AdsController*> storedInstance{nullptr};

bool contains(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// Only two classes are registered here. With this registry the other init methods find no class,
// log their line and add no adapter; an environment can bring its own registry with more.
const InterstitialAdapterRegistry& AdsController::standardRegistry() {
  static const InterstitialAdapterRegistry registry = [] {
    InterstitialAdapterRegistry r;
    r.registerClass("AdsControllerInterstitialChartboost", [](const InterstitialAdapterArguments& a) {
      return std::make_shared<AdsControllerInterstitialChartboost>(a.id, a.signature, a.multicast, a.backend);
    });
    r.registerClass("AdsControllerInterstitialFlurry", [](const InterstitialAdapterArguments& a) {
      return std::make_shared<AdsControllerInterstitialFlurry>(a.rootViewController, a.testMode, a.multicast, a.backend);
    });
    return r;
  }();
  return registry;
}

AdsController::AdsController() : AdsController(Environment{}) {}

AdsController::AdsController(Environment environment) : environment_(std::move(environment)) { observeBannerClicks(); }

// The observers were added under this object's address, so they are removed by it. The exchange
// clears the shared pointer only if it still points here, so destroying a replaced controller
// leaves its successor installed.
AdsController::~AdsController() {
  notifications().removeObserver(this);
  AdsController* self = this;
  storedInstance.compare_exchange_strong(self, nullptr);
}

AdsController& AdsController::instance() {
  if (AdsController* c = storedInstance.load()) return *c;
  // The application's own lives for the whole run.
  static AdsController* made = new AdsController();
  // The exchange installs the new controller only while the slot is empty. If another one was set
  // in the meantime it stays, and the final load returns that one.
  AdsController* expected = nullptr;
  storedInstance.compare_exchange_strong(expected, made);
  return *storedInstance.load();
}

// Returns the previous controller, so a caller can put it back afterwards. Passing null makes the
// next instance() call install the application's own again.
AdsController* AdsController::setInstance(AdsController* controller) { return storedInstance.exchange(controller); }

// Clock, defaults and notification center follow one rule: a null pointer in the environment means
// the shared one of the platform.
double AdsController::now() const {
  return (environment_.clock ? *environment_.clock : platform::Clock::shared()).now();
}

platform::UserDefaults& AdsController::defaults() const {
  return environment_.defaults ? *environment_.defaults : platform::UserDefaults::standard();
}

platform::NotificationCenter& AdsController::notifications() const {
  return environment_.notifications ? *environment_.notifications : platform::NotificationCenter::defaultCenter();
}

// Each banner network posts its own click notification, and the table maps it to the provider name
// used in tracking. Only the orbpromo row reads a location; the others report none.
void AdsController::observeBannerClicks() {
  struct Source {
    const char* notification;
    const char* provider;
    bool hasLocation;
  };
  static constexpr Source kSources[] = {{"orbPromoBannerClicked", "orbpromo", true},
                                        {"iAdBannerClicked", "iads", false},
                                        {"adMobBannerClicked", "admob", false},
                                        {"inMobiBannerClicked", "inmobi", false},
                                        {"moPubBannerClicked", "mopub", false}};
  for (const auto& s : kSources) {
    // The row is captured by value, since the handler runs long after the loop has ended. A click
    // without a campaign is tracked with a null one.
    notifications().addObserver(this, s.notification, nullptr, [s](const platform::Notification& n) {
      std::optional<std::string> location;
      if (s.hasLocation) {
        if (const auto* l = n.info<std::string>("location")) location = *l;
      }
      const auto* campaign = n.info<std::shared_ptr<const Campaign>>("campaign");
      AdsControllerEvents::trackBannerAdEventWithProvider(3, location, s.provider, campaign ? campaign->get() : nullptr);
    });
  }
}

void AdsController::startWitRootViewController(platform::ui::ViewController* controller) { rvc_ = controller; }

// The first-session state is refreshed before anything else, so adapters and listeners that react
// here already see the current value. The banner notification is posted even when the flag has not
// changed.
void AdsController::didBecomeActive() {
  checkFirstSession();
  for (auto& [key, adapter] : intersticialsProtocols_) adapter->startSession();
  notifications().post(kBannerEnabledChanged, this);
}

// The first launch stores its date, and the session counts as the first until kFirstSessionSeconds
// have passed since then, across restarts too. With a stored date of 1000 and a time of 1060 the
// difference is -60, which still counts if the limit is above 60.
void AdsController::checkFirstSession() {
  isFirstSession_ = false;
  auto& d = defaults();
  if (!d.contains(kHasLaunchedOnceKey)) {
    isFirstSession_ = true;
    d.set(kHasLaunchedOnceKey, platform::PlistValue(platform::PlistValue::Date{now()}));
    (void)d.synchronize();
    return;
  }
  const double first = d.object(kHasLaunchedOnceKey).dateValue().seconds;
  isFirstSession_ = first - now() > -kFirstSessionSeconds;
}

// True when nothing has been shown yet. The comparison is strict: with an interval of 60 and an ad
// at 100, time 160 is still too early and 161 is allowed.
bool AdsController::minIntervalBetweenIntersticialPassed() const {
  return !lastIntersticialDate_ || now() - *lastIntersticialDate_ > minInterstitialIntervalInSec_;
}

// Every gate must pass: interstitials on, first session over or allowed, interval passed, no
// purchase, and system version 6.0 or later.
bool AdsController::shouldShowInstersticial() const {
  if (!isInterstitialEnabled_) return false;
  if (isFirstSession_ && !isInterstitialEnabledOnFirstSession_) return false;
  if (!minIntervalBetweenIntersticialPassed()) return false;
  if (userDidPurchase()) return false;
  return compareSystemVersions(environment_.systemVersion, "6.0") >= 0;
}

// Asks the providers in list order and stops at the first that shows. With the list heyzap, flurry
// and no heyzap adapter, heyzap is skipped and flurry is asked. The "global" event is sent only
// when the gates were open and no provider showed an ad.
void AdsController::showInterstitialAtLocation(const std::string& location, platform::ui::ViewController* controller) {
  if (!shouldShowInstersticial()) return;
  // A copy, so the loop stays valid if the provider list is replaced during an adapter's call.
  const auto providers = interstitialProviders_.value_or(std::vector<std::string>{});
  for (const auto& key : providers) {
    // The list is read again each turn: an adapter's answer may replace adapters.
    auto found = intersticialsProtocols_.find(key);
    if (found == intersticialsProtocols_.end()) continue;
    // Holding a shared pointer keeps the adapter alive through the call even if its map entry is
    // replaced meanwhile.
    auto adapter = found->second;
    bool shown;
    if (controller) {
      auto answer = adapter->showAdAtLocation(location, controller);
      // An empty answer, unlike false, means the controller variant gave no result, so the plain
      // variant is tried. A false is taken as a refusal.
      shown = answer ? *answer : adapter->showAdAtLocation(location);
    } else {
      shown = adapter->showAdAtLocation(location);
    }
    if (shown) {
      // The date moves only when an ad was shown, so a failed attempt does not delay the next one.
      lastIntersticialDate_ = now();
      return;
    }
  }
  AdsControllerEvents::trackInterstitialAdEventWithProvider(2, location, "global");
}

// Passes the same gates and restarts the same interval, but asks one adapter only. It need not be
// in the provider list, and neither a missing adapter nor a refusal sends the "global" event.
void AdsController::showInterstitialAtLocationWithProvider(const std::string& location, const std::string& provider,
                                                           platform::ui::ViewController* controller) {
  if (!shouldShowInstersticial()) return;
  auto adapter = intersticialsProtocols_.find(provider);
  if (adapter == intersticialsProtocols_.end()) return;
  bool shown;
  if (controller) {
    auto answer = adapter->second->showAdAtLocation(location, controller);
    shown = answer ? *answer : adapter->second->showAdAtLocation(location);
  } else {
    shown = adapter->second->showAdAtLocation(location);
  }
  if (shown) lastIntersticialDate_ = now();
}

// Reaches the adapter directly, without the enabled and first-session checks of cacheLocation. An
// unknown provider is ignored.
void AdsController::addInterstitialLocation(const std::string& location, const std::string& provider) {
  if (auto* a = adapter(provider)) a->cacheAdAtLocation(location);
}

bool AdsController::hasCachedInterstitialAt(const std::string& location, const std::string& provider) {
  auto* a = adapter(provider);
  return a && a->isAdAvailableAtLocation(location);
}

void AdsController::cacheInterstitialsInAllLocations(const std::vector<std::string>& locations) {
  for (const auto& l : locations) cacheLocation(l);
}

// Caches with each listed provider that has an adapter. Interval and purchase are not looked at
// here; they are checked when an ad is to be shown.
void AdsController::cacheLocation(const std::string& location) {
  if (!isInterstitialEnabled_) return;
  if (isFirstSession_ && !isInterstitialEnabledOnFirstSession_) return;
  for (const auto& key : interstitialProviders_.value_or(std::vector<std::string>{})) {
    if (auto* a = adapter(key)) a->cacheAdAtLocation(location);
  }
}

// The pointer is not owning: it stays good only while the map holds that adapter, and
// createAdapter can replace it.
AdsControllerInterstitialProtocol* AdsController::adapter(const std::string& provider) const {
  auto found = intersticialsProtocols_.find(provider);
  return found == intersticialsProtocols_.end() ? nullptr : found->second.get();
}

// Restarts the minimum interval without showing an ad.
void AdsController::setHasShowedInterstitialToNow() { lastIntersticialDate_ = now(); }

bool AdsController::userDidPurchase() const { return defaults().boolean(kUserDidPurchaseKey); }

void AdsController::setUserDidPurchase(bool purchased) {
  // Stores what it is given: a NO must not switch the ads off for good.
  defaults().set(kUserDidPurchaseKey, platform::PlistValue(purchased));
  (void)defaults().synchronize();
}

void AdsController::addBannerDelegate(AdsControllerBannerDelegate* delegate) {
  multicastBannerDelegate_.add(delegate, platform::DispatchQueue::main());
}

void AdsController::addInterstitialDelegate(AdsControllerInterstitialDelegate* delegate) {
  multicastInterstitialDelegate_.add(delegate, platform::DispatchQueue::main());
}

// Setting the value it already has posts nothing, so listeners hear only of real changes. The
// banner setter works the same way.
void AdsController::setIsInterstitialEnabled(bool on) {
  if (on == isInterstitialEnabled_) return;
  isInterstitialEnabled_ = on;
  notifications().post(kInterstitialEnabledChanged, this);
}

void AdsController::setIsBannerEnabled(bool on) {
  if (on == isBannerEnabled_) return;
  isBannerEnabled_ = on;
  notifications().post(kBannerEnabledChanged, this);
}

// Adapters receive a raw pointer while this object holds the owning one. Existing adapters are
// updated here; later ones get it in createAdapter.
void AdsController::setInterstitialController(std::shared_ptr<AdsControllerInterstitialController> controller) {
  interstitialController_ = std::move(controller);
  for (auto& [key, adapter] : intersticialsProtocols_) {
    if (adapter->acceptsInterstitialController()) adapter->setInterstitialController(interstitialController_.get());
  }
}

// A snapshot: a root view controller or test mode set later does not reach adapters already made
// from it. The cast is needed because this method is const while adapters take a mutable delegate
// list.
InterstitialAdapterArguments AdsController::arguments() const {
  InterstitialAdapterArguments a;
  a.rootViewController = rvc_;
  a.testMode = testMode_;
  a.multicast = const_cast<MulticastDelegate<AdsControllerInterstitialDelegate>*>(&multicastInterstitialDelegate_);
  a.backend = environment_.backend;
  return a;
}

// When the class is missing, the line is logged and an earlier adapter under the same key stays.
// Otherwise the new one replaces it, and the hook is handed over before the session starts.
void AdsController::createAdapter(const std::string& key, const char* className,
                                  const InterstitialAdapterArguments& arguments, bool handsHook,
                                  const char* missingLine) {
  const auto& registry = environment_.registry ? *environment_.registry : standardRegistry();
  auto adapter = registry.make(className, arguments);
  if (!adapter) {
    AdsLog::write(missingLine);
    return;
  }
  if (handsHook && adapter->acceptsInterstitialController()) adapter->setInterstitialController(interstitialController_.get());
  intersticialsProtocols_[key] = adapter;
  adapter->startSession();
}

// A provider is made only if it is listed and the ids it needs are set: with flurry and heyzap
// listed but no heyzap id, only flurry is made. The order here is that of creation; showing
// follows the list. Orbpromo is not among them and needs its own init call.
void AdsController::initInterstitialProviders() {
  if (!isInterstitialEnabled_ || !interstitialProviders_) return;
  const auto& list = *interstitialProviders_;
  if (contains(list, "chartboost") && chartboostId_ && chartboostSignature_) {
    initChartboostWithId(*chartboostId_, *chartboostSignature_);
  }
  if (contains(list, "flurry")) initFlurry();
  if (contains(list, "heyzap") && heyzapId_) initHeyzapWithId(*heyzapId_);
  if (contains(list, "applovin") && appLovinId_) initAppLovinWithId(*appLovinId_);
  if (contains(list, "mopub") && moPubIntsAdUnitId_) initMoPubWithMoPubAdUnitId(*moPubIntsAdUnitId_);
  if (contains(list, "iads")) initIAds();
  if (contains(list, "inmobi") && inMobiId_) initInMobiWithId(*inMobiId_);
  if (contains(list, "leadbolt") && leadboltId_) initLeadboltWithId(*leadboltId_);
}

void AdsController::initChartboostWithId(const std::string& id, const std::string& signature) {
  auto a = arguments();
  a.id = id;
  a.signature = signature;
  createAdapter("chartboost", "AdsControllerInterstitialChartboost", a, true, "Could not find the charboost manager");
}

void AdsController::initFlurry() {
  createAdapter("flurry", "AdsControllerInterstitialFlurry", arguments(), true, "Could not find the flurry manager");
}

void AdsController::initHeyzapWithId(const std::string& id) {
  auto a = arguments();
  a.id = id;
  createAdapter("heyzap", "AdsControllerInterstitialHeyzap", a, true, "Could not find the heyzap manager");
}

void AdsController::initAppLovinWithId(const std::string& id) {
  auto a = arguments();
  a.id = id;
  createAdapter("applovin", "AdsControllerInterstitialAppLovin", a, false, "Could not find the app lovin manager");
}

void AdsController::initMoPubWithMoPubAdUnitId(const std::string& id) {
  auto a = arguments();
  a.id = id;
  createAdapter("mopub", "AdsControllerInterstitialMoPub", a, false, "Could not find the mopub manager");
}

void AdsController::initIAds() {
  createAdapter("iads", "AdsControllerInterstitialIAds", arguments(), false, "Could not find the iAd manager");
}

void AdsController::initInMobiWithId(const std::string& id) {
  auto a = arguments();
  a.id = id;
  createAdapter("inmobi", "AdsControllerInterstitialInMobi", a, true, "Could not find the InMobi manager");
}

void AdsController::initLeadboltWithId(const std::string& id) {
  auto a = arguments();
  a.id = id;
  createAdapter("leadbolt", "AdsControllerInterstitialLeadbolt", a, true, "Could not find the Leadbolt manager");
}

// The configuration URL travels in the id field of the arguments.
void AdsController::initOrbPromoWithPromoConfigURL(const std::string& url, int, const std::vector<std::string>&) {
  auto a = arguments();
  a.id = url;
  createAdapter("orbpromo", "AdsControllerInterstitialOrbPromo", a, true, "Could not find the orb promo manager");
}

// Applies remote settings key by key. A known key with the wrong type is reported and keeps its
// old value, so a provider list sent as a plain string leaves the current list in place. Unknown
// keys are skipped silently, and a value that is not a dictionary changes nothing.
void AdsController::setValues(const platform::PlistValue& value, const std::string&) {
  using Type = platform::PlistValue::Type;
  if (!value.is(Type::Dictionary)) return;
  const auto texts = [](const platform::PlistValue& v) {
    std::vector<std::string> out;
    for (const auto& item : v.arrayValue()) out.push_back(item.stringValue());
    return out;
  };
  for (const auto& [key, v] : value.dictionaryValue()) {
    const bool number = v.isNumber();
    const bool array = v.is(Type::Array);
    const bool text = v.is(Type::String);
    if (key == "min_interstitial_interval") {
      // The cast to void gives both branches of the conditional the same type, as the reporting
      // call returns nothing.
      number ? void(minInterstitialIntervalInSec_ = v.doubleValue()) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "is_interstitial_enabled_on_first_session") {
      number ? void(isInterstitialEnabledOnFirstSession_ = v.boolValue()) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "interstitial_provider_list") {
      array ? void(interstitialProviders_ = texts(v)) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "is_interstitial_enabled") {
      number ? void(isInterstitialEnabled_ = v.boolValue()) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "is_banner_enabled_on_first_session") {
      number ? void(isBannerEnabledOnFirstSession_ = v.boolValue()) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "banner_provider_list") {
      array ? void(bannerProviders_ = texts(v)) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "is_banner_enabled") {
      number ? void(isBannerEnabled_ = v.boolValue()) : sendRemoteConfigErrorOnParam(key);
    } else if (key == "ad_mob_id") {
      text ? void(adMobUnitID_ = v.stringValue()) : sendRemoteConfigErrorOnParam(key);
    }
  }
}

void AdsController::sendRemoteConfigErrorOnParam(const std::string& key) {
  AdsControllerEvents::sendRemoteConfigErrorOnParam(key);
}

}  // namespace velkor
