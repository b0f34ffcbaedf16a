// The rewarded-video adapter of the Unity Ads network: a skipped video rewards nobody.
#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"
#include "platform/ads/UnityAdsClient.hpp"

namespace velkor {

namespace platform {
class NotificationCenter;
}

class AdsControllerRewardedVideoUnity final : public AdsControllerRewardedVideoProtocol,
                                              public platform::UnityAdsClientDelegate {
 public:
  // Must equal the key under which the controller stores this adapter and which the preference
  // list uses.
  static constexpr const char* kProvider = "unityAds";
  AdsControllerRewardedVideoUnity(const std::optional<std::string>& appId,
                                  platform::NotificationCenter* notifications = nullptr,
                                  platform::HouseAdBackend* backend = nullptr);

  // Nothing is left to start, as the constructor has already started the client.
  void startSession() override {}
  void loadVideo() override {}
  bool showVideoOnTopOfController(platform::ui::ViewController* controller) override;
  // Asks the client afresh each time, so the answer can change before a show;
  // `showVideoOnTopOfController` therefore checks again.
  bool isVideoAvailable() override { return client_.canShow(); }
  bool clickedAppStore() const { return clickedAppStore_; }

  // The item key plays no part; `skipped` alone decides.
  void unityAdsVideoCompleted(const std::string& rewardItemKey, bool skipped) override;

 private:
  // Borrowed, and may be null: the default centre is then looked up when a video completes.
  platform::NotificationCenter* notifications_;
  platform::UnityAdsClient client_;
  bool clickedAppStore_ = false;
};

}  // namespace velkor
