// The rewarded-video adapter of the AdColony network. Only an attempt that reports the video
// shown counts as watched; any other finished attempt is a failure and rewards nobody.
#pragma once

#include <string>

#include "platform/ads/AdColonyClient.hpp"
#include "platform/ads/AdsControllerRewardedVideoProtocol.hpp"

namespace velkor {

namespace platform {
class NotificationCenter;
}

class AdsControllerRewardedVideoAdColony final : public AdsControllerRewardedVideoProtocol,
                                                 public platform::AdColonyClientDelegate,
                                                 public platform::AdColonyAdDelegate {
 public:
  static constexpr const char* kProvider = "adcolony";
  AdsControllerRewardedVideoAdColony(const std::string& appId, std::string zoneId,
                                     platform::NotificationCenter* notifications = nullptr,
                                     platform::HouseAdBackend* backend = nullptr);

  void startSession() override {}
  void loadVideo() override {}
  bool showVideoOnTopOfController(platform::ui::ViewController* controller) override;
  bool isVideoAvailable() override;
  void willTerminate() override {}
  const std::string& zoneId() const { return zoneId_; }

  void onAdColonyAdAttemptFinished(bool shown, const std::string& zone) override;

 private:
  std::string zoneId_;
  platform::NotificationCenter* notifications_;
  platform::AdColonyClient client_;
};

}  // namespace velkor
