/*
 * Makes the banner creatable by class name from an interface file, and keeps the loaded flag that
 * the network's answers set and hit testing reads.
 */
#include "platform/ads/IAdBannerView.hpp"

#include "platform/ui/InterfaceLoader.hpp"

namespace velkor::platform {

namespace {

const bool kInterfaceClassRegistered = [] {
  ui::InterfaceLoader::registerViewClass("IAdBannerView", [] { return ui::View::make<IAdBannerView>(); });
  return true;
}();

}  // namespace

IAdBannerView::IAdBannerView() : IAdBannerView(ui::Rect(0, 0, 480, 32)) {}

IAdBannerView::IAdBannerView(const ui::Rect& frame) : View(frame) {}

void IAdBannerView::receiveAd() {
  // Changed before the delegate is called, so a delegate that asks isBannerLoaded() sees the new
  // state.
  loaded_ = true;
  if (delegate_) delegate_->bannerViewDidLoadAd(this);
}

void IAdBannerView::failToReceiveAd(const std::string& error) {
  loaded_ = false;
  if (delegate_) delegate_->bannerView(this, error);
}

ui::View* IAdBannerView::hitTest(ui::Point point) {
  if (!isBannerLoaded()) return nullptr;
  return View::hitTest(point);
}

}  // namespace velkor::platform
