/*
 * Starts the Unity Ads client at construction, with the adapter as its delegate, and reports each
 * show request and completed video. The reward path begins in `unityAdsVideoCompleted`, not in the
 * return value of the show call.
 */
#include "platform/ads/AdsControllerRewardedVideoUnity.hpp"

#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/NotificationCenter.hpp"

namespace velkor {

AdsControllerRewardedVideoUnity::AdsControllerRewardedVideoUnity(const std::optional<std::string>& appId,
                                                                 platform::NotificationCenter* notifications,
                                                                 platform::HouseAdBackend* backend)
    : notifications_(notifications), client_(backend) {
  client_.startWithGameId(appId.value_or(""));
  client_.setDelegate(this);
}

bool AdsControllerRewardedVideoUnity::showVideoOnTopOfController(platform::ui::ViewController* controller) {
  clickedAppStore_ = false;
  // Set before `show`, which takes no controller of its own.
  client_.setViewController(controller);
  if (client_.canShow()) {
    AdsControllerEvents::trackVideoAdEventWithProvider(1, kProvider);
    // The client's own answer is passed on, so a refusal lets the mediation try the next network.
    return client_.show();
  }
  AdsControllerEvents::trackVideoAdEventWithProvider(3, kProvider);
  loadVideo();
  return false;
}

// A skipped video leaves at once, with neither event 2 nor the post that leads to the reward.
void AdsControllerRewardedVideoUnity::unityAdsVideoCompleted(const std::string&, bool skipped) {
  if (skipped) return;
  AdsControllerEvents::trackVideoAdEventWithProvider(2, kProvider);
  (notifications_ ? *notifications_ : platform::NotificationCenter::defaultCenter())
      .post(AdsControllerRewardedVideo::kFullVideoWatched);
}

}  // namespace velkor
