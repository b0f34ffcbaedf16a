/*
 * Offers rewarded videos from the house back end once started, and turns the ad's closed callback
 * into the delegate's completion message.
 */
#include "platform/ads/UnityAdsClient.hpp"

#include "platform/ads/HouseAdBackend.hpp"

namespace velkor::platform {

UnityAdsClient::UnityAdsClient(HouseAdBackend* backend) : backend_(backend) {}

HouseAdBackend& UnityAdsClient::backend() const { return backend_ ? *backend_ : HouseAdBackend::shared(); }

bool UnityAdsClient::canShow() const { return started_ && backend().hasVideo(kNetwork); }

bool UnityAdsClient::show() {
  if (!canShow()) return false;
  // The ad may close after this client is gone; self_ dies with the client, so the lock then fails
  // and nothing is called.
  std::weak_ptr<UnityAdsClient*> weak = self_;
  HouseAdBackend::Callbacks callbacks;
  callbacks.closed = [weak](bool watchedToEnd) {
    auto self = weak.lock();
    if (self && (*self)->delegate_) (*self)->delegate_->unityAdsVideoCompleted("", !watchedToEnd);
  };
  return backend().show(HouseAdBackend::Kind::Video, kNetwork, "", controller_, std::move(callbacks));
}

}  // namespace velkor::platform
