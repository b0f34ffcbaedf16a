/*
 * Tells the interface loader how to build the shop's views and file owners from the class names
 * written in interface files. One call to registerShopInterfaceClasses enters them all, and later
 * calls do nothing. Classes with a default constructor go through two small templates, while the
 * time-limited bike cards, which need an availability window, get factories of their own. Nothing
 * is built during registration; the loader keeps the factories for later.
 */
#include "shop/ShopInterfaceClasses.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "shop/BikeCardViewController.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/FRPromoDiscountStampViewController.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/GiftCardBadgeView.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "shop/GiftCardListViewController.hpp"
#include "shop/MyClickableView.hpp"
#include "shop/MyScrollView.hpp"
#include "shop/MyViewToPassTouches.hpp"
#include "shop/OfferBikePopUpViewController.hpp"
#include "shop/OfferBikeViewController.hpp"
#include "shop/ShopAchievementItemViewController.hpp"
#include "shop/ShopFixedCards.hpp"
#include "shop/ShopSpecialTimeLimitedBikeViewController.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {
// T must be default constructible, because the loader has only a name to go by and passes no
// arguments.
template <class T>
void owner(const char* name) {
  platform::ui::InterfaceLoader::registerOwnerClass(name, [] { return std::make_shared<T>(); });
}
// Views are created through View::make and not make_shared, unlike the owners.
template <class T>
void viewClass(const char* name) {
  platform::ui::InterfaceLoader::registerViewClass(name, [] { return platform::ui::View::make<T>(); });
}
}  // namespace

void registerShopInterfaceClasses() {
  // A function-local static is initialised once, even if two threads arrive together, so the names
  // are not registered twice.
  static const bool registered = [] {
    viewClass<GiftCardBadgeView>("GiftCardBadgeView");
    viewClass<BuyWithGiftCardButtonView>("BuyWithGiftCardButtonView");
    viewClass<MyScrollView>("MyScrollView");
    viewClass<MyClickableView>("MyClickableView");
    viewClass<MyClickableViewParent>("MyClickableViewParent");
    viewClass<MyViewToPassTouches>("MyViewToPassTouches");
    owner<FRPromoSpecialOfferStampViewController>("FRPromoSpecialOfferStampViewController");
    owner<FRPromoDiscountStampViewController>("FRPromoDiscountStampViewController");
    owner<GiftCardEarnViewController>("GiftCardEarnViewController");
    owner<GiftCardListViewController>("GiftCardListViewController");
    owner<OfferBikeViewController>("OfferBikeViewController");
    owner<OfferBikePopUpViewController>("OfferBikePopUpViewController");
    owner<ShopViewController>("ShopViewController");
    owner<BikeCardViewController>("BikeCardViewController");
    owner<ClassicBikeCardViewController>("ClassicBikeCardViewController");
    owner<ShopAchievementItemViewController>("ShopAchievementItemViewController");
    owner<FestCardForRegularShopViewController>("FestCardForRegularShopViewController");
    owner<WorldCupCardForRegularShopViewController>("WorldCupCardForRegularShopViewController");
    // Takes a ready factory, for owners whose constructors need arguments.
    const auto holiday = [](const char* name, auto make) {
      platform::ui::InterfaceLoader::registerOwnerClass(name, make);
    };
    // Each call makes a new manager, so no two cards built by the loader share one.
    const auto window = [] {
      return std::make_shared<SpecialBikeAvailabilityManager>(SpecialBikeAvailabilityManager::managerTouchdown({}));
    };
    // The window maker is captured by value, since the loader runs this factory after the local
    // variable is gone.
    holiday("ShopSpecialTimeLimitedBikeViewController", [window] {
      return std::make_shared<ShopSpecialTimeLimitedBikeViewController>(window(), "", "");
    });
    holiday("ShopEasterBikeViewController", [window] { return std::make_shared<ShopEasterBikeViewController>(window(), "", ""); });
    holiday("ShopTouchdownBikeViewController",
            [window] { return std::make_shared<ShopTouchdownBikeViewController>(window(), "", ""); });
    // The value carries no meaning; it only gives the static something to hold.
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
