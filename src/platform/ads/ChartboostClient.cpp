/*
 * Maps Chartboost calls onto the house back end, using the network key and location to name an ad.
 * The delegate may veto a request or a showing beforehand and hears of results through callbacks.
 * Those callbacks hold a weak handle to the client, so a late answer finds nothing once the client
 * is destroyed.
 */
#include "platform/ads/ChartboostClient.hpp"

#include "platform/ads/HouseAdBackend.hpp"

namespace velkor::platform {

ChartboostClient::ChartboostClient(HouseAdBackend* backend) : backend_(backend) {}

// Resolved on each use, so the shared back end is not touched until needed.
HouseAdBackend& ChartboostClient::backend() const { return backend_ ? *backend_ : HouseAdBackend::shared(); }

void ChartboostClient::startWithAppId(const std::string&, const std::string&, ChartboostClientDelegate* delegate) {
  // The house back end needs no credentials: the ids only have to be there.
  delegate_ = delegate;
  started_ = true;
}

bool ChartboostClient::hasInterstitial(const std::string& location) const {
  return backend().hasInterstitial(kNetwork, location);
}

// Only a failed load is reported; success shows up through `hasInterstitial`.
void ChartboostClient::cacheInterstitial(const std::string& location) {
  if (delegate_ && !delegate_->shouldRequestInterstitial(location)) return;
  std::weak_ptr<ChartboostClient*> weak = self_;
  backend().cacheInterstitial(kNetwork, location, [weak, location](bool loaded) {
    auto self = weak.lock();
    if (self && !loaded && (*self)->delegate_) (*self)->delegate_->didFailToLoadInterstitial(location);
  });
}

void ChartboostClient::showInterstitial(const std::string& location) {
  if (delegate_ && !delegate_->shouldDisplayInterstitial(location)) return;
  std::weak_ptr<ChartboostClient*> weak = self_;
  HouseAdBackend::Callbacks callbacks;
  // Captures the location by value, since the caller's reference may be gone when the click comes.
  callbacks.clicked = [weak, location] {
    if (auto self = weak.lock(); self && (*self)->delegate_) (*self)->delegate_->didClickInterstitial(location);
  };
  // Dismissal is told before closing, whatever the flag says. The delegate is read at this moment,
  // not when the ad was shown.
  callbacks.closed = [weak, location](bool) {
    auto self = weak.lock();
    if (!self || !(*self)->delegate_) return;
    (*self)->delegate_->didDismissInterstitial(location);
    (*self)->delegate_->didCloseInterstitial(location);
  };
  backend().show(HouseAdBackend::Kind::Interstitial, kNetwork, location, nullptr, std::move(callbacks));
}

}  // namespace velkor::platform
