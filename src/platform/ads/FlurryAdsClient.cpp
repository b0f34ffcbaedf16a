/*
 * Maps Flurry ad spaces onto house back end locations. Fetching reports both success and failure
 * to the delegate, while displaying first asks its permission. As the callbacks may come late,
 * they reach the client through a weak handle that expires with it.
 */
#include "platform/ads/FlurryAdsClient.hpp"

#include "platform/ads/HouseAdBackend.hpp"

namespace velkor::platform {

FlurryAdsClient::FlurryAdsClient(HouseAdBackend* backend) : backend_(backend) {}

HouseAdBackend& FlurryAdsClient::backend() const { return backend_ ? *backend_ : HouseAdBackend::shared(); }

bool FlurryAdsClient::adReadyForSpace(const std::string& space) const { return backend().hasInterstitial(kNetwork, space); }

// Frame and size are ignored: a banner request is cached as an interstitial too.
void FlurryAdsClient::fetchAdForSpace(const std::string& space, const ui::Rect&, AdSize) {
  std::weak_ptr<FlurryAdsClient*> weak = self_;
  backend().cacheInterstitial(kNetwork, space, [weak, space](bool loaded) {
    auto self = weak.lock();
    if (!self || !(*self)->delegate_) return;
    if (loaded) (*self)->delegate_->spaceDidReceiveAd(space);
    else (*self)->delegate_->spaceDidFailToReceiveAd(space);
  });
}

void FlurryAdsClient::displayAdForSpace(const std::string& space, ui::ViewController* over) {
  // Without a delegate there is no veto and the ad is shown.
  if (delegate_ && !delegate_->spaceShouldDisplay(space, true)) return;
  std::weak_ptr<FlurryAdsClient*> weak = self_;
  HouseAdBackend::Callbacks callbacks;
  callbacks.clicked = [weak, space] {
    if (auto self = weak.lock(); self && (*self)->delegate_) (*self)->delegate_->spaceDidReceiveClick(space);
  };
  // The two dismissal calls come back to back, so a delegate gets no time between them.
  callbacks.closed = [weak, space](bool) {
    auto self = weak.lock();
    if (!self || !(*self)->delegate_) return;
    (*self)->delegate_->spaceWillDismiss(space);
    (*self)->delegate_->spaceDidDismiss(space, true);
  };
  backend().show(HouseAdBackend::Kind::Interstitial, kNetwork, space, over, std::move(callbacks));
}

}  // namespace velkor::platform
