// The client of the Vungle rewarded-video network, with the calls and callbacks the ads library
// uses. On the desktop it runs on the house back end under the network key "vungle"; the house
// video has no store page, so a close never reports the product sheet.
#pragma once

#include <memory>
#include <string>

namespace velkor::platform {

namespace ui {
class ViewController;
}
class HouseAdBackend;

struct VungleViewInfo {
  /// The video was watched to its end.
  bool completedView = false;
  /// The player went on to the store page.
  bool didDownload = false;
};

struct VunglePlayOptions {
  unsigned orientations = 0;
  bool incentivized = false;
  bool showClose = true;
};

class VungleClientDelegate {
 public:
  virtual ~VungleClientDelegate() = default;
  virtual void vungleAdPlayableChanged(bool playable) {}
  virtual void vungleWillShowAd() {}
  virtual void vungleWillCloseAd(const VungleViewInfo& viewInfo, bool willPresentProductSheet) {}
  virtual void vungleProductSheetDidClose() {}
};

class VungleClient {
 public:
  static constexpr const char* kNetwork = "vungle";
  explicit VungleClient(HouseAdBackend* backend = nullptr);

  void startWithAppId(const std::string& appId) { started_ = true; }
  void setDelegate(VungleClientDelegate* delegate) { delegate_ = delegate; }
  bool isAdPlayable() const;
  bool playAd(ui::ViewController* over, const VunglePlayOptions& options);

 private:
  HouseAdBackend& backend() const;
  HouseAdBackend* backend_;
  bool started_ = false;
  VungleClientDelegate* delegate_ = nullptr;
  std::shared_ptr<VungleClient*> self_ = std::make_shared<VungleClient*>(this);
};

}  // namespace velkor::platform
