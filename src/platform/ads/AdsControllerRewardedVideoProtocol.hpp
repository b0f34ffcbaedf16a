// What the rewarded-video mediation asks of each network's adapter, and the listeners told when a
// video was watched to the end (they grant the reward).
#pragma once

namespace velkor {

namespace platform::ui {
class ViewController;
}

class AdsControllerRewardedVideoDelegate {
 public:
  virtual ~AdsControllerRewardedVideoDelegate() = default;
  virtual void watchedFullVideo() = 0;
};

class AdsControllerRewardedVideoProtocol {
 public:
  virtual ~AdsControllerRewardedVideoProtocol() = default;
  virtual void startSession() = 0;
  virtual void loadVideo() = 0;
  virtual bool showVideoOnTopOfController(platform::ui::ViewController* controller) = 0;
  virtual bool isVideoAvailable() = 0;
  virtual void willTerminate() {}
};

}  // namespace velkor
