// What a delivered or restored product grants, its events and its report to the cloud.
#include <algorithm>

#include "config/GameAnalytics.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "social/VelkorCloud.hpp"
#include "worldcup/HardWallet.hpp"

namespace velkor {

namespace {
constexpr double kOfferCountdownSeconds = 60.0;
}

std::vector<std::string> ShopViewController::productIDs() const { return ShopCatalogue::productIDs(paidEdition()); }

// Applies the catalogue's grant, then the side effects common to every delivery: recent bike,
// gems, gift cards, no-ads, saving and a new offer countdown. The result only tells whether the id
// is in this edition's product list; an id without a catalogue entry still gets the common steps.
bool ShopViewController::provideContent(const std::string& productId, Delivery delivery, SaveDone whenSaved) {
  using G = ShopProduct::Grant;
  const bool paid = paidEdition();
  int gems = 0;
  if (const ShopProduct* p = ShopCatalogue::productWithId(productId, paid)) {
    switch (p->grant) {
      case G::OwnAndUse:
        // Clearing comes first, since it would otherwise wipe the use flag set just below; this
        // leaves the new bike as the one in use.
        setAllUseItemToNo();
        setFlag(p->owned, true);
        setFlag(p->use, true);
        break;
      case G::Flag: setFlag(p->owned, true); break;
      case G::Retries: estoqueDeRetry_ += p->amount; break;
      case G::Stars: estrelasBonus_ += p->amount; break;
      // Only noted here; the gems are paid after the switch, in one place.
      case G::Gems: gems = ShopCatalogue::getGemsToGiveForShopProductIdentifier(productId, paid); break;
      case G::TrackVouchers:
        if (wiring_.c.addTrackVouchers) wiring_.c.addTrackVouchers(p->amount);
        break;
      case G::Touchdown:
        setComprouTouchdownBike(true);
        setAllUseItemToNo();
        // Type 72 has no use flag of its own, so it is ridden through useBikeInfo together with
        // this selected type.
        selectedBikeInfoType_ = 72;
        setRecentBike(72);
        setUseBikeInfo(true);
        break;
      case G::FourthJuly:
        setComprou4thJulyBike(true);
        setAllUseItemToNo();
        setUse4thJulyBike(true);
        break;
    }
    gasto_ += p->spent;
    // An empty unlock name means there is no unlock to report; the pointer itself must not be
    // null.
    if (*p->unlockName) bikeUnlocked(p->unlockName, p->unlockKind);
  }
  const int t = BikeCatalogue::bikeTypeBasedOnId(productId, paid);
  if (t != 0 && t != BikeCatalogue::kNoBikeType) setRecentBike(t);
  if (gems >= 1) {
    if (wiring_.c.addGems) {
      wiring_.c.addGems(static_cast<std::uint64_t>(gems));
    } else {
      // Without a wired addGems the shop credits a wallet built on its own file saver.
      HardWallet wallet(fileSaver(), platform::NotificationCenter::defaultCenter());
      wallet.increaseValue(static_cast<std::uint64_t>(gems));
    }
  }
  if (GiftCardStorage* cards = wiring_.c.giftCards ? wiring_.c.giftCards() : nullptr) {
    // A restore brings back an earlier gift purchase; the card in hand today stays unspent.
    if (const auto card = cards->getAvailableGiftCard(); card && delivery == Delivery::Purchase) {
      card->useWithProductId(productId);
    }
    // With no premium bike left to buy, the cards not yet used are of no more use.
    cards->updateGiftCardsAvailability(ownedBikes());
  }
  updateAchievementsActive();
  // Every granted product, whatever it is, switches the interstitials off.
  setComprouNoAds(true);
  if (wiring_.c.userPaid) wiring_.c.userPaid();
  // Saving waits until the grants above are made. A caller that passed whenSaved goes through
  // saveGrant, others through the plain record save.
  if (whenSaved) saveGrant(std::move(whenSaved));
  else if (wiring_.c.saveRecords) wiring_.c.saveRecords();
  refresh();
  armOfferCountdown();
  const std::vector<std::string> ids = productIDs();
  return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

void ShopViewController::armOfferCountdown() {
  // Several grants within the minute share one countdown; the offer functions clear the flag when
  // they run.
  if (countingDownToOffer_) return;
  countingDownToOffer_ = true;
  platform::RunLoop& loop = wiring_.c.timers ? *wiring_.c.timers : platform::RunLoop::main();
  // The callback holds a bare this, so the timer must not fire after the shop is gone.
  wiring_.offerTimer = loop.scheduleTimer(kOfferCountdownSeconds, false, [this](platform::Timer&) {
    tryOfferSomeProduct();
  });
}

void ShopViewController::justBoughtContent(const std::string& productId) {
  if (const ShopProduct* p = ShopCatalogue::productWithId(productId, paidEdition()); p && *p->purchaseEvent) {
    generalEvent(p->purchaseEvent);
  }
  GameAnalytics::sendEvent("Compra confirmada", {{"id", productId}});
}

void ShopViewController::justRestoredContent(const std::string& productId) {
  GameAnalytics::sendEvent("Compra restaurada", {{"id", productId}});
}

void ShopViewController::earnedBikeWithProductIdentifier(const std::string& productId) {
  const auto item = ShopCatalogue::earnedBikeItem(productId, paidEdition());
  if (!item || !wiring_.c.cloud) return;
  // Recorded before the sync, so that the sync can include it.
  wiring_.c.cloud->earnedItem(*item, "bikes");
  wiring_.c.cloud->sync();
}

}  // namespace velkor
