// The bike offers between races: the level counter's offer points, the rotation of the premium
// bikes, the offers held back while a race runs or a rating is due, and the alert or custom popup
// that shows them over the race screen.
#include <array>
#include <utility>

#include "config/ABTestManagerVelkor.hpp"
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/ui/Application.hpp"
#include "progress/BikeCatalogue.hpp"
#include "common/DVXAlertView.hpp"
#include "shop/OfferBikePopUpViewController.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

// Marks an empty waiting slot; it is neither a product id nor an offer.
constexpr const char* kNoOffer = "nada";
// This and any_product stand for kinds of offer, not products, and have to be resolved before
// offerProduct, whose text table does not know them.
constexpr const char* kMultiplayerOffer = "multiplayer_offer";
constexpr const char* kAnyProduct = "any_product";

struct OfferText {
  const char* suffix;
  const char* title;
  const char* message;
};

constexpr std::array<OfferText, 4> kOfferTexts{{
    {"superBike", "Unlock Super Bike!", "Do you want to go faster and have more power?\n Unlock the Super Bike!"},
    {"ultraBike", "Unlock Ultra Bike!",
     "Do you want to go faster, do crazy stunts and have ghost power all in one bike?\n Unlock the Ultra Bike!"},
    {"kidsMode", "Unlock Kids Mode!", "Jump higher and never explode!\n Unlock the Kids Mode!"},
    {"ghostBike", "Unlock Ghost Rider!", "Try some crazy stunts and never explode again.\n Unlock the Ghost Rider!"},
}};

// Matches the whole id, edition prefix included, so an id from the other edition finds nothing if
// the prefixes differ. Null means the product has no offer text; otherwise the pointer leads into
// the constant table and stays valid.
const OfferText* offerTextFor(const std::string& productId, bool paid) {
  for (const OfferText& t : kOfferTexts) {
    if (productId == ShopCatalogue::prefix(paid) + t.suffix) return &t;
  }
  return nullptr;
}

}  // namespace

// The hook, when set, decides alone, even if it returns null; the top view controller is only used
// without it.
platform::ui::ViewController* ShopViewController::raceScreen() const {
  return offerHooks_.raceScreen ? offerHooks_.raceScreen() : platform::ui::Application::shared().keyWindow().topViewController();
}

void ShopViewController::gameOverFase(int, int) {
  ++gameOvers_;
  const int m = levelsPlayed_;
  levelsPlayed_ = m + 1;
  // A failed level never lands the counter on an offer point of its own.
  static const int kPoints[] = {13, 25, 35, 45, 65, 90};
  // Starting at 100 leaves level 100 itself alone, although 100 % 40 is 20, because getOfferToShow
  // offers nothing there. With m = 139 the next count is 140, and 140 % 40 is 20, so the counter
  // stays at 139.
  bool stepBack = m >= 100 && (m + 1) % 40 == 20;
  for (int p : kPoints) stepBack = stepBack || m + 1 == p;
  if (stepBack) levelsPlayed_ = m;
}

void ShopViewController::clearedFase(int, int, bool canShowOffer) {
  gameOvers_ = 0;
  ++levelsPlayed_;
  // An offer that may not be shown now is put off, not lost: 12 becomes 13, finds the offer and
  // goes back to 12, so the next cleared level reaches 13 again.
  if (!canShowOffer && hasOfferToShow()) --levelsPlayed_;
}

// Reads the offer for the current count without changing anything. An empty string means none,
// also when the bike for that point is already owned; no other bike takes its place.
std::string ShopViewController::getOfferToShow() const {
  if (paidEdition()) return {};
  const std::string prefix = ShopCatalogue::prefix(false);
  const int n = levelsPlayed_;
  switch (n) {
    case 13: return comprouSuperNivlo() ? "" : prefix + "superBike";
    case 25: return comprouUltraBike() ? "" : prefix + "ultraBike";
    case 35: return kMultiplayerOffer;
    case 45: return comprouMagicNivlo() ? "" : prefix + "ghostBike";
    case 65: return comprouKidsMode() ? "" : prefix + "kidsMode";
    case 90: return kAnyProduct;
    default: break;
  }
  // Past 100 the two kinds alternate every 20 levels: any product at 120, 160 and 200, multiplayer
  // at 140, 180 and 220.
  if (n > 100 && n % 40 == 0) return kAnyProduct;
  if (n > 100 && n % 40 == 20) return kMultiplayerOffer;
  return {};
}

// A held-back offer goes first, and if it is served the offer of the current level is not tried.
// True means an offer was passed on for showing; offerProduct may still decline when popups are
// switched off.
bool ShopViewController::showClearedLevelOffers() {
  bool shown = showPendingOffer();
  const std::string offer = getOfferToShow();
  if (offer.empty() || shown) return shown;
  if (!isDoingAnimation_ && !isPlaying()) {
    if (offer == kAnyProduct) {
      if (offerSomeProduct()) return true;
      shown = false;
    } else if (offer == kMultiplayerOffer) {
      showMultiplayerOffer();
      return true;
    } else {
      offerProduct(offer);
      return true;
    }
  }
  // Not served now: the next finished level reaches the same point again.
  --levelsPlayed_;
  return shown;
}

bool ShopViewController::showPendingOffer() {
  if (!hasPendingOffer()) return false;
  // The slot is emptied before the attempt, because tryOfferProduct writes the offer back if it
  // has to wait again.
  const std::string offer = std::exchange(waitingToOffer_, kNoOffer);
  return tryOfferProduct(offer);
}

bool ShopViewController::tryOfferProduct(const std::string& offer) {
  const bool ratingDue = offerHooks_.shouldAskRating && offerHooks_.shouldAskRating();
  if (!isPlaying() && !ratingDue) {
    if (offer == kMultiplayerOffer) {
      showMultiplayerOffer();
    } else {
      offerProduct(offer);
    }
    return true;
  }
  // There is a single slot, so a later offer replaces one still waiting.
  waitingToOffer_ = offer;
  return false;
}

// Picks the next bike the player lacks, by the counter modulo 4: 1 Kids Mode, 2 Super, 3 Ultra, 0
// Ghost. From counter 0 with Kids Mode and Super owned, k runs 1, 2, 3 and Ultra is chosen; 3 is
// stored, so the next call starts at Ghost. The result is empty when the Ghost slot is reached and
// that bike is owned.
std::string ShopViewController::getSomeProductToOffer() {
  // One call moves on at most to the Ghost slot; it never wraps round to Kids Mode.
  int k = countDownOffers_ + 1;
  std::string suffix;
  if (k % 4 == 1) {
    if (comprouKidsMode()) ++k;
    else suffix = "kidsMode";
  }
  if (suffix.empty() && k % 4 == 2) {
    if (comprouSuperNivlo()) ++k;
    else suffix = "superBike";
  }
  if (suffix.empty() && k % 4 == 3) {
    if (comprouUltraBike()) ++k;
    else suffix = "ultraBike";
  }
  if (suffix.empty() && k % 4 == 0) {
    if (comprouMagicNivlo()) ++k;
    else suffix = "ghostBike";
  }
  countDownOffers_ = k;
  return suffix.empty() ? "" : ShopCatalogue::prefix(paidEdition()) + suffix;
}

// The end of the countdown started after a grant. Clearing the flag lets the next grant start
// another, and going through tryOfferProduct keeps the offer waiting if a race is running or a
// rating is due.
bool ShopViewController::tryOfferSomeProduct() {
  countingDownToOffer_ = false;
  const std::string product = getSomeProductToOffer();
  if (product.empty()) {
    ++countDownOffers_;
    return false;
  }
  return tryOfferProduct(product);
}

// Shows at once without the waiting slot, so the caller must have checked that no race is running,
// as showClearedLevelOffers does.
bool ShopViewController::offerSomeProduct() {
  countingDownToOffer_ = false;
  const std::string product = getSomeProductToOffer();
  if (product.empty()) {
    ++countDownOffers_;
    return false;
  }
  offerProduct(product);
  return true;
}

void ShopViewController::offerProduct(const std::string& productId) {
  const bool popUps = offerHooks_.shouldShowPopUps ? offerHooks_.shouldShowPopUps()
                                                   : MultiplayerConfiguration::sharedMultiplayerConfiguration().shouldShowPopUps();
  if (!popUps) return;
  const char* test = "kABTest_custom_unlock_bike_pop_up";
  const int group = offerHooks_.abTestGroup ? offerHooks_.abTestGroup(test)
                                            : ABTestManagerVelkor::sharedABTestManager().getTestForTestKey(test);
  // Groups 0 and 1 get the plain alert; any other group gets the custom popup.
  if (group != 0 && group != 1) {
    offerProductCustomPopUp(productId);
    return;
  }
  const OfferText* text = offerTextFor(productId, paidEdition());
  if (!text) return;
  if (analytics_) analytics_->unlockBikeOfferPresented(productId);
  // The product id is copied into the handler, because the player answers after this function has
  // returned.
  presentProductOfferWithTitle(text->title, text->message, [this, productId](bool accepted) {
    if (accepted) {
      if (analytics_) analytics_->unlockBikeOfferConfirmed(productId);
      buyItem(productId);
    } else if (analytics_) {
      analytics_->unlockBikeOfferCanceled(productId);
    }
  });
}

void ShopViewController::presentProductOfferWithTitle(const std::string& title, const std::string& message,
                                                      std::function<void(bool accepted)> handler) {
  platform::ui::ViewController* over = raceScreen();
  // Without a screen to lay the alert over, the handler is never called.
  if (!over) return;
  // Both buttons share this order: the handler first, which may start the purchase, then the
  // event, then the race animation.
  auto answered = [this, handler](bool accepted, const char* event) {
    if (handler) handler(accepted);
    generalEvent(event);
    if (offerHooks_.startRaceAnimation) offerHooks_.startRaceAnimation();
  };
  DVXAlertView::presentAlertWithTitle(
      title, message,
      {DVXAction::actionWithTitle("Get it!", [answered] { answered(true, "Shop: Product offer - clicou <Get it!> "); })},
      DVXAction::actionWithTitle("No Thanks", [answered] { answered(false, "Shop: Product offer - clicou <No, thanks> "); }),
      *over);
}

void ShopViewController::offerProductCustomPopUp(const std::string& productId) {
  const OfferText* text = offerTextFor(productId, paidEdition());
  platform::ui::ViewController* over = raceScreen();
  if (!text || !over) return;
  auto backToRace = [this] {
    if (offerHooks_.raceScreenWillAppear) offerHooks_.raceScreenWillAppear();
  };
  // The popup buys through this shop (source "OfferBikePopup") and counts its steps in the shop's
  // unlock-offer analytics.
  auto popup = std::make_shared<OfferBikePopUpViewController>(
      text->title, text->message, BikeCatalogue::bikeImageNameBasedOnId(productId, paidEdition()), productId, "Get it!",
      analytics_, backToRace, backToRace, this);
  // Both styles are set before presenting, as the call itself takes only the popup and the
  // animation flag.
  over->setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  popup->setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  over->presentViewController(popup, false);
}

}  // namespace velkor
