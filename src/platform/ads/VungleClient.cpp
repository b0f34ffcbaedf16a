/*
 * Plays house videos once started and while the network has fill, and passes the ad's end on to
 * the delegate.
 */
#include "platform/ads/VungleClient.hpp"

#include "platform/ads/HouseAdBackend.hpp"

namespace velkor::platform {

VungleClient::VungleClient(HouseAdBackend* backend) : backend_(backend) {}

HouseAdBackend& VungleClient::backend() const { return backend_ ? *backend_ : HouseAdBackend::shared(); }

bool VungleClient::isAdPlayable() const { return started_ && backend().hasVideo(kNetwork); }

bool VungleClient::playAd(ui::ViewController* over, const VunglePlayOptions&) {
  if (!isAdPlayable()) return false;
  // Guards against a client destroyed while its video is still showing: the lock fails and the
  // close goes unreported.
  std::weak_ptr<VungleClient*> weak = self_;
  HouseAdBackend::Callbacks callbacks;
  callbacks.closed = [weak](bool watchedToEnd) {
    auto self = weak.lock();
    // A full countdown gives completedView true, an early close false.
    if (self && (*self)->delegate_) (*self)->delegate_->vungleWillCloseAd({watchedToEnd, false}, false);
  };
  return backend().show(HouseAdBackend::Kind::Video, kNetwork, "", over, std::move(callbacks));
}

}  // namespace velkor::platform
