// The ads library's banners of one screen location: a container that makes one banner of each
// kind (cross-promotion, AdMob, iAd, MoPub) and registers them with the banner controller its view
// controller keeps for the location. Nothing in the game makes one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/BannerController.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

class OrbPromoBannerView;
class OrbPromoController;

/// The banner controllers of a view controller, by location, attached to it (they go when it does).
/// Main thread only.
class BannerControllerRegistry {
 public:
  using Dictionary = std::map<std::string, std::shared_ptr<BannerController>>;
  /// Created empty on first use.
  static Dictionary& bannerControllersDict(platform::ui::ViewController& viewController);
  static void setBannerControllersDict(platform::ui::ViewController& viewController, Dictionary dictionary);
  static BannerController* bannerControllerForLocation(platform::ui::ViewController& viewController,
                                                       const std::string& location);
  static BannerController& addBannerLocation(platform::ui::ViewController& viewController, const std::string& location,
                                             const AdsBannerSettings& settings);
  /// Hands the banner to the location's controller, made first when there is none.
  static void addBanner(platform::ui::ViewController& viewController, const std::shared_ptr<platform::ui::View>& banner,
                        const std::string& location, const AdsBannerSettings& settings);
};

class BannerContainerView : public platform::ui::View {
 public:
  struct Services {
    /// The ads controller's banner settings; they outlive the container's banner controllers.
    const AdsBannerSettings* settings = nullptr;
    /// The cross-promotion's banners come from it; none: no cross-promotion banner.
    OrbPromoController* promo = nullptr;
    std::function<bool()> isPad;
  };
  /// The AdMob leaderboard's offset from the container's origin on a tablet.
  static constexpr platform::ui::Point kTabletLeaderboardOffset{20, -24};

  /// A container without banners.
  explicit BannerContainerView(const platform::ui::Rect& frame) : View(frame) {}
  /// Makes and registers every banner at once.
  BannerContainerView(const platform::ui::Rect& frame, platform::ui::ViewController* viewController, std::string location,
                      Services services);

  void setLocation(std::string location) { location_ = std::move(location); }
  const std::string& location() const { return location_; }
  void setupAllBanners();

  const std::shared_ptr<platform::AdMobBannerView>& gBannerView1() const { return gBannerView1_; }
  const std::shared_ptr<OrbPromoBannerView>& orbPromoBanner() const { return orbPromoBanner_; }
  const std::shared_ptr<platform::IAdBannerView>& iAdBannerView() const { return iAdBannerView_; }
  const std::shared_ptr<platform::MoPubBannerView>& mpBannerView() const { return mpBannerView_; }

 private:
  void place(const std::shared_ptr<platform::ui::View>& banner);

  std::shared_ptr<platform::AdMobBannerView> gBannerView1_;
  std::shared_ptr<OrbPromoBannerView> orbPromoBanner_;
  std::shared_ptr<platform::IAdBannerView> iAdBannerView_;
  std::shared_ptr<platform::MoPubBannerView> mpBannerView_;
  std::weak_ptr<platform::ui::ViewController> viewController_;
  platform::ui::ViewController* rawViewController_ = nullptr;
  bool viewControllerIsShared_ = false;
  std::string location_;
  Services services_;
};

}  // namespace velkor
