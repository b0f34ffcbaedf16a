/*
 * Plays Vungle videos and learns how they went from a single callback when the ad closes. That
 * callback judges two things independently: whether the view was completed, which leads to the
 * reward, and whether there was a download.
 */
#include "platform/ads/AdsControllerRewardedVideoVungle.hpp"

#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/NotificationCenter.hpp"

namespace velkor {

AdsControllerRewardedVideoVungle::AdsControllerRewardedVideoVungle(const std::optional<std::string>& appId,
                                                                   platform::NotificationCenter* notifications,
                                                                   platform::HouseAdBackend* backend)
    : notifications_(notifications), client_(backend) {
  client_.startWithAppId(appId.value_or(""));
  client_.setDelegate(this);
}

bool AdsControllerRewardedVideoVungle::showVideoOnTopOfController(platform::ui::ViewController* controller) {
  if (!client_.isAdPlayable()) {
    AdsControllerEvents::trackVideoAdEventWithProvider(3, kProvider);
    return false;
  }
  // Cleared before playing, so the flags describe the latest ad. A request that finds nothing
  // playable returns earlier and leaves the previous ad's values standing.
  watchedWholeMovie_ = false;
  clickedAppStore_ = false;
  client_.playAd(controller, {kLandscapeOrientations, true, false});
  AdsControllerEvents::trackVideoAdEventWithProvider(1, kProvider);
  return true;
}

// A completed view with a download sends event 2, the watched post and then event 6; an unfinished
// view without one sends only event 7. Each close thus sends exactly one of 6 and 7.
void AdsControllerRewardedVideoVungle::vungleWillCloseAd(const platform::VungleViewInfo& viewInfo, bool) {
  if (viewInfo.completedView) {
    watchedWholeMovie_ = true;
    AdsControllerEvents::trackVideoAdEventWithProvider(2, kProvider);
    (notifications_ ? *notifications_ : platform::NotificationCenter::defaultCenter())
        .post(AdsControllerRewardedVideo::kFullVideoWatched);
  }
  if (viewInfo.didDownload) {
    clickedAppStore_ = true;
    AdsControllerEvents::trackVideoAdEventWithProvider(6, kProvider);
  } else {
    AdsControllerEvents::trackVideoAdEventWithProvider(7, kProvider);
  }
}

}  // namespace velkor
