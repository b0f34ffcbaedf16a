#include "platform/ads/MoPubBannerView.hpp"

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor::platform {

MoPubBannerView::MoPubBannerView(std::string adUnitId, ui::Size size)
    : View(ui::Rect({0, 0}, size)), adUnitId_(std::move(adUnitId)) {}

MoPubBannerView::~MoPubBannerView() = default;

void MoPubBannerView::loadAd() {
  ++loadCount_;
  // Answered later, never inside the load; the view may be gone by then.
  std::weak_ptr<int> alive = alive_;
  DispatchQueue::main().async([this, alive] {
    if (alive.lock()) failToLoadAd();
  });
}

void MoPubBannerView::receiveAd() {
  if (delegate_) delegate_->adViewDidLoadAd(this);
}

void MoPubBannerView::failToLoadAd() {
  if (delegate_) delegate_->adViewDidFailToLoadAd(this);
}

void MoPubBannerView::presentModal() {
  if (delegate_) delegate_->willPresentModalViewForAd(this);
}

ui::View* MoPubBannerView::hitTest(ui::Point point) {
  // An empty banner must not swallow the taps meant for the buttons under it.
  if (!isBannerLoaded()) return nullptr;
  return View::hitTest(point);
}

}  // namespace velkor::platform
