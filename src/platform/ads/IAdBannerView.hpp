// The banner view of the iAd network, placed by a screen's interface file ("IAdBannerView"); a
// banner manager anchors its own banners to its frame. This desktop has no such network: the view
// never loads an ad, draws nothing and lets touches through. `receiveAd` and `failToReceiveAd` are
// the network's answers (tests play the network with them).
#pragma once

#include <string>

#include "platform/ui/View.hpp"

namespace velkor::platform {

class IAdBannerView;

/// Listener of an iAd banner's loads and taps; every method is optional.
class ADBannerViewDelegate {
 public:
  virtual ~ADBannerViewDelegate() = default;
  virtual void bannerViewDidLoadAd(IAdBannerView* banner) {}
  virtual void bannerView(IAdBannerView* banner, const std::string& didFailToReceiveAdWithError) {}
  /// Whether the ad's action may run.
  virtual bool bannerViewActionShouldBegin(IAdBannerView* banner, bool willLeaveApplication) { return true; }
};

class IAdBannerView : public ui::View {
 public:
  IAdBannerView();
  explicit IAdBannerView(const ui::Rect& frame);

  ADBannerViewDelegate* delegate() const { return delegate_; }
  void setDelegate(ADBannerViewDelegate* delegate) { delegate_ = delegate; }
  bool isBannerLoaded() const { return loaded_; }

  // The network's answers.
  void receiveAd();
  void failToReceiveAd(const std::string& error);

  View* hitTest(ui::Point point) override;

 private:
  ADBannerViewDelegate* delegate_ = nullptr;
  bool loaded_ = false;
};

}  // namespace velkor::platform
