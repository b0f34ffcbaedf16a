/*
 * Configures the AdColony client for a single zone at construction and turns its callbacks into
 * tracked events and the watched notification. A show call only starts the attempt; its outcome
 * arrives later in `onAdColonyAdAttemptFinished`, which alone can lead to a reward.
 */
#include "platform/ads/AdsControllerRewardedVideoAdColony.hpp"

#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/NotificationCenter.hpp"

namespace velkor {

AdsControllerRewardedVideoAdColony::AdsControllerRewardedVideoAdColony(const std::string& appId, std::string zoneId,
                                                                       platform::NotificationCenter* notifications,
                                                                       platform::HouseAdBackend* backend)
    : zoneId_(std::move(zoneId)), notifications_(notifications), client_(backend) {
  if (const auto vendor = client_.vendorIdentifier(); !vendor.empty()) client_.setCustomID(vendor);
  // Uses the member because the `zoneId` parameter has already been moved from.
  client_.configureWithAppID(appId, {zoneId_}, this, true);
}

bool AdsControllerRewardedVideoAdColony::isVideoAvailable() {
  return client_.isVirtualCurrencyRewardAvailableForZone(zoneId_);
}

bool AdsControllerRewardedVideoAdColony::showVideoOnTopOfController(platform::ui::ViewController*) {
  // Checked again here since the controller does not ask `isVideoAvailable` before showing. False
  // sends it to the next network.
  if (!isVideoAvailable()) {
    AdsControllerEvents::trackVideoAdEventWithProvider(3, kProvider);
    return false;
  }
  AdsControllerEvents::trackVideoAdEventWithProvider(1, kProvider);
  client_.playVideoAdForZone(zoneId_, this, false, false);
  return true;
}

// The zone is ignored, as this adapter plays just one. An attempt not shown sends event 3 and
// stops before the post, so listeners hear nothing.
void AdsControllerRewardedVideoAdColony::onAdColonyAdAttemptFinished(bool shown, const std::string&) {
  if (!shown) {
    AdsControllerEvents::trackVideoAdEventWithProvider(3, kProvider);
    return;
  }
  (notifications_ ? *notifications_ : platform::NotificationCenter::defaultCenter())
      .post(AdsControllerRewardedVideo::kFullVideoWatched);
  AdsControllerEvents::trackVideoAdEventWithProvider(2, kProvider);
}

}  // namespace velkor
