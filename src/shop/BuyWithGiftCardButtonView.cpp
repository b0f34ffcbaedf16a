/*
 * Builds the gift-card buy button from its interface file, fills in picture and prices, and places
 * it on a shop card. The values are stored before setup reads them; the card showing the button
 * then calls placeOn. A press only runs the stored callback, which does the buying.
 */
#include "shop/BuyWithGiftCardButtonView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/InterfaceLoader.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/GiftCard.hpp"

namespace velkor {

using platform::ui::AffineTransform;

std::shared_ptr<BuyWithGiftCardButtonView> BuyWithGiftCardButtonView::initWithGiftCard(
    std::shared_ptr<GiftCard> card, std::string regular, std::string discounted, std::function<void()> buy) {
  // The shop's classes are registered before the load so that the loader can make them by name. A
  // root of another type gives nullptr, which callers must test.
  registerShopInterfaceClasses();
  auto view = std::dynamic_pointer_cast<BuyWithGiftCardButtonView>(
      platform::ui::InterfaceLoader::loadSelfOwned("BuyWithGiftCardButtonView"));
  if (!view) return nullptr;
  view->giftCard = std::move(card);
  view->regularPrice = std::move(regular);
  view->discountedPrice = std::move(discounted);
  view->buyGiftCard = std::move(buy);
  view->setup();
  return view;
}

void BuyWithGiftCardButtonView::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("imgViewGiftCard", imgViewGiftCard);
  b.outlet("lblGiftCardPrice", lblGiftCardPrice);
  b.outlet("lblOldRegularPrice", lblOldRegularPrice);
  b.outlet("imgViewRedLine", imgViewRedLine);
  b.outlet("viewAlignment", viewAlignment);
  b.outlet("btnBuy", btnBuy);
  b.action("buyGiftCardPrice:", [this](platform::ui::View&) { buyGiftCardPrice(); });
}

void BuyWithGiftCardButtonView::setup() {
  setHidden(true);
  if (!giftCard) return;
  setHidden(false);
  if (imgViewGiftCard) imgViewGiftCard->setImage(giftCard->getImageThumbnail());
  if (lblGiftCardPrice) lblGiftCardPrice->setText(discountedPrice.empty() ? "Buy  +" : discountedPrice + " +");
  if (lblOldRegularPrice) lblOldRegularPrice->setText("");
  if (imgViewRedLine) imgViewRedLine->setHidden(true);
  if (viewAlignment && btnBuy) viewAlignment->setCenter(btnBuy->center());
  // Old price and red line were blanked above, so leaving here shows the gift price alone.
  if (regularPrice.empty() || !lblOldRegularPrice || !imgViewRedLine || !lblGiftCardPrice) return;
  imgViewRedLine->setHidden(false);
  lblOldRegularPrice->setText(regularPrice);
  // Both slide by a quarter of the width the gift price leaves free in its label.
  const double labelWidth = lblGiftCardPrice->bounds().width();
  // The cap at the label's width keeps the shift from going negative. A label of 100 with text of
  // 60 gives (100 - 60) / 4 = 10; text of 120 gives 0. The shift is added to the present centre,
  // so setup may run only once per button.
  const double textWidth = std::min(labelWidth, lblGiftCardPrice->sizeThatFits({1e6, 1e6}).width);
  const double shift = (labelWidth - textWidth) / 4;
  for (const auto& v : {std::static_pointer_cast<platform::ui::View>(lblOldRegularPrice),
                        std::static_pointer_cast<platform::ui::View>(imgViewRedLine)}) {
    auto c = v->center();
    v->setCenter({c.x + shift, c.y});
  }
  imgViewRedLine->setTransform(AffineTransform::rotation(-M_PI / 16));
}

void BuyWithGiftCardButtonView::buyGiftCardPrice() {
  if (buyGiftCard) buyGiftCard();
}

void BuyWithGiftCardButtonView::placeOn(const platform::ui::Rect& anchor, const platform::ui::View& card, double inset) {
  platform::ui::Rect f = frame();
  f.origin.x = anchor.midX() - f.size.width / 2;
  f.origin.y = anchor.maxY() - f.size.height;
  const double width = card.bounds().width();
  // With a card 300 wide, a button of 120 and an inset of 10, x is held between 10 and 170. A
  // button too wide for both margins keeps the left one, because the outer max decides.
  f.origin.x = std::max(inset, std::min(f.origin.x, width - inset - f.size.width));
  setFrame(f);
}

}  // namespace velkor
