/*
 * Drives two shop cards: one for a bike sold for money, which changes between plain price,
 * discount, gift-card button and equip switch, and one for the standard bike, which has only a
 * switch. Both send what the player does to the shop they were given. The premium card does not
 * store ownership but asks the shop each time. The methods that show prices load the view first,
 * because the shop may call them before the card has been on screen.
 */
#include "shop/BikeCardViewController.hpp"

#include "config/ABTestManagerVelkor.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/FRPromoDiscountStampViewController.hpp"
#include "shop/GiftCard.hpp"
#include "shop/ShopCardStyle.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using shopstyle::hide;

// Title and description are string-table keys here; viewDidLoad translates them, so they must be
// set before the view loads.
std::shared_ptr<BikeCardViewController> BikeCardViewController::initWithTitle(
    std::string title, std::string description, std::shared_ptr<platform::ui::Image> bikeImage, std::string productId,
    ShopViewController* delegate, std::function<bool()> showCondition) {
  auto card = std::make_shared<BikeCardViewController>();
  card->title = std::move(title);
  card->descriptionString = std::move(description);
  card->bikeImage = std::move(bikeImage);
  card->productId = std::move(productId);
  card->setShop(delegate);
  card->showCondition = std::move(showCondition);
  return card;
}

// The strings must match the outlet and action names of the card's interface description. The
// actions capture a bare this, so they may run only while the card lives.
void BikeCardViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblDescription", lblDescription);
  b.outlet("imgViewBike", imgViewBike);
  b.outlet("lblPrice", lblPrice);
  b.outlet("lblOriginalPrice", lblOriginalPrice);
  b.outlet("lblDiscountedPrice", lblDiscountedPrice);
  b.outlet("viewPrice", viewPrice);
  b.outlet("viewPriceWithDiscount", viewPriceWithDiscount);
  b.outlet("viewAllPrices", viewAllPrices);
  b.outlet("btnBuy", btnBuy);
  b.outlet("bikeSwitch", bikeSwitch);
  b.action("pressedUnlock", [this](platform::ui::View&) { pressedUnlock(); });
  b.action("toggleSwitch", [this](platform::ui::View&) { toggleSwitch(); });
}

void BikeCardViewController::viewDidLoad() {
  ShopCard::viewDidLoad();
  shopstyle::font(lblTitle, 24);
  shopstyle::font(lblDescription, 12);
  shopstyle::font(lblDiscountedPrice, 20);
  shopstyle::font(lblOriginalPrice, 13);
  shopstyle::font(lblPrice, 20);
  if (lblTitle) lblTitle->setText(platform::localized(title));
  if (lblDescription) lblDescription->setText(platform::localized(descriptionString));
  if (imgViewBike) imgViewBike->setImage(bikeImage);
  // The discounted price starts hidden; setDiscountWithNewPrice shows it.
  hide(viewPriceWithDiscount, true);
}

// Without a shop the bike counts as not owned.
bool BikeCardViewController::owned() const { return shop_ && shop_->hasBoughtProductWithId(productId); }

// Goes back to the look of a bike for sale, then swaps price and buy button for the switch if the
// bike is owned. The reset also hides the discounted price, so a running promotion has to be set
// again after this call.
void BikeCardViewController::updateUnlocked(bool, bool equipped, const std::optional<std::string>& price) {
  loadViewIfNeeded();
  hide(btnBuy, false);
  hide(lblPrice, false);
  hide(viewPrice, false);
  hide(bikeSwitch, true);
  hide(viewPriceWithDiscount, true);
  if (owned()) {
    hide(btnBuy, true);
    hide(lblPrice, true);
    hide(viewPrice, true);
    hide(viewPriceWithDiscount, true);
    hide(bikeSwitch, false);
    if (bikeSwitch) bikeSwitch->setOn(equipped, true);
    return;
  }
  if (lblPrice) lblPrice->setText(price.value_or("Buy it"));
}

void BikeCardViewController::setDiscountWithNewPrice(const std::string& newPrice, const std::string& oldPrice,
                                                     const std::string& discountStampText) {
  if (owned()) return;
  loadViewIfNeeded();
  // The stamp is made once and kept: a second call changes only its text and the prices, so stamps
  // do not pile up on the card.
  if (!promoStamp) {
    promoStamp = std::make_shared<FRPromoDiscountStampViewController>();
    promoStamp->addToView(view());
    FRPromoDiscountStampViewController::keepTitleReadable(lblTitle.get(), true);
  }
  promoStamp->setDiscountText(discountStampText);
  hide(viewPrice, true);
  hide(viewPriceWithDiscount, false);
  if (lblOriginalPrice) lblOriginalPrice->setText(oldPrice);
  if (lblDiscountedPrice) lblDiscountedPrice->setText(newPrice);
}

// Removes the stamp and gives the title its room back. The price rows are not switched here;
// updateUnlocked does that.
void BikeCardViewController::clearDiscount() {
  if (!promoStamp) return;
  promoStamp->view()->removeFromSuperview();
  promoStamp.reset();
  FRPromoDiscountStampViewController::keepTitleReadable(lblTitle.get(), false);
}

void BikeCardViewController::updateItemWithGiftCard(std::shared_ptr<GiftCard> card, const std::string& regularPrice,
                                                    const std::string& discountedPrice, const std::string&) {
  // The previous button and card are dropped first, whatever was passed. A null card is therefore
  // the way to remove the button, and a repeated call replaces it instead of adding a second one.
  loadViewIfNeeded();
  hide(viewAllPrices, false);
  if (viewButtonGiftCard) viewButtonGiftCard->removeFromSuperview();
  viewButtonGiftCard.reset();
  giftCard.reset();
  if (!card || owned()) return;
  giftCard = std::move(card);
  // The press goes through pressedUnlock, so both buy buttons share one path and getProductIdToBuy
  // picks the product.
  viewButtonGiftCard = BuyWithGiftCardButtonView::initWithGiftCard(giftCard, regularPrice, discountedPrice,
                                                                   [this] { pressedUnlock(); });
  // The ordinary prices are hidden only after this test, so they stay visible when the button
  // could not be made.
  if (!viewButtonGiftCard) return;
  hide(viewAllPrices, true);
  if (btnBuy) {
    // placeOn reckons in the card view's coordinates, so the buy button's bounds are converted
    // first. The title's left edge serves as the side margin, or 0 without a title.
    viewButtonGiftCard->placeOn(btnBuy->convertRectToView(btnBuy->bounds(), &view()), view(),
                                lblTitle ? lblTitle->frame().origin.x : 0);
  }
  view().addSubview(viewButtonGiftCard);
}

std::string BikeCardViewController::getProductIdToBuy() const {
  // Tested again at the time of buying, since the card can expire or be used while its button is
  // showing. The regular product is also bought when the gift card has none for this bike.
  if (giftCard && !giftCard->isExpired() && !giftCard->isUsed()) {
    if (auto id = giftCard->getGiftCardProductIdForProductId(productId)) return *id;
  }
  return productId;
}

void BikeCardViewController::pressedUnlock() {
  if (!shop_) return;
  if (!owned()) {
    shop_->buyItem(getProductIdToBuy());
    return;
  }
  // The switch is flipped first because toggleSwitch reads its state: off becomes on, and the shop
  // is asked to equip the bike.
  if (bikeSwitch) bikeSwitch->setOn(!bikeSwitch->isOn(), true);
  toggleSwitch();
}

void BikeCardViewController::toggleSwitch() {
  if (shop_ && bikeSwitch) shop_->equipBike(bikeSwitch->isOn(), productId);
}

std::shared_ptr<ClassicBikeCardViewController> ClassicBikeCardViewController::initWithShopViewController(
    ShopViewController* shop) {
  auto card = std::make_shared<ClassicBikeCardViewController>();
  card->setShop(shop);
  return card;
}

void ClassicBikeCardViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("bikeSwitch", bikeSwitch);
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblDescription", lblDescription);
  // One action serves two senders. A Button has not moved the switch yet; any other sender is
  // taken to be the switch, already in its new state.
  b.action("toggleClassicBike:", [this](platform::ui::View& sender) {
    toggleClassicBike(dynamic_cast<platform::ui::Button*>(&sender) != nullptr);
  });
}

void ClassicBikeCardViewController::viewDidLoad() {
  ShopCard::viewDidLoad();
  shopstyle::font(lblTitle, 24);
  shopstyle::font(lblDescription, 12);
  if (lblTitle) lblTitle->setText(platform::localized("Standard Bike"));
  if (lblDescription) {
    lblDescription->setText(platform::localized("An all-around classic\nEquipped when no other bike is selected."));
  }
}

bool ClassicBikeCardViewController::shouldShowCard() {
  // An abGroup that is set wins, and the application's A/B tests are then not asked.
  const int group = abGroup ? abGroup()
                            : ABTestManagerVelkor::sharedABTestManager().getTestForTestKey("kABTest_classic_bike_shop");
  return group >= 2;
}

// The shop gets the state after the change: a button press while the switch is off turns it on and
// passes true.
void ClassicBikeCardViewController::toggleClassicBike(bool fromButton) {
  loadViewIfNeeded();
  if (!bikeSwitch) return;
  if (fromButton) bikeSwitch->setOn(!bikeSwitch->isOn(), true);
  if (shop_) shop_->toggleClassicBikeSwitch(bikeSwitch->isOn());
}

}  // namespace velkor
