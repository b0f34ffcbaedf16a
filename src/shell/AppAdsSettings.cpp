/*
 * Turns the remote settings, the edition and the player's purchases into switches, provider lists
 * and network ids for the two ads controllers, and builds the product list for the store. Outside
 * sources arrive as collaborators: an empty function gives a neutral value, and a null controller
 * falls back to the shared instance. The helpers read the remote values afresh when they run, so
 * they follow the latest download. The video providers start once under an atomic flag, while the
 * rest of apply() runs on each call.
 */
#include "shell/AppAdsSettings.hpp"

#include <algorithm>

#include "config/ABTestManagerVelkor.hpp"
#include "config/RemoteConfig.hpp"
#include "platform/ads/AdsController.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/ads/SystemVersion.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "progress/Records.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

std::atomic<bool> processVideoProvidersStarted{false};

// An absent list answers the same as a list without the key.
bool contains(const std::optional<std::vector<std::string>>& list, const std::string& key) {
  return list && std::find(list->begin(), list->end(), key) != list->end();
}

// Something other than an array becomes no list, while an empty array stays a present, empty list.
// apply() tells the two apart: an empty list still passes its provider checks, an absent one does
// not.
std::optional<std::vector<std::string>> texts(const platform::PlistValue& v) {
  if (!v.is(platform::PlistValue::Type::Array)) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& item : v.arrayValue()) out.push_back(item.stringValue());
  return out;
}

}  // namespace

AppAdsSettings::AppAdsSettings(Collaborators collaborators) : c_(std::move(collaborators)) {}

AppAdsSettings::RemoteValues AppAdsSettings::remoteValues(const RemoteConfig& config) {
  RemoteValues v;
  v.minInterstitialIntervalInSec = config.doubleValue("minInterstitialIntervalInSec");
  v.isInterstitialEnabledOnFirstSession = config.boolValue("isInterstitialEnabledOnFirstSession");
  v.interstitialProvidersList = texts(config.value("interstitialProvidersList"));
  v.isInterstitialEnabled = config.boolValue("isInterstitialEnabled");
  v.shouldShowVideoAds = config.boolValue("shouldShowVideoAds");
  v.videoAdsProvidersList = texts(config.value("videoAdsProvidersList"));
  v.useStoreKit = config.useStoreKit();
  return v;
}

// The functions hold the shop by reference, so the shop must outlive the result. The system
// version keeps its default, and the controllers and the started flag stay null, which selects the
// shared ones.
AppAdsSettings::Collaborators AppAdsSettings::application(ShopViewController& shop, bool paidEdition,
                                                          std::function<Records*()> records) {
  Collaborators c;
  c.paidEdition = paidEdition;
  c.remote = [] { return remoteValues(RemoteConfig::sharedInstance()); };
  c.abTestGroup = [](const std::string& test) { return ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(test); };
  c.boughtNoAds = [&shop] { return shop.comprouNoAds(); };
  c.shouldAskRating = [records = std::move(records)] {
    Records* r = records ? records() : nullptr;
    return r && r->shouldAskRating();
  };
  c.setting = [](const std::string& name) { return platform::ServiceSettings::shared().value(name); };
  c.shopProductIDs = [&shop] { return shop.productIDs(); };
  c.registerProductId = [](const std::string& id) { DVXStoreKit::registerProductId(id); };
  c.requestProductsData = [] { DVXStoreKit::sharedInstance().requestProductsData(); };
  c.shopRequestProductData = [&shop] { shop.requestProductData(); };
  return c;
}

AdsController& AppAdsSettings::ads() const { return c_.ads ? *c_.ads : AdsController::instance(); }
AdsControllerRewardedVideo& AppAdsSettings::videos() const {
  return c_.videos ? *c_.videos : AdsControllerRewardedVideo::instance();
}
AppAdsSettings::RemoteValues AppAdsSettings::remote() const { return c_.remote ? c_.remote() : RemoteValues{}; }
std::string AppAdsSettings::setting(const std::string& name) const { return c_.setting ? c_.setting(name) : std::string(); }

// A missing purchase check counts as not bought.
bool AppAdsSettings::seesAds() const { return !c_.paidEdition && !(c_.boughtNoAds && c_.boughtNoAds()); }

void AppAdsSettings::bannersOff() {
  ads().setIsBannerEnabled(false);
  ads().setIsBannerEnabledOnFirstSession(false);
  ads().setBannerProviders(std::nullopt);
}

void AppAdsSettings::apply() {
  const RemoteValues r = remote();
  AdsController& a = ads();
  a.setMinInterstitialIntervalInSec(r.minInterstitialIntervalInSec);
  a.setIsInterstitialEnabledOnFirstSession(r.isInterstitialEnabledOnFirstSession);
  a.setInterstitialProviders(r.interstitialProvidersList);
  updateShowShownInterstitial();
  videos().setProvidersPreferenceList(videoProviderPreferenceList());
  a.didBecomeActive();
  // The ids go in before the providers are initialised. The no-ads purchase is not looked at here;
  // it acts through the enabled switch set above.
  if (!c_.paidEdition && r.isInterstitialEnabled && r.interstitialProvidersList) {
    a.setChartboostId(setting("chartboost_app_id"));
    a.setChartboostSignature(setting("chartboost_signature"));
    a.initInterstitialProviders();
  }
  a.cacheAllInterstitials({kEndGameLocation});
  if (r.shouldShowVideoAds && compareSystemVersions(c_.systemVersion, "7.0") >= 0 && r.videoAdsProvidersList) {
    std::atomic<bool>& started = c_.videoProvidersStarted ? *c_.videoProvidersStarted : processVideoProvidersStarted;
    // exchange returns the earlier value, so one call gets in. The flag is taken inside the outer
    // check: a first download without a video list leaves it unset, and a later one can still
    // start the providers.
    if (!started.exchange(true)) {
      setupAdColonyID();
      setupVideoProviderIDsNotAdColony();
      videos().initVideoProviders();
    }
  }
}

// An absent A/B source keeps interstitials off, since group 1 must be confirmed; an absent
// purchase or rating source does not. False is written as well as true, so a later purchase or
// group change turns off a switch that was on.
void AppAdsSettings::updateShowShownInterstitial() {
  const bool allowed = !c_.paidEdition && c_.abTestGroup && c_.abTestGroup(kInterstitialsTest) == 1 &&
                       !(c_.boughtNoAds && c_.boughtNoAds()) && !isFromVersionThatisNOTAllowedInterstitials() &&
                       !(c_.shouldAskRating && c_.shouldAskRating());
  ads().setIsInterstitialEnabled(allowed && remote().isInterstitialEnabled);
}

bool AppAdsSettings::isFromVersionThatisNOTAllowedInterstitials() const {
  // 6.0 itself is allowed, 5.1 is not.
  return compareSystemVersions(c_.systemVersion, "6.0") < 0;
}

// With vungle and adcolony in the remote list, a player who sees ads gets both and one who does
// not gets adcolony alone. If adcolony is not listed, the second player gets an empty list.
std::vector<std::string> AppAdsSettings::videoProviderPreferenceList() const {
  const auto list = remote().videoAdsProvidersList;
  if (seesAds()) return list.value_or(std::vector<std::string>{});
  if (contains(list, "adcolony")) return {"adcolony"};
  return {};
}

void AppAdsSettings::setupAdColonyID() {
  if (!contains(remote().videoAdsProvidersList, "adcolony")) return;
  if (seesAds()) {
    videos().setAdColonyAppId(setting("adcolony_app_id_free"));
    videos().setAdColonyZoneId(setting("adcolony_zone_ads"));
  } else {
    // A free-edition player who bought no-ads keeps the free application id and differs in the
    // zone alone.
    videos().setAdColonyAppId(setting(c_.paidEdition ? "adcolony_app_id_paid" : "adcolony_app_id_free"));
    videos().setAdColonyZoneId(setting("adcolony_zone_no_ads"));
  }
}

void AppAdsSettings::setupVideoProviderIDsNotAdColony() {
  if (!seesAds()) return;
  const auto list = remote().videoAdsProvidersList;
  if (contains(list, "vungle")) videos().setVungleAppId(setting(c_.paidEdition ? "app_store_id_paid" : "app_store_id_free"));
  if (contains(list, "unityAds")) videos().setUnityAdsAppId(setting("unity_ads_game_id"));
}

void AppAdsSettings::userPaid() {
  // Copied before the providers are disabled, because the choice below needs the list as it was.
  // The restart does not consult the started flag, so the narrowed list and the new zone are
  // applied in a running game.
  const auto list = videos().providersPreferenceList();
  videos().disableVideoProviders();
  if (contains(list, "adcolony")) {
    videos().setProvidersPreferenceList(std::vector<std::string>{"adcolony"});
    videos().setAdColonyZoneId(setting("adcolony_zone_no_ads"));
    videos().initVideoProviders();
  }
}

std::vector<std::string> AppAdsSettings::rubyProductIds() const {
  const std::string prefix = c_.paidEdition ? "velkorpro." : "velkorfree.";
  std::vector<std::string> ids;
  for (const char* suffix : {"tworubies", "twelverubies", "twentyfourrubies", "sixtyrubies", "onehundredtwentyrubies",
                             "onehundredseventyrubies"}) {
    ids.push_back(prefix + suffix);
  }
  return ids;
}

// The edition's ruby ids are registered whatever the remote switch says, and the shop's ids join
// them when it is on. The whole list is registered before the request for product data goes out.
void AppAdsSettings::setupDVXStoreKit() {
  auto ids = rubyProductIds();
  if (remote().useStoreKit && c_.shopProductIDs) {
    for (auto& id : c_.shopProductIDs()) ids.push_back(std::move(id));
  }
  if (c_.registerProductId) {
    for (const auto& id : ids) c_.registerProductId(id);
  }
  if (c_.requestProductsData) c_.requestProductsData();
}

void AppAdsSettings::requestShopProducts() {
  if (c_.shopRequestProductData) c_.shopRequestProductData();
}

}  // namespace velkor
