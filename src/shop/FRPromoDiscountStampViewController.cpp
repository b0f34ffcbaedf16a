/*
 * Loads the stamp's view on first need, places it on a card and sets its text. The label is bound
 * only while the interface loads, so the methods that need the stamp go through view() first.
 */
#include "shop/FRPromoDiscountStampViewController.hpp"

#include <cmath>

#include "platform/ui/InterfaceLoader.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "common/Utils.hpp"

namespace velkor {

FRPromoDiscountStampViewController::FRPromoDiscountStampViewController() { registerShopInterfaceClasses(); }

void FRPromoDiscountStampViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblDiscountText", lblDiscountText);
}

const std::shared_ptr<platform::ui::View>& FRPromoDiscountStampViewController::view() {
  if (!view_) {
    view_ = platform::ui::InterfaceLoader::load("FRPromoDiscountStampViewController", this);
    Utils::formatKeepingAttributesToAvengeanceFont(lblDiscountText.get());
  }
  return view_;
}

void FRPromoDiscountStampViewController::addToView(platform::ui::View& host) {
  const auto& stamp = view();
  const double w = stamp->bounds().width();
  const double h = stamp->bounds().height();
  // A stamp of 100 by 60 is centred at (60, 60), so before the turn its left edge is 10 and its
  // top edge 30 inside the host.
  stamp->setCenter({w / 2 + 10, h / 2 + 30});
  stamp->setTransform(platform::ui::AffineTransform::rotation(-M_PI / 8));
  host.addSubview(stamp);
}

void FRPromoDiscountStampViewController::setDiscountText(const std::string& text) {
  // Forces the load; before it the label is null and the text would be dropped.
  view();
  if (lblDiscountText) lblDiscountText->setText(text);
}

void FRPromoDiscountStampViewController::keepTitleReadable(platform::ui::Label* title, bool overStamp) {
  if (!title) return;
  // This reorders siblings only, so the title covers the stamp when both share a parent.
  if (overStamp && title->superview()) title->superview()->bringSubviewToFront(title);
  title->setOutlineWidth(overStamp ? 2.0 : 0.0);
  title->setOutlineColor(platform::ui::Color::rgba(253 / 255.0f, 240 / 255.0f, 200 / 255.0f));
}

}  // namespace velkor
