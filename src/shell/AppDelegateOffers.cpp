// The application's offers: what the promotion campaigns, the holiday windows, the gift cards, the
// failed-level offers and the egg hunt's Easter window read, handed in at start-up.
#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "config/RemoteConfig.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppManagers.hpp"
#include "shell/RemoteOfferSettings.hpp"
#include "common/LocalNotification.hpp"
#include "common/Utils.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/OfferBikeManager.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

namespace {
// These numbers share the numbering that BikeCatalogue::bikeTypeBasedOnId returns, as both are
// passed to the shop's isOwned.
constexpr int kHalloweenBike = 17;
constexpr int kThanksgivingBike = 18;
constexpr int kXmasBike = 19;
constexpr int kEasterBike = 20;
}  // namespace

// Needs the shop and deviceClock_ to exist already. The callbacks below keep raw pointers to the
// shop and to offerSettings_, and the managers receive addresses of members, so all of these must
// stay alive until unwireOffers has run.
void AppDelegate::wireOffers() {
  offerSettings_ = std::make_unique<RemoteOfferSettings>();

  // The application owns this object; setShared only receives its address, which unwireOffers
  // withdraws.
  localNotifications_ = std::make_unique<LocalNotification>(platform::LocalNotificationScheduler::shared(), *deviceClock_);
  LocalNotification::setShared(localNotifications_.get());

  ShopViewController* shop = controladorLoja_.get();
  const bool paid = paidEdition_;
  FRPromoManager::getInstance().setCollaborators(
      {{&clock_,
        [shop, paid](const std::string& productId) {
          // The type is tested before the shop is asked, so a product that is not a bike, or is
          // unknown to the catalogue, counts as not owned.
          const int type = BikeCatalogue::bikeTypeBasedOnId(productId, paid);
          return type != BikeCatalogue::kNoBikeType && shop->isOwned(type);
        }},
       paid,
       &notifications_});

  RemoteOfferSettings* settings = offerSettings_.get();
  // The enciphered date texts become dates through the remote settings' decrypter; a text it cannot
  // read is an absent date.
  SpecialBikeAvailabilityManager::setDefaultSettings(
      {[settings](const std::string& name) { return settings->setting(name); },
       [](const std::string& text) -> std::optional<double> {
         if (const auto date = DateForSpecialHolidaysDecrypter::decryptDate(text)) return date->seconds;
         return std::nullopt;
       },
       &clock_});
  // The four windows ask the shop each time they are questioned, so a bike bought during the
  // session is noticed without wiring again.
  HalloweenBikeAvailabilityManager::getInstance().setBoughtBike([shop] { return shop->isOwned(kHalloweenBike); });
  ThanksgivingBikeAvailabilityManager::getInstance().setBoughtBike([shop] { return shop->isOwned(kThanksgivingBike); });
  XmasBikeAvailabilityManager::getInstance().setBoughtBike([shop] { return shop->isOwned(kXmasBike); });
  EasterBikeAvailabilityManager::getInstance().setBoughtBike([shop] { return shop->isOwned(kEasterBike); });
  EasterEggsManager::getInstance().setEasterBikeAvailability(
      [] { return EasterBikeAvailabilityManager::getInstance().isBikeAvailableToShow(); });
}

// Undoes wireOffers, and must run while the shop, the clock and the settings still exist. The
// managers reached through getInstance would otherwise keep callbacks into this application.
void AppDelegate::unwireOffers() {
  // offerBikes_ is tested first because it is made on demand and may never have been. The address
  // comparison leaves alone an instance that someone else has installed in the meantime.
  if (offerBikes_ && &OfferBikeManager::getInstance() == offerBikes_.get()) OfferBikeManager::setInstance(nullptr);
  if (&LocalNotification::shared() == localNotifications_.get()) LocalNotification::setShared(nullptr);
  SpecialBikeAvailabilityManager::setDefaultSettings({});
  for (SpecialBikeAvailabilityManager* window :
       std::initializer_list<SpecialBikeAvailabilityManager*>{&HalloweenBikeAvailabilityManager::getInstance(),
                                                             &ThanksgivingBikeAvailabilityManager::getInstance(),
                                                             &XmasBikeAvailabilityManager::getInstance(),
                                                             &EasterBikeAvailabilityManager::getInstance()}) {
    // An empty callback releases the captured shop pointer in each of the four holiday windows.
    window->setBoughtBike({});
  }
  // The campaigns read this application's clock: they go with it (silently, as a new delivery).
  FRPromoManager::getInstance().setValues(platform::PlistValue(), FRPromoManager::kRemoteKey);
  // Comes after the emptying above, so the campaigns still have their collaborators while their
  // values are replaced.
  FRPromoManager::getInstance().setCollaborators({});
}

// Made on first request and kept. wireOffers must have run by then: the settings pointer is
// captured here once, and a null one would be dereferenced when the settings are read.
OfferBikeManager& AppDelegate::offerBikeManager() {
  if (!offerBikes_) {
    ShopViewController* shop = controladorLoja_.get();
    const bool paid = paidEdition_;
    RemoteOfferSettings* settings = offerSettings_.get();
    offerBikes_ = std::make_unique<OfferBikeManager>(
        defaults(), paid,
        [shop, paid](const std::string& suffix) {
          // The caller passes only the end of a product id; the prefix of the running edition is
          // put in front before the catalogue is searched. As with the campaigns, no matching bike
          // means not owned.
          const int type =
              BikeCatalogue::bikeTypeBasedOnId(std::string(BikeCatalogue::editionPrefix(paid)) + suffix, paid);
          return type != BikeCatalogue::kNoBikeType && shop->isOwned(type);
        },
        OfferBikeManager::Settings{});
    // The source is attached before the manager is published, so nobody reaching it through
    // getInstance finds it without one.
    offerBikes_->setSettingsSource([settings] { return settings->offerBikeSettings(); });
    OfferBikeManager::setInstance(offerBikes_.get());
  }
  return *offerBikes_;
}

// The barrier is asked on every call, so null can be returned even after a storage has been made.
// Callers must check the result each time.
GiftCardStorage* AppDelegate::giftCardStorage() {
  if (!barriers_.hasGiftCardStorage()) return nullptr;
  if (!giftCards_) {
    GiftCardStorage::Collaborators c;
    // The edition and the dollar test are read once, when the storage is made, and keep those
    // values for its lifetime; the group and the settings below are callbacks, read on demand.
    c.environment = GiftCardEnvironment{&clock_, paidEdition_, Utils::userCurrencyIsDollar()};
    c.abGroup = [this] { return services_.abTestGroup("kABTest_gift_cards"); };
    // With no recorded install time the current time stands in, as though the application had just
    // been installed.
    c.timeInstalledApp = timeInstalledApp().value_or(currentTime());
    RemoteOfferSettings* settings = offerSettings_.get();
    c.settings = [settings] { return settings->giftCardSettings(); };
    c.defaults = &defaults();
    c.udid = &secureUDID();
    giftCards_ = std::make_unique<GiftCardStorage>(std::move(c));
  }
  return giftCards_.get();
}

}  // namespace velkor
