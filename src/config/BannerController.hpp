// The ads library's banners of one screen location: it keeps the location's banners (AdMob ones,
// an iAd one) and shows at most one of them, the first loaded one in the ads controller's provider
// order, and keeps as many AdMob banners as the boost count asks. Nothing in the game creates one
// (the visible banners are those of BannersManager); on this desktop no banner ever loads, so a
// location shows nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdMobBannerView.hpp"
#include "platform/ads/IAdBannerView.hpp"
#include "platform/ads/MoPubBannerView.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class AdsController;
class BannerController;
class OrbPromoBannerView;

/// The MoPub banners' delegate of one banner controller: loads and failures go to the controller,
/// a tap that opens the ad's screen is posted as a click.
class AdsControllerMPBannerDelegate : public platform::MPAdViewDelegate {
 public:
  static constexpr const char* kMoPubBannerClicked = "moPubBannerClicked";
  AdsControllerMPBannerDelegate(BannerController& owner, platform::ui::ViewController* root)
      : owner_(owner), rootViewController_(root) {}
  platform::ui::ViewController* viewControllerForPresentingModalView() override { return rootViewController_; }
  void adViewDidLoadAd(platform::MoPubBannerView* view) override;
  void adViewDidFailToLoadAd(platform::MoPubBannerView* view) override;
  void willPresentModalViewForAd(platform::MoPubBannerView* view) override;

 private:
  BannerController& owner_;
  platform::ui::ViewController* rootViewController_;
};

/// What a banner controller reads of the ads controller, at every choice.
struct AdsBannerSettings {
  bool isBannerEnabled = false;
  bool isFirstSession = false;
  bool isBannerEnabledOnFirstSession = false;
  /// The library's own purchase flag.
  bool userDidPurchase = false;
  std::vector<std::string> bannerProviders{"orbpromo", "iads", "admob", "mopub"};
  int adMobBannerBoost = 1;
  std::string adMobUnitID;
  std::string mpAdUnitId;
  /// Where the ads controller posts its changes and the banners their clicks; the default one when null.
  platform::NotificationCenter* center = nullptr;
  /// The main queue the choices run on; the program's when null.
  platform::DispatchQueue* mainQueue = nullptr;
  /// When set, the values above (but the centre and the queue) are read from this ads controller
  /// at every choice instead.
  const AdsController* controller = nullptr;

  /// The settings of one ads controller, read live.
  static AdsBannerSettings of(const AdsController& controller);
  /// The values in force now.
  AdsBannerSettings current() const;
};

class BannerController : public std::enable_shared_from_this<BannerController>,
                         public platform::ADBannerViewDelegate,
                         public platform::AdMobBannerViewDelegate {
 public:
  static constexpr const char* kAdMobUnitIdChanged = "adMobUnitIdChanged";
  static constexpr const char* kAdMobBannerCountChanged = "adMobBannerCountChanged";
  static constexpr const char* kBannerEnabledChanged = "bannerEnabledChanged";
  static constexpr const char* kAdMobBannerClicked = "adMobBannerClicked";
  static constexpr const char* kIAdBannerClicked = "iAdBannerClicked";

  /// `settings` belongs to the ads controller and outlives the banner controller.
  static std::shared_ptr<BannerController> initWithLocation(const std::string& location,
                                                            platform::ui::ViewController* viewController,
                                                            const AdsBannerSettings& settings);
  BannerController(const std::string& location, platform::ui::ViewController* viewController,
                   const AdsBannerSettings& settings);
  ~BannerController() override;
  BannerController(const BannerController&) = delete;
  BannerController& operator=(const BannerController&) = delete;

  void addBanner(const std::shared_ptr<platform::AdMobBannerView>& banner);
  void addBanner(const std::shared_ptr<platform::IAdBannerView>& banner);
  void addBanner(const std::shared_ptr<platform::MoPubBannerView>& banner);
  void addBanner(const std::shared_ptr<OrbPromoBannerView>& banner);
  /// Any other view: only the choice runs again.
  void addBanner(const std::shared_ptr<platform::ui::View>& banner);
  bool shouldShowBanners() const;
  /// The banner of a provider key other than "admob", when there is one.
  platform::ui::View* bannerForProvider(const std::string& key) const;
  /// Hides every banner of the location, then shows `banner` (none: nothing shown).
  void hideAllBut(platform::ui::View* banner);
  /// Queues the choice of the banner to show on the main queue.
  void sortBanners();
  /// Queues adding or removing AdMob banners until there are as many as the boost count.
  void boostAdMobBanners();
  void bannerDidLoad(platform::ui::View* banner);
  void bannerLoadFail(platform::ui::View* banner);

  // The banners' callbacks.
  void adViewDidReceiveAd(platform::AdMobBannerView* view) override;
  void adView(platform::AdMobBannerView* view, const std::string& didFailToReceiveAdWithError) override;
  void adViewWillLeaveApplication(platform::AdMobBannerView* view) override;
  void bannerViewDidLoadAd(platform::IAdBannerView* banner) override;
  void bannerView(platform::IAdBannerView* banner, const std::string& didFailToReceiveAdWithError) override;
  bool bannerViewActionShouldBegin(platform::IAdBannerView* banner, bool willLeaveApplication) override;

  const std::vector<std::shared_ptr<platform::AdMobBannerView>>& adMobBanners() const { return adMobBanners_; }
  const std::shared_ptr<platform::IAdBannerView>& iAdsBanner() const { return iAdsBanner_; }
  const std::shared_ptr<platform::MoPubBannerView>& moPubBanner() const { return moPubBanner_; }
  const std::shared_ptr<OrbPromoBannerView>& orbPromoBanner() const { return orbPromoBanner_; }
  platform::ui::ViewController* viewControllerForPresentingModalView() const { return viewController_; }
  platform::NotificationCenter& center() const;
  const std::string& provider() const { return provider_; }
  const std::string& name() const { return name_; }

 private:
  void observe();
  void chooseBanner();
  void cloneAdMobBanner(const platform::AdMobBannerView& source);
  void updateAdMobUnitId(platform::AdMobBannerView& banner);
  void campaignsLoaded(const platform::Notification& notification);
  /// Runs `work` later on the main queue while this controller lives.
  void onMainQueue(std::function<void(BannerController&)> work);

  std::vector<std::shared_ptr<platform::AdMobBannerView>> adMobBanners_;
  std::string provider_;
  platform::ui::ViewController* viewController_;
  std::shared_ptr<platform::IAdBannerView> iAdsBanner_;
  std::shared_ptr<OrbPromoBannerView> orbPromoBanner_;
  std::shared_ptr<platform::MoPubBannerView> moPubBanner_;
  std::unique_ptr<AdsControllerMPBannerDelegate> moPubBannerDelegate_;
  std::string name_;
  const AdsBannerSettings& settings_;
};

}  // namespace velkor
