// The rewarded-video adapter of the Vungle network: only a video watched to its end rewards; every
// close is also told as a click through to the store or a plain dismissal.
#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"
#include "platform/ads/VungleClient.hpp"

namespace velkor {

namespace platform {
class NotificationCenter;
}

class AdsControllerRewardedVideoVungle final : public AdsControllerRewardedVideoProtocol,
                                               public platform::VungleClientDelegate {
 public:
  static constexpr const char* kProvider = "vungle";
  /// The mask of the two landscape orientations.
  static constexpr unsigned kLandscapeOrientations = 24;
  AdsControllerRewardedVideoVungle(const std::optional<std::string>& appId,
                                   platform::NotificationCenter* notifications = nullptr,
                                   platform::HouseAdBackend* backend = nullptr);

  void startSession() override {}
  void loadVideo() override {}
  bool showVideoOnTopOfController(platform::ui::ViewController* controller) override;
  bool isVideoAvailable() override { return client_.isAdPlayable(); }
  void willTerminate() override {}
  bool watchedWholeMovie() const { return watchedWholeMovie_; }
  bool clickedAppStore() const { return clickedAppStore_; }

  void vungleWillCloseAd(const platform::VungleViewInfo& viewInfo, bool willPresentProductSheet) override;

 private:
  platform::NotificationCenter* notifications_;
  platform::VungleClient client_;
  bool watchedWholeMovie_ = false;
  bool clickedAppStore_ = false;
};

}  // namespace velkor
