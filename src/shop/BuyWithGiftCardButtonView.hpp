// The buy button a shop card shows while a gift card can be used on its bike: the card's picture,
// the gift price ("$2.99 +", or "Buy  +" without one) and the regular price struck through by a
// tilted red line. Hidden without a card. Laid out in ui/BuyWithGiftCardButtonView.json.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "shop/MyClickableView.hpp"

namespace velkor {

class GiftCard;

// A clickable container, so the card row's drag recogniser finds its button inside a card.
class BuyWithGiftCardButtonView : public MyClickableView, public platform::ui::InterfaceOwner {
 public:
  /// The button of the interface file named after the class, given the four values and set up.
  static std::shared_ptr<BuyWithGiftCardButtonView> initWithGiftCard(std::shared_ptr<GiftCard> giftCard,
                                                                      std::string regularPrice,
                                                                      std::string discountedPrice,
                                                                      std::function<void()> buyGiftCard);

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void setup();
  void buyGiftCardPrice();
  /// Puts the button on `anchor` (a rect of `card`): centred on it with the bottom edges together,
  /// then moved sideways as little as keeps it `inset` inside the card's edges, over its border.
  void placeOn(const platform::ui::Rect& anchor, const platform::ui::View& card, double inset);

  std::shared_ptr<platform::ui::ImageView> imgViewGiftCard;
  std::shared_ptr<platform::ui::Label> lblGiftCardPrice;
  std::shared_ptr<platform::ui::Label> lblOldRegularPrice;
  std::shared_ptr<platform::ui::ImageView> imgViewRedLine;
  std::shared_ptr<platform::ui::View> viewAlignment;
  std::shared_ptr<platform::ui::Button> btnBuy;

  std::shared_ptr<GiftCard> giftCard;
  std::string regularPrice;
  std::string discountedPrice;
  std::function<void()> buyGiftCard;
};

}  // namespace velkor
