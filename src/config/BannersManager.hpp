// The banners of one screen: a number of AdMob banners placed against the iAd banner view the
// screen's interface file holds, shown instead of the iAd banner while it has no ad, reloaded by a
// refresh timer outside races, and hidden for good by `hideAllBanners` (paid edition, no-ads
// purchase). The parent view and the iAd view are the screen's; the manager only arranges them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/GADRefreshPolicy.hpp"
#include "platform/ads/AdMobBannerView.hpp"
#include "platform/ads/IAdBannerView.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

/// What a banner manager takes from the game beyond its screen.
struct BannersEnvironment {
  /// The paid edition never loads its banners.
  bool paidEdition = false;
  GADRefreshPolicy::Collaborators refresh;
};

class BannersManager : public platform::ADBannerViewDelegate {
 public:
  /// Where the AdMob banners sit against the iAd view's frame.
  enum Placement : int {
    kUpperLeft = 0,
    kLowerLeft = 1,
    kUpperRight = 2,
    kLowerRight = 3,
    kLowerCentre = 4,
    kUpperCentre = 5,
  };

  using Environment = BannersEnvironment;

  /// The origin of every AdMob banner of size `banner` for a placement; (0, 0) for an unknown one.
  static platform::ui::Point bannerOrigin(int placement, const platform::ui::Rect& iadFrame, platform::ui::Size banner);
  /// The standard banner, or the leaderboard on a tablet.
  static platform::ui::Size adMobBannerSize();

  /// `isLandscape` is kept for callers and not used.
  BannersManager(int numberOfBanners, platform::ui::View::Ptr bannersParentView,
                 std::shared_ptr<platform::IAdBannerView> iADBannerView, int gAdBannersRelativePosition,
                 platform::ui::ViewController* parentViewController, const std::string& gADBannersUnitID,
                 platform::ADBannerViewDelegate* iADBannerDelegate, bool isLandscape, Environment environment = {});
  /// Only the iAd view: no AdMob banners and no refresh timer.
  explicit BannersManager(std::shared_ptr<platform::IAdBannerView> iadBannerView);
  ~BannersManager() override;
  BannersManager(const BannersManager&) = delete;
  BannersManager& operator=(const BannersManager&) = delete;

  void addBannersToView(const platform::ui::View::Ptr& view);
  void showBannersBasedOniAdState();
  void resumeShowingBanners();
  void showiADBanner();
  void showGADBanners();
  /// Gives every AdMob banner with another ad-unit id this one, with a new request.
  void updateAdMobId(const std::string& adMobId);
  void refreshAdMobBanners();
  /// Hides everything; nothing of this manager shows again.
  void hideAllBanners();

  // The iAd view's callbacks, forwarded to the screen's listener.
  void bannerViewDidLoadAd(platform::IAdBannerView* banner) override;
  void bannerView(platform::IAdBannerView* banner, const std::string& didFailToReceiveAdWithError) override;
  bool bannerViewActionShouldBegin(platform::IAdBannerView* banner, bool willLeaveApplication) override;

  const std::vector<std::shared_ptr<platform::AdMobBannerView>>& gadBanners() const { return gadBanners_; }
  bool isShowingIAD() const { return isShowingIAD_; }
  bool mustHideBanners() const { return mustHideBanners_; }
  const std::shared_ptr<platform::IAdBannerView>& iadBannerView() const { return iadBannerView_; }
  const platform::ui::View::Ptr& bannersParentView() const { return bannersParentView_; }
  GADRefreshPolicy* gadRefresher() const { return gadRefresher_.get(); }

 private:
  void centreBanner(platform::AdMobBannerView& banner) const;

  std::vector<std::shared_ptr<platform::AdMobBannerView>> gadBanners_;
  bool isShowingIAD_ = false;
  std::shared_ptr<platform::IAdBannerView> iadBannerView_;
  platform::ui::View::Ptr bannersParentView_;
  platform::ADBannerViewDelegate* iAdBannerDelegate_ = nullptr;
  bool mustHideBanners_ = false;
  std::shared_ptr<GADRefreshPolicy> gadRefresher_;
  bool paidEdition_ = false;
};

}  // namespace velkor
