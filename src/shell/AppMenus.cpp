/*
 * Answers the menus' questions about progress, shop, banners, game modes and test groups by
 * passing them to the application and its managers. connect places one AppMenus object behind all
 * those interfaces, after which the menus call it without knowing the application. Most answers
 * are fetched anew at each call, so little can go stale here. The larger pieces are buyProduct,
 * which turns the shop's events into one callback, and createFestHub, which assembles the
 * tournament hub.
 */
#include "shell/AppMenus.hpp"

#include "config/ABTestManagerVelkor.hpp"
#include "config/RemoteConfig.hpp"
#include "fest/BikeFestAvailability.hpp"
#include "fest/FestUpdateManager.hpp"
#include "fest/hub/FestFacebookAssociation.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "multiplayer/flow/GuestToFacebookHelper.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/Composers.hpp"
#include "platform/system/DeviceFacts.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "shell/AppFestRaceRunner.hpp"
#include "shell/GameServices.hpp"
#include "social/OrbFacebookManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppManagers.hpp"
#include "shell/TitleScreenStart.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

// The object is made once, but connect runs on every call, so repeating it only refreshes menus_.
// Since menus_ then holds raw pointers to appMenus_, the object must live as long as the menus use
// them.
void AppDelegate::connectMenus() {
  if (!appMenus_) appMenus_ = std::make_unique<AppMenus>(*this);
  appMenus_->connect(menus_);
}

void AppMenus::connect(MenuCollaborators& menus) {
  // The same object converts to five different interfaces; none of these pointers owns it.
  menus.progress = this;
  menus.shop = this;
  menus.banners = this;
  menus.modes = this;
  menus.analytics = this;
  // Copied by value, unlike the live answers below: a change of edition reaches the menus only
  // through another connect.
  menus.paidEdition = app_.isPaidEdition();
}

Records* AppMenus::records() { return app_.recordsJogo(); }

bool AppMenus::worldPackBought(int world) { return app_.controladorLoja().worldPackBought(world); }

void AppMenus::saveRecords() { app_.saveRecords(); }

AchievementsManager* AppMenus::achievements() { return &app_.achievements(); }

platform::ui::ViewController::Ptr AppMenus::shopScreen() { return app_.shopScreen(); }

void AppMenus::scheduleAnimationToItemWithId(const std::string& productId) {
  app_.controladorLoja().scheduleAnimationToItemWithId(productId);
}

// Returns true as soon as the purchase has been requested, which says nothing about its outcome.
// Success and failure both arrive as the same answered call, so the screen must look up ownership
// itself.
bool AppMenus::buyProduct(const std::string& productId, const std::string& source, std::function<void()> answered) {
  // The shop's one-shot listener: whichever way the purchase ends, the screen is told once.
  struct Answer final : ShopEventListener {
    // Must not be empty: calling an empty std::function throws.
    std::function<void()> answered;
    void handleOnShopTransactionCompleted(const std::string&) override { answered(); }
    void handleOnShopTransactionFailed(const std::string&) override { answered(); }
  };
  auto listener = std::make_shared<Answer>();
  listener->answered = std::move(answered);
  // The listener is set before the purchase starts, so even one that ends at once finds somebody
  // to tell.
  app_.controladorLoja().setEventListener(listener);
  app_.controladorLoja().buyProduct(productId, source);
  return true;
}

std::vector<int> AppMenus::ownedBikes() { return app_.controladorLoja().ownedBikes(); }

GiftCardStorage* AppMenus::giftCards() { return app_.giftCardStorage(); }

std::string AppMenus::adMobId() { return app_.managers().multiplayerConfiguration->adMobId(); }

bool AppMenus::shouldUseMultiplayer() { return app_.managers().multiplayerConfiguration->shouldUseMultiplayer(); }

// Passed on as the raw property-list value, so the reader has to handle a missing entry or another
// type.
platform::PlistValue AppMenus::refreshRate() { return app_.managers().remoteConfig->value("gadBannersRefreshRate"); }

bool AppMenus::noAdsBought() { return app_.controladorLoja().comprouNoAds(); }

// Builds a new hub at each call. Returns null when the application's services are not GameServices
// or have no tournament configurations, and callers must be ready for that.
platform::ui::ViewController::Ptr AppMenus::createFestHub() {
  auto* game = dynamic_cast<GameServices*>(&app_.appServices());
  FestConfigurations* configs = game ? game->festConfigurations() : nullptr;
  if (!configs) return nullptr;
  // Done before the hub is built and repeated for each new one, so the registration has to
  // tolerate running more than once.
  registerFestHubScreens();
  FestFacebookAssociation::Collaborators fb;
  fb.facebook = &OrbFacebookManager::getInstance();
  fb.migrationHelper = &GuestToFacebookHelper::sharedGuestToFacebookHelper();
  // The login association and the hub receive the same configurations object, so both see the same
  // tournament state. It is not owned here and must outlive the hub.
  fb.config = configs;
  FestHubServices s;
  s.configs = configs;
  s.facebook = std::make_shared<FestFacebookAssociation>(fb);
  s.rewardedVideo = &AdsControllerRewardedVideo::instance();
  // The sound controller is looked up when the sound plays, so the hub keeps no reference to it.
  s.buttonSound = [] { SimpleAudioController::getInstance().effectButtonPressed(); };
  s.buySound = [] { SimpleAudioController::getInstance().effectBuy(); };
  s.shop = &app_.controladorLoja();
  s.screens = app_.festHubContext().screens;
  // Gives the hub its way to race; the runner refers back to the application and therefore must
  // not outlive it.
  s.race = std::make_shared<AppFestRaceRunner>(app_);
  s.composers = &platform::Composers::shared();
  s.supportEmail = platform::ServiceSettings::shared().value("support_email");
  s.deviceModel = platform::DeviceFacts::hardwareModel();
  s.systemVersion = platform::DeviceFacts::systemVersion();
  auto hub = std::make_shared<FestMainViewController>(std::move(s));
  // Set after construction because the menus are not part of the services. The hub gets the
  // address of the application's own collaborators, not a copy.
  hub->setMenus(&app_.menus());
  return hub;
}

bool AppMenus::festUpdateRequired() { return FestUpdateManager::updateRequired(*app_.managers().remoteConfig); }

// Uses the same factory as the reminders, so the menus and the notifications judge the
// tournament's availability by the same rules.
std::shared_ptr<TournamentsAvailability> AppMenus::createBikeFestAvailability() {
  return TitleScreenStart::createBikeFestAvailability(app_);
}

std::string AppMenus::overrideFestText() { return app_.managers().remoteConfig->overrideFestText(); }

bool AppMenus::showFestTimeLeft() { return app_.managers().remoteConfig->showFestTimeLeft(); }

int AppMenus::abTestGroup(const std::string& test) {
  return app_.managers().abTests->getTestForTestKey(test);
}

}  // namespace velkor
