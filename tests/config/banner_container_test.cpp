// The ads library's per-location banner set with every kind of banner: what a container makes and
// registers, and which one banner the choice shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/BannerContainerView.hpp"
#include "config/OrbPromoBannerView.hpp"
#include "platform/ads/Campaign.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/gl/Bitmap.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {
namespace {

namespace ui = platform::ui;

// The screen, settings and loop shared by the containers of one test. The settings point at the
// centre and the loop's queue, so both are declared before them and destroyed after them.
struct BannerSet : ::testing::Test {
  platform::RunLoop loop{std::make_shared<platform::ManualClock>(0, 10)};
  platform::NotificationCenter center;
  AdsBannerSettings settings;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();

  BannerSet() {
    settings.isBannerEnabled = true;
    settings.adMobUnitID = "unit-lib";
    settings.mpAdUnitId = "mp-unit";
    settings.center = &center;
    settings.mainQueue = &loop.queue();
  }
  // The container gets a bare pointer to the screen and the address of the settings, so it keeps
  // neither alive. The lambda copies pad because it can be called after this function has
  // returned.
  std::shared_ptr<BannerContainerView> container(bool pad, const std::string& location = "Shop") {
    BannerContainerView::Services services;
    services.settings = &settings;
    services.isPad = [pad] { return pad; };
    return ui::View::make<BannerContainerView>(ui::Rect(0, 270, 480, 50), screen.get(), location, services);
  }
  // A choice is queued on the loop and not made inside the call that causes it, so a test has to
  // pump before it looks at the banners.
  void settle() {
    for (int i = 0; i < 6; ++i) loop.pump();
  }
  // Names the banners that are not hidden, in a fixed order that is not the provider order.
  // Comparing the whole list with a single name therefore also proves that every other kind is
  // hidden.
  static std::vector<std::string> visible(const BannerController& c) {
    std::vector<std::string> out;
    for (const auto& b : c.adMobBanners()) if (!b->isHidden()) out.push_back("admob");
    if (c.iAdsBanner() && !c.iAdsBanner()->isHidden()) out.push_back("iads");
    if (c.orbPromoBanner() && !c.orbPromoBanner()->isHidden()) out.push_back("orbpromo");
    if (c.moPubBanner() && !c.moPubBanner()->isHidden()) out.push_back("mopub");
    return out;
  }
};

TEST_F(BannerSet, AContainerMakesEachKindAndRegistersThemUnderOneControllerPerLocation) {
  auto phone = container(false);
  ASSERT_EQ(phone->subviews().size(), 3u) << "no cross-promotion banner without a promo controller";
  EXPECT_EQ(phone->gBannerView1()->frame(), ui::Rect(0, 0, 320, 50));
  EXPECT_EQ(phone->mpBannerView()->frame(), ui::Rect(0, 0, 480, 50));
  EXPECT_EQ(phone->mpBannerView()->adUnitId(), "mp-unit");
  EXPECT_EQ(phone->mpBannerView()->loadCount(), 1);

  // A second container for "Shop" on the same screen joins the controller made for the first.
  // AdMob banners add up there, while the single MoPub place goes to the newest banner.
  auto again = container(true);
  EXPECT_EQ(again->gBannerView1()->frame(), ui::Rect(20, -24, 728, 90)) << "the tablet's leaderboard";
  BannerController* shop = BannerControllerRegistry::bannerControllerForLocation(*screen, "Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->adMobBanners().size(), 2u) << "both containers of the location feed one controller";
  EXPECT_EQ(shop->moPubBanner(), again->mpBannerView());
  // The returned container is dropped at once, yet its location still counts below: the registry
  // entry does not depend on the container staying alive.
  container(false, "Pause");
  EXPECT_EQ(BannerControllerRegistry::bannerControllersDict(*screen).size(), 2u);

  // A weak pointer watches the controller without holding it. Both "Shop" containers still exist
  // when the screen goes, so it is the screen that kept the controller alive. The raw pointer shop
  // dangles after the reset and must not be used again.
  std::weak_ptr<BannerController> kept = shop->shared_from_this();
  screen.reset();
  EXPECT_TRUE(kept.expired()) << "the controllers go with their screen";
}

TEST_F(BannerSet, TheFirstLoadedKindInProviderOrderIsTheOnlyOneShown) {
  auto box = container(false);
  // The container makes no cross-promotion banner of its own here, so one is built and registered
  // by hand under the same location.
  auto promo = ui::View::make<OrbPromoBannerView>(box->bounds(), OrbPromoServices{});
  box->addSubview(promo);
  BannerControllerRegistry::addBanner(*screen, promo, "Shop", settings);
  // The pointer can be followed without a check because container() has already registered "Shop"
  // on this screen.
  BannerController& c = *BannerControllerRegistry::bannerControllerForLocation(*screen, "Shop");
  settle();
  EXPECT_TRUE(visible(c).empty()) << "nothing loaded";

  box->mpBannerView()->receiveAd();
  settle();
  EXPECT_EQ(visible(c), std::vector<std::string>{"mopub"});
  // MoPub is still loaded at this point, so AdMob wins by its place in the order and not because
  // the other has gone.
  box->gBannerView1()->receiveAd();
  settle();
  EXPECT_EQ(visible(c), std::vector<std::string>{"admob"}) << "AdMob comes before MoPub";

  // A campaign with its picture makes the cross-promotion banner loaded; it comes first.
  auto campaign = std::make_shared<Campaign>("9", "900", "http://h/9/iphone/a.png", 1.0f, 0);
  // The picture is set before the notification is posted, since the campaign counts as loaded only
  // with it. An image around an empty bitmap is enough.
  campaign->campImage = std::make_shared<ui::Image>(platform::Bitmap{}, 1.0);
  center.post(kAllCampaignsLoaded, nullptr, {{"campaign", campaign}});
  settle();
  EXPECT_EQ(visible(c), std::vector<std::string>{"orbpromo"});
  EXPECT_EQ(c.provider(), "orbpromo");

  // All three kinds lose their content before settle() runs the next choice. Nothing is posted for
  // the change to timesToShow, so the choice has to read the campaign itself again.
  box->gBannerView1()->failToReceiveAd("gone");
  box->mpBannerView()->failToLoadAd();
  campaign->timesToShow = 0;
  settle();
  EXPECT_TRUE(visible(c).empty()) << "a used-up campaign and failed banners show nothing";

  int clicks = 0;
  center.addObserver(nullptr, AdsControllerMPBannerDelegate::kMoPubBannerClicked, nullptr, [&](const auto&) { ++clicks; });
  // The click is counted by the time presentModal() returns, without settle(), and even though
  // this banner has failed and is hidden.
  box->mpBannerView()->presentModal();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace velkor
