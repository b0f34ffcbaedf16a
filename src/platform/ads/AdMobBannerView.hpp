// The banner view of the AdMob network: a 320 × 50 standard banner or a 728 × 90 leaderboard that
// asks its network for an ad with `loadRequest`. This desktop has no ad network: a request is
// counted and answered "no fill" on the main queue, so the view never holds an ad; while it holds
// none it draws nothing and lets touches through. `receiveAd` and `failToReceiveAd` are the
// network's answers (tests play the network with them).
#pragma once

#include <string>

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {
class ViewController;
}

namespace velkor::platform {

class AdMobBannerView;

/// Listener of one AdMob banner's loads.
class AdMobBannerViewDelegate {
 public:
  virtual ~AdMobBannerViewDelegate() = default;
  virtual void adViewDidReceiveAd(AdMobBannerView* view) {}
  virtual void adView(AdMobBannerView* view, const std::string& didFailToReceiveAdWithError) {}
  /// A tap on the ad is about to open another application.
  virtual void adViewWillLeaveApplication(AdMobBannerView* view) {}
};

class AdMobBannerView : public ui::View {
 public:
  static constexpr ui::Size kStandardBannerSize{320, 50};
  static constexpr ui::Size kLeaderboardSize{728, 90};
  /// What the desktop answers every request.
  static constexpr const char* kNoFillError = "Request Error: No ad to show.";

  AdMobBannerView();
  explicit AdMobBannerView(const ui::Rect& frame);
  ~AdMobBannerView() override;

  const std::string& adUnitID() const { return adUnitID_; }
  void setAdUnitID(std::string id) { adUnitID_ = std::move(id); }
  ui::ViewController* rootViewController() const { return rootViewController_; }
  void setRootViewController(ui::ViewController* controller) { rootViewController_ = controller; }
  AdMobBannerViewDelegate* delegate() const { return delegate_; }
  void setDelegate(AdMobBannerViewDelegate* delegate) { delegate_ = delegate; }

  /// Asks the network for a new ad.
  void loadRequest();
  /// The requests made so far.
  int requestCount() const { return requestCount_; }
  bool isBannerLoaded() const { return loaded_; }
  void setIsBannerLoaded(bool loaded) { loaded_ = loaded; }

  // The network's answers.
  void receiveAd();
  void failToReceiveAd(const std::string& error);

  View* hitTest(ui::Point point) override;

 private:
  std::string adUnitID_;
  ui::ViewController* rootViewController_ = nullptr;
  AdMobBannerViewDelegate* delegate_ = nullptr;
  int requestCount_ = 0;
  bool loaded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace velkor::platform
