// The banner view of the MoPub network, asked for an ad with `loadAd`. This desktop has no ad
// network: every load is answered "no fill" on the main queue, so the view never holds an ad and
// lets touches through. `receiveAd`, `failToLoadAd` and `presentModal` are the network's doings
// (tests play the network with them).
#pragma once

#include <memory>
#include <string>

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {
class ViewController;
}

namespace velkor::platform {

class MoPubBannerView;

/// Listener of one MoPub banner's loads and taps.
class MPAdViewDelegate {
 public:
  virtual ~MPAdViewDelegate() = default;
  virtual ui::ViewController* viewControllerForPresentingModalView() = 0;
  virtual void adViewDidLoadAd(MoPubBannerView* view) {}
  virtual void adViewDidFailToLoadAd(MoPubBannerView* view) {}
  /// A tap on the ad is about to show the ad's own screen.
  virtual void willPresentModalViewForAd(MoPubBannerView* view) {}
};

class MoPubBannerView : public ui::View {
 public:
  MoPubBannerView(std::string adUnitId, ui::Size size);
  ~MoPubBannerView() override;

  const std::string& adUnitId() const { return adUnitId_; }
  void setAdUnitId(std::string id) { adUnitId_ = std::move(id); }
  MPAdViewDelegate* delegate() const { return delegate_; }
  void setDelegate(MPAdViewDelegate* delegate) { delegate_ = delegate; }

  void loadAd();
  int loadCount() const { return loadCount_; }
  bool isBannerLoaded() const { return loaded_; }
  void setIsBannerLoaded(bool loaded) { loaded_ = loaded; }

  // The network's doings.
  void receiveAd();
  void failToLoadAd();
  void presentModal();

  View* hitTest(ui::Point point) override;

 private:
  std::string adUnitId_;
  MPAdViewDelegate* delegate_ = nullptr;
  int loadCount_ = 0;
  bool loaded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace velkor::platform
