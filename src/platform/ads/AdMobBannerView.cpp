#include "platform/ads/AdMobBannerView.hpp"

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor::platform {

AdMobBannerView::AdMobBannerView() : AdMobBannerView(ui::Rect({0, 0}, kStandardBannerSize)) {}

AdMobBannerView::AdMobBannerView(const ui::Rect& frame) : View(frame) {}

AdMobBannerView::~AdMobBannerView() = default;

void AdMobBannerView::loadRequest() {
  ++requestCount_;
  // Networks answer later, never inside the request; the view may be gone by then.
  std::weak_ptr<int> alive = alive_;
  DispatchQueue::main().async([this, alive] {
    if (alive.lock()) failToReceiveAd(kNoFillError);
  });
}

void AdMobBannerView::receiveAd() {
  loaded_ = true;
  if (delegate_) delegate_->adViewDidReceiveAd(this);
}

void AdMobBannerView::failToReceiveAd(const std::string& error) {
  loaded_ = false;
  if (delegate_) delegate_->adView(this, error);
}

ui::View* AdMobBannerView::hitTest(ui::Point point) {
  // An empty banner must not swallow the taps meant for the buttons under it.
  if (!isBannerLoaded()) return nullptr;
  return View::hitTest(point);
}

}  // namespace velkor::platform
