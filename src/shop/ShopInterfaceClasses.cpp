#include "shop/ShopInterfaceClasses.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/FRPromoDiscountStampViewController.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/GiftCardBadgeView.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "shop/GiftCardListViewController.hpp"
#include "shop/OfferBikePopUpViewController.hpp"
#include "shop/OfferBikeViewController.hpp"

namespace velkor {

namespace {
template <class T>
void owner(const char* name) {
  platform::ui::InterfaceLoader::registerOwnerClass(name, [] { return std::make_shared<T>(); });
}
template <class T>
void viewClass(const char* name) {
  platform::ui::InterfaceLoader::registerViewClass(name, [] { return platform::ui::View::make<T>(); });
}
}  // namespace

void registerShopInterfaceClasses() {
  static const bool registered = [] {
    viewClass<GiftCardBadgeView>("GiftCardBadgeView");
    viewClass<BuyWithGiftCardButtonView>("BuyWithGiftCardButtonView");
    owner<FRPromoSpecialOfferStampViewController>("FRPromoSpecialOfferStampViewController");
    owner<FRPromoDiscountStampViewController>("FRPromoDiscountStampViewController");
    owner<GiftCardEarnViewController>("GiftCardEarnViewController");
    owner<GiftCardListViewController>("GiftCardListViewController");
    owner<OfferBikeViewController>("OfferBikeViewController");
    owner<OfferBikePopUpViewController>("OfferBikePopUpViewController");
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
