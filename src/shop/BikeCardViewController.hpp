// The card of a premium bike sold for money (Kids Mode, Super, Ultra): title, description, picture,
// price with an optional promotion discount, an optional gift-card button, the buy button while the
// bike is not owned and the equip switch once it is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"
#include "shop/ShopCard.hpp"
#include "shop/ShopDefaultCardProtocol.hpp"

namespace velkor {

class BuyWithGiftCardButtonView;
class FRPromoDiscountStampViewController;
class GiftCard;

class BikeCardViewController : public ShopCard, public ShopDefaultCardProtocol {
 public:
  BikeCardViewController() : ShopCard("BikeCardViewController") {}
  static std::shared_ptr<BikeCardViewController> initWithTitle(std::string title, std::string description,
                                                               std::shared_ptr<platform::ui::Image> bikeImage,
                                                               std::string productId, ShopViewController* delegate,
                                                               std::function<bool()> showCondition);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string cardName() const override { return title; }
  bool shouldShowCard() override { return !showCondition || showCondition(); }

  /// The first argument is not read: ownership always comes from the shop.
  void updateUnlocked(bool unlocked, bool equipped, const std::optional<std::string>& price);
  void setDiscountWithNewPrice(const std::string& newPrice, const std::string& oldPrice,
                               const std::string& discountStampText) override;
  void clearDiscount() override;
  /// The gift-card button; the product id passed is not read (the card sells its own).
  void updateItemWithGiftCard(std::shared_ptr<GiftCard> card, const std::string& regularPrice,
                              const std::string& discountedPrice, const std::string& productId);
  void pressedUnlock();
  void toggleSwitch();
  /// The product a purchase from this card buys: the gift-card product while a usable card is held.
  std::string getProductIdToBuy() const;

  std::string title, descriptionString, productId;
  std::shared_ptr<platform::ui::Image> bikeImage;
  std::function<bool()> showCondition;
  std::shared_ptr<GiftCard> giftCard;
  std::shared_ptr<BuyWithGiftCardButtonView> viewButtonGiftCard;
  std::shared_ptr<FRPromoDiscountStampViewController> promoStamp;

  std::shared_ptr<platform::ui::Label> lblTitle, lblDescription, lblPrice, lblOriginalPrice, lblDiscountedPrice;
  std::shared_ptr<platform::ui::ImageView> imgViewBike;
  std::shared_ptr<platform::ui::View> viewPrice, viewPriceWithDiscount, viewAllPrices;
  std::shared_ptr<platform::ui::Button> btnBuy;
  std::shared_ptr<platform::ui::Switch> bikeSwitch;

 private:
  bool owned() const;
};

/// The standard bike's card: its switch is on exactly while no other bike is in use. Shown to the
/// groups 2 and above of "kABTest_classic_bike_shop".
class ClassicBikeCardViewController : public ShopCard {
 public:
  ClassicBikeCardViewController() : ShopCard("ClassicBikeCardViewController") {}
  static std::shared_ptr<ClassicBikeCardViewController> initWithShopViewController(ShopViewController* shop);
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string cardName() const override { return "Standard Bike"; }
  bool shouldShowCard() override;
  /// From the card's button the switch is flipped first.
  void toggleClassicBike(bool fromButton);
  /// The A/B group; none: the application's A/B tests.
  std::function<int()> abGroup;

  std::shared_ptr<platform::ui::Switch> bikeSwitch;
  std::shared_ptr<platform::ui::Label> lblTitle, lblDescription;
};

}  // namespace velkor
