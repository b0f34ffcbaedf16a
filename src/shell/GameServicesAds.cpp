// The application's ads wiring: the ads library started over the title screen, its events handed
// to the two analytics back ends, and the remote settings copied into it after every download.
#include <optional>

#include "config/GameAnalytics.hpp"
#include "config/OrbAnalyticsSession.hpp"
#include "config/RemoteConfig.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/ads/AdsController.hpp"
#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/HouseAdBackend.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/system/DeviceFacts.hpp"
#include "shell/AppAdsSettings.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/GameServices.hpp"
#include "shell/MainMenuViewController.hpp"
#include "common/Utils.hpp"

namespace velkor {

namespace {

// Each callback asks GameAnalytics for its back end when an event arrives instead of holding one,
// so a back end set or replaced after this runs is still used. When there is none, the event is
// dropped silently.
AdsEventBackEnds analyticsBackEnds() {
  AdsEventBackEnds b;
  b.tagEvent = [](const std::string& name, const platform::PlistValue::Dictionary& attributes) {
    if (auto* session = GameAnalytics::shared().backEnds().session) session->tagEvent(name, attributes);
  };
  b.logEvent = [](const std::string& name, const AdsEventBackEnds::Parameters& parameters) {
    auto* client = GameAnalytics::shared().backEnds().serviceClient;
    if (!client) return;
    platform::PlistValue::Dictionary d;
    // The client takes a plist dictionary, so the parameters are copied over entry by entry.
    for (const auto& [key, value] : parameters) d[key] = value;
    client->logEvent(name, d);
  };
  b.countryCode = []() -> std::optional<std::string> {
    std::string code = platform::DeviceFacts::countryCode();
    // An empty code becomes no value, so callers have a single way to see that the country is
    // unknown.
    if (code.empty()) return std::nullopt;
    return code;
  };
  b.isPad = [] { return Utils::isIpad(); };
  return b;
}

}  // namespace

// The result says whether the call belongs here, not whether its work succeeded: each listed case
// returns true once its calls have returned.
bool GameServices::callAds(ShellCall call) {
  // Made on the first call of any kind, even one that falls through to the default branch. The
  // lambda reads records_ whenever it is asked, so records made or replaced later are seen, and it
  // yields null while there are none.
  if (!adsSettings_) {
    adsSettings_ = std::make_unique<AppAdsSettings>(
        AppAdsSettings::application(shop_, paidEdition_, [this] { return records_.get(); }));
  }
  switch (call) {
    case ShellCall::AdsStart: {
      // Set before the library starts, so that an event raised during the start already has
      // somewhere to go.
      AdsControllerEvents::setBackEnds(analyticsBackEnds());
      auto title = AppDelegate::sharedInstance().controladorMainMenu();
      AdsController::instance().startWitRootViewController(title.get());
      // The ads show over the front screen of the title screen's stack, found at each show.
      platform::HouseAdBackend::shared().setRootProvider(
          [] { return static_cast<platform::ui::ViewController*>(AppDelegate::sharedInstance().controladorMainMenu().get()); });
      return true;
    }
    case ShellCall::AdsSetHasShowedInterstitialToNow:
      AdsController::instance().setHasShowedInterstitialToNow();
      return true;
    case ShellCall::AdsBannersOff:
      adsSettings_->bannersOff();
      return true;
    case ShellCall::AdsApplyRemoteSettings:
      adsSettings_->apply();
      // The multiplayer configuration holds its own ad id, so it is refreshed in the same step as
      // the ads settings.
      MultiplayerConfiguration::sharedMultiplayerConfiguration().setAdMobId(
          RemoteConfig::sharedInstance().stringValue("adMobId"));
      return true;
    case ShellCall::UpdateShowShownInterstitial:
      adsSettings_->updateShowShownInterstitial();
      return true;
    case ShellCall::AdsUserPaid:
      adsSettings_->userPaid();
      return true;
    case ShellCall::SetupStoreKit:
      adsSettings_->setupDVXStoreKit();
      return true;
    case ShellCall::ShopRequestProductData:
      adsSettings_->requestShopProducts();
      return true;
    default:
      return false;
  }
}

}  // namespace velkor
