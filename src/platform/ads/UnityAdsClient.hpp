// The client of the Unity Ads rewarded-video network, with the calls and callbacks the ads library
// uses. On the desktop it runs on the house back end under the network key "unityAds"; a video
// closed before its end is reported skipped.
#pragma once

#include <memory>
#include <string>

namespace velkor::platform {

namespace ui {
class ViewController;
}
class HouseAdBackend;

class UnityAdsClientDelegate {
 public:
  virtual ~UnityAdsClientDelegate() = default;
  virtual void unityAdsVideoCompleted(const std::string& rewardItemKey, bool skipped) {}
};

class UnityAdsClient {
 public:
  static constexpr const char* kNetwork = "unityAds";
  explicit UnityAdsClient(HouseAdBackend* backend = nullptr);

  void startWithGameId(const std::string& gameId) { started_ = true; }
  bool isStarted() const { return started_; }
  void setDelegate(UnityAdsClientDelegate* delegate) { delegate_ = delegate; }
  void setViewController(ui::ViewController* controller) { controller_ = controller; }
  bool canShow() const;
  bool show();

 private:
  HouseAdBackend& backend() const;
  HouseAdBackend* backend_;
  bool started_ = false;
  UnityAdsClientDelegate* delegate_ = nullptr;
  ui::ViewController* controller_ = nullptr;
  std::shared_ptr<UnityAdsClient*> self_ = std::make_shared<UnityAdsClient*>(this);
};

}  // namespace velkor::platform
