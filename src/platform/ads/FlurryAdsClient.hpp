// The client of the Flurry ads network (interstitial ad spaces shown over a given screen), with the
// calls and callbacks the ads library uses. On the desktop it runs on the house back end under the
// network key "flurry"; an ad space is a location there.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.hpp"

namespace velkor::platform {

namespace ui {
class ViewController;
}
class HouseAdBackend;

class FlurryAdsClientDelegate {
 public:
  virtual ~FlurryAdsClientDelegate() = default;
  virtual bool spaceShouldDisplay(const std::string& space, bool interstitial) { return true; }
  virtual void spaceDidReceiveAd(const std::string& space) {}
  virtual void spaceDidFailToReceiveAd(const std::string& space) {}
  virtual void spaceWillDismiss(const std::string& space) {}
  virtual void spaceDidDismiss(const std::string& space, bool interstitial) {}
  virtual void spaceDidReceiveClick(const std::string& space) {}
  virtual void spaceWillLeaveApplication(const std::string& space) {}
};

class FlurryAdsClient {
 public:
  static constexpr const char* kNetwork = "flurry";
  enum class AdSize { Banner, FullScreen };
  explicit FlurryAdsClient(HouseAdBackend* backend = nullptr);

  void initialize(ui::ViewController* rootViewController) { root_ = rootViewController; }
  void setTestAdsMode(bool on) { testMode_ = on; }
  bool testAdsMode() const { return testMode_; }
  void setAdDelegate(FlurryAdsClientDelegate* delegate) { delegate_ = delegate; }

  bool adReadyForSpace(const std::string& space) const;
  void fetchAdForSpace(const std::string& space, const ui::Rect& frame, AdSize size);
  void displayAdForSpace(const std::string& space, ui::ViewController* over);

 private:
  HouseAdBackend& backend() const;
  HouseAdBackend* backend_;
  ui::ViewController* root_ = nullptr;
  bool testMode_ = false;
  FlurryAdsClientDelegate* delegate_ = nullptr;
  std::shared_ptr<FlurryAdsClient*> self_ = std::make_shared<FlurryAdsClient*>(this);
};

}  // namespace velkor::platform
