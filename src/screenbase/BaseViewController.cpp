/*
 * Ties the shop to a screen's time on display: appearing raises the flag and subscribes to the
 * shop's notification, disappearing undoes both, and a notification in between ends in `showShop`.
 * Overrides of the appearance methods must call these versions to keep flag and subscription in
 * step. The banner helpers serve screens whose view is already loaded.
 */
#include "screenbase/BaseViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"

namespace velkor {

BaseViewController::~BaseViewController() { center().removeObserver(this); }

void BaseViewController::viewDidLoad() {
  viewIsBeingDisplayed_ = false;
  ViewController::viewDidLoad();
  if (Utils::isFourInchDisplay()) hasToResizeViewsToFourInchDisplay();
}

void BaseViewController::viewWillAppear(bool animated) {
  viewIsBeingDisplayed_ = true;
  // Removing first keeps one subscription when will-appear runs twice without a will-disappear;
  // two would present the shop twice.
  center().removeObserver(this, kPressedUseItOfShop);
  center().addObserver(this, kPressedUseItOfShop, nullptr,
                       [this](const platform::Notification& n) { receivedShowShop(n); });
  ViewController::viewWillAppear(animated);
}

void BaseViewController::viewWillDisappear(bool animated) {
  viewIsBeingDisplayed_ = false;
  center().removeObserver(this, kPressedUseItOfShop);
  ViewController::viewWillDisappear(animated);
}

void BaseViewController::receivedShowShop(const platform::Notification& notification) {
  if (notification.name == kPressedUseItOfShop) showShop();
}

void BaseViewController::showShop() {
  if (!isModal()) return;
  if (auto shop = menus().shop->shopScreen()) presentViewController(shop, true);
}

void BaseViewController::presentShopScreen() {
  if (auto shop = menus().shop->shopScreen()) {
    presentViewController(shop, true);
    return;
  }
  DVXAlertView::presentWarningWithTitle("Shop", "The shop is not available in this version.", std::nullopt, *this);
}

std::unique_ptr<BannersManager> BaseViewController::makeMenuBanner(
    const std::shared_ptr<platform::IAdBannerView>& holder) {
  if (!isViewLoaded()) return nullptr;
  BannersManager::Environment env;
  env.paidEdition = menus().paidEdition;
  // Captures the collaborator's pointer, not this screen, and asks for the rate at call time, so
  // the collaborator must outlive the banner.
  env.refresh.refreshRate = [banners = menus().banners] { return banners->refreshRate(); };
  return std::make_unique<BannersManager>(1, viewPointer(), holder, BannersManager::kUpperCentre, this,
                                          menus().banners->adMobId(), nullptr, true, std::move(env));
}

void BaseViewController::emptyBannerHolder(const std::shared_ptr<platform::IAdBannerView>& holder) {
  if (!holder) return;
  // Loops over its own copy, because each removal changes the holder's list.
  const auto subviews = holder->subviews();
  for (const auto& v : subviews) v->removeFromSuperview();
}

}  // namespace velkor
