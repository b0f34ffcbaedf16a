// The ads library's one mediation object for interstitials: an ordered list of network keys and one
// adapter per network, the rules for when an interstitial may show, the request at a named location
// asked of the adapters in list order, and the ad events of what happened. It also keeps the banner
// settings the library's banner set reads and turns that set's click notifications into events.
//
// It does not read the remote settings by itself: the application copies the values in.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdapterRegistry.hpp"
#include "platform/ads/AdsControllerInterstitialProtocol.hpp"
#include "platform/ads/MulticastDelegate.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class Clock;
class HouseAdBackend;
class NotificationCenter;
class UserDefaults;
}  // namespace platform

/// What an interstitial adapter is made with: the ids its table names, and the listeners last.
struct InterstitialAdapterArguments {
  std::string id;
  std::string signature;
  platform::ui::ViewController* rootViewController = nullptr;
  bool testMode = false;
  MulticastDelegate<AdsControllerInterstitialDelegate>* multicast = nullptr;
  platform::HouseAdBackend* backend = nullptr;
};

using InterstitialAdapterRegistry = AdapterRegistry<AdsControllerInterstitialProtocol, InterstitialAdapterArguments>;

class AdsController {
 public:
  static constexpr const char* kBannerEnabledChanged = "bannerEnabledChanged";
  static constexpr const char* kInterstitialEnabledChanged = "interstitialEnabledChanged";
  static constexpr const char* kHasLaunchedOnceKey = "AdsControllerHasLaunchedOnce";
  static constexpr const char* kUserDidPurchaseKey = "AdsController_UserDidPurchase";
  static constexpr double kFirstSessionSeconds = 300;

  struct Environment {
    platform::Clock* clock = nullptr;                       // the shared clock when none
    platform::UserDefaults* defaults = nullptr;             // the standard defaults when none
    platform::NotificationCenter* notifications = nullptr;  // the default centre when none
    platform::HouseAdBackend* backend = nullptr;            // the shared house back end when none
    /// The system version the show rules compare; the desktop counts as a current system.
    std::string systemVersion = "8.0";
    /// The adapter classes the program has; the standard set when none.
    const InterstitialAdapterRegistry* registry = nullptr;
  };

  AdsController();
  explicit AdsController(Environment environment);
  ~AdsController();
  AdsController(const AdsController&) = delete;
  AdsController& operator=(const AdsController&) = delete;

  /// The single instance, made on first use. `setInstance` replaces the stored one and answers
  /// the previous; a new one is made only when the stored one is none.
  static AdsController& instance();
  static AdsController* setInstance(AdsController* controller);
  static double minInterval() { return instance().minInterstitialIntervalInSec(); }
  /// The adapter classes this program contains: Chartboost and Flurry.
  static const InterstitialAdapterRegistry& standardRegistry();

  void startWitRootViewController(platform::ui::ViewController* controller);
  void didBecomeActive();

  void showInterstitialAtLocation(const std::string& location, platform::ui::ViewController* controller = nullptr);
  void showInterstitialAtLocationWithProvider(const std::string& location, const std::string& provider,
                                              platform::ui::ViewController* controller = nullptr);
  void addInterstitialLocation(const std::string& location, const std::string& provider);
  bool hasCachedInterstitialAt(const std::string& location, const std::string& provider);
  void cacheAllInterstitials(const std::vector<std::string>& locations) { cacheInterstitialsInAllLocations(locations); }
  void cacheInterstitialsInAllLocations(const std::vector<std::string>& locations);
  void cacheInterstitial(const std::string& location) { cacheLocation(location); }
  void cacheLocation(const std::string& location);

  void setHasShowedInterstitialToNow();
  bool minIntervalBetweenIntersticialPassed() const;
  bool shouldShowInstersticial() const;
  bool shouldRequestInterstitialsInFirstSession() const { return isInterstitialEnabledOnFirstSession_; }
  bool userDidPurchase() const;
  void setUserDidPurchase(bool purchased);

  void addBannerDelegate(AdsControllerBannerDelegate* delegate);
  void removeBannerDelegate(AdsControllerBannerDelegate* delegate) { multicastBannerDelegate_.remove(delegate); }
  void addInterstitialDelegate(AdsControllerInterstitialDelegate* delegate);
  void removeInterstitialDelegate(AdsControllerInterstitialDelegate* delegate) {
    multicastInterstitialDelegate_.remove(delegate);
  }

  void setInterstitialController(std::shared_ptr<AdsControllerInterstitialController> controller);
  AdsControllerInterstitialController* interstitialController() const { return interstitialController_.get(); }

  // Adapter creation.
  void initInterstitialProviders();
  void initChartboostWithId(const std::string& id, const std::string& signature);
  void initFlurry();
  void initHeyzapWithId(const std::string& id);
  void initAppLovinWithId(const std::string& id);
  void initMoPubWithMoPubAdUnitId(const std::string& id);
  void initIAds();
  void initInMobiWithId(const std::string& id);
  void initLeadboltWithId(const std::string& id);
  void initOrbPromoWithPromoConfigURL(const std::string& url, int relevanceFactor,
                                      const std::vector<std::string>& locations);
  AdsControllerInterstitialProtocol* adapter(const std::string& provider) const;

  /// The library's own remote-settings receiver (the game copies the values in instead).
  void setValues(const platform::PlistValue& value, const std::string& key);
  static void sendRemoteConfigErrorOnParam(const std::string& key);

  // Fields.
  double minInterstitialIntervalInSec() const { return minInterstitialIntervalInSec_; }
  void setMinInterstitialIntervalInSec(double seconds) { minInterstitialIntervalInSec_ = seconds; }
  std::optional<double> lastIntersticialDate() const { return lastIntersticialDate_; }
  platform::ui::ViewController* rootViewController() const { return rvc_; }
  bool isInterstitialEnabled() const { return isInterstitialEnabled_; }
  void setIsInterstitialEnabled(bool on);
  bool isBannerEnabled() const { return isBannerEnabled_; }
  void setIsBannerEnabled(bool on);
  bool isInterstitialEnabledOnFirstSession() const { return isInterstitialEnabledOnFirstSession_; }
  void setIsInterstitialEnabledOnFirstSession(bool on) { isInterstitialEnabledOnFirstSession_ = on; }
  bool isBannerEnabledOnFirstSession() const { return isBannerEnabledOnFirstSession_; }
  void setIsBannerEnabledOnFirstSession(bool on) { isBannerEnabledOnFirstSession_ = on; }
  bool isFirstSession() const { return isFirstSession_; }
  /// None stands for a value that is not a list (it counts as empty).
  const std::optional<std::vector<std::string>>& interstitialProviders() const { return interstitialProviders_; }
  void setInterstitialProviders(std::optional<std::vector<std::string>> providers) {
    interstitialProviders_ = std::move(providers);
  }
  const std::optional<std::string>& chartboostId() const { return chartboostId_; }
  void setChartboostId(std::optional<std::string> id) { chartboostId_ = std::move(id); }
  const std::optional<std::string>& chartboostSignature() const { return chartboostSignature_; }
  void setChartboostSignature(std::optional<std::string> signature) { chartboostSignature_ = std::move(signature); }
  const std::optional<std::string>& appLovinId() const { return appLovinId_; }
  void setAppLovinId(std::optional<std::string> id) { appLovinId_ = std::move(id); }
  const std::optional<std::string>& moPubIntsAdUnitId() const { return moPubIntsAdUnitId_; }
  void setMoPubIntsAdUnitId(std::optional<std::string> id) { moPubIntsAdUnitId_ = std::move(id); }
  const std::optional<std::string>& heyzapId() const { return heyzapId_; }
  void setHeyzapId(std::optional<std::string> id) { heyzapId_ = std::move(id); }
  const std::optional<std::string>& inMobiId() const { return inMobiId_; }
  void setInMobiId(std::optional<std::string> id) { inMobiId_ = std::move(id); }
  const std::optional<std::string>& leadboltId() const { return leadboltId_; }
  void setLeadboltId(std::optional<std::string> id) { leadboltId_ = std::move(id); }
  const std::optional<std::vector<std::string>>& bannerProviders() const { return bannerProviders_; }
  void setBannerProviders(std::optional<std::vector<std::string>> providers) { bannerProviders_ = std::move(providers); }
  const std::optional<std::string>& adMobUnitID() const { return adMobUnitID_; }
  void setAdMobUnitID(std::optional<std::string> id) { adMobUnitID_ = std::move(id); }
  const std::optional<std::string>& imAppId() const { return imAppId_; }
  void setImAppId(std::optional<std::string> id) { imAppId_ = std::move(id); }
  const std::optional<std::string>& mpAdUnitId() const { return mpAdUnitId_; }
  void setMpAdUnitId(std::optional<std::string> id) { mpAdUnitId_ = std::move(id); }
  int adMobBannerBoost() const { return adMobBannerBoost_; }
  void setAdMobBannerBoost(int boost) { adMobBannerBoost_ = boost; }
  bool testMode() const { return testMode_; }
  void setTestMode(bool on) { testMode_ = on; }
  MulticastDelegate<AdsControllerInterstitialDelegate>& multicastInterstitialDelegate() {
    return multicastInterstitialDelegate_;
  }
  MulticastDelegate<AdsControllerBannerDelegate>& multicastBannerDelegate() { return multicastBannerDelegate_; }

 private:
  void checkFirstSession();
  void observeBannerClicks();
  void createAdapter(const std::string& key, const char* className, const InterstitialAdapterArguments& arguments,
                     bool handsHook, const char* missingLine);
  double now() const;
  platform::UserDefaults& defaults() const;
  platform::NotificationCenter& notifications() const;
  InterstitialAdapterArguments arguments() const;

  Environment environment_;
  std::shared_ptr<AdsControllerInterstitialController> interstitialController_;
  double minInterstitialIntervalInSec_ = 120.0;
  std::optional<double> lastIntersticialDate_;
  platform::ui::ViewController* rvc_ = nullptr;
  bool isInterstitialEnabled_ = true;
  bool isBannerEnabled_ = true;
  bool isInterstitialEnabledOnFirstSession_ = false;
  bool isBannerEnabledOnFirstSession_ = true;
  bool isFirstSession_ = false;
  std::optional<std::vector<std::string>> interstitialProviders_ = std::vector<std::string>{
      "orbpromo", "chartboost", "flurry", "heyzap", "applovin", "mopub", "inmobi", "iads", "leadbolt"};
  std::optional<std::string> chartboostId_, chartboostSignature_;
  std::optional<std::string> appLovinId_, moPubIntsAdUnitId_, heyzapId_, inMobiId_, leadboltId_;
  std::optional<std::vector<std::string>> bannerProviders_ = std::vector<std::string>{"orbpromo", "iads", "admob", "mopub"};
  std::optional<std::string> adMobUnitID_, imAppId_, mpAdUnitId_;
  int adMobBannerBoost_ = 1;
  bool testMode_ = false;
  std::map<std::string, std::shared_ptr<AdsControllerInterstitialProtocol>> intersticialsProtocols_;
  MulticastDelegate<AdsControllerBannerDelegate> multicastBannerDelegate_;
  MulticastDelegate<AdsControllerInterstitialDelegate> multicastInterstitialDelegate_;
};

}  // namespace velkor
