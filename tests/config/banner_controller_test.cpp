/*
 * Checks how one location's banner controller picks the banner to show, by faking ad loads and
 * failures and reading which views are hidden. An ad event or a posted settings notification
 * queues a new choice on the test's loop, so each step is followed by pumping that loop before the
 * result is read. The controller works from the caller's settings object and not from values fixed
 * at its creation, which lets the tests change a field and post the matching notification. The
 * last test replaces the hand-filled settings with ones taken from an ads controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/BannerController.hpp"
#include "platform/ads/AdsController.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor {
namespace {

namespace ui = platform::ui;

// One location with an AdMob and an iAd banner, its choices run on the test's own loop.
struct BannerControllerTest : ::testing::Test {
  // The controller is declared last and so is destroyed first, while the settings, centre and loop
  // it uses still exist.
  platform::RunLoop loop{std::make_shared<platform::ManualClock>(0, 10)};
  platform::NotificationCenter center;
  AdsBannerSettings settings;
  ui::View::Ptr parent = ui::View::make(ui::Rect(0, 0, 568, 320));
  std::shared_ptr<platform::AdMobBannerView> admob = ui::View::make<platform::AdMobBannerView>();
  std::shared_ptr<platform::IAdBannerView> iad = ui::View::make<platform::IAdBannerView>();
  std::shared_ptr<BannerController> controller;

  // The banners go into the parent view before the controller gets them; the extra AdMob banners
  // of a later test are expected in that same parent. The closing settle() runs the choices queued
  // by adding the banners, so every test starts with nothing pending.
  BannerControllerTest() {
    settings.isBannerEnabled = true;
    settings.adMobUnitID = "unit-lib";
    settings.center = &center;
    settings.mainQueue = &loop.queue();
    parent->addSubview(admob);
    parent->addSubview(iad);
    controller = BannerController::initWithLocation("menu", nullptr, settings);
    controller->addBanner(admob);
    controller->addBanner(iad);
    settle();
  }
  void settle() {
    for (int i = 0; i < 6; ++i) loop.pump();
  }
};

TEST_F(BannerControllerTest, NothingShowsWhenBannersAreOff) {
  struct Case {
    const char* name;
    bool enabled, firstSession, onFirstSession, purchased;
  };
  const Case cases[] = {{"disabled", false, false, false, false},
                        {"first session without permission", true, true, false, false},
                        {"library purchase", true, false, false, true}};
  // Both banners are loaded before the cases run, so a hidden banner is explained by the settings
  // and not by a missing ad.
  admob->receiveAd();
  iad->receiveAd();
  for (const Case& c : cases) {
    // Each case writes all four fields, so nothing is carried over from the case before it. The
    // settings do not announce a change themselves; the controller chooses again because of the
    // notification posted after them.
    settings.isBannerEnabled = c.enabled;
    settings.isFirstSession = c.firstSession;
    settings.isBannerEnabledOnFirstSession = c.onFirstSession;
    settings.userDidPurchase = c.purchased;
    center.post(BannerController::kBannerEnabledChanged);
    settle();
    EXPECT_TRUE(admob->isHidden()) << c.name;
    EXPECT_TRUE(iad->isHidden()) << c.name;
  }
  settings.userDidPurchase = false;
  settings.isBannerEnabledOnFirstSession = true;
  center.post(BannerController::kBannerEnabledChanged);
  settle();
  EXPECT_FALSE(iad->isHidden()) << "the first session with permission shows banners";
}

TEST_F(BannerControllerTest, FirstLoadedInProviderOrderIsTheOneShown) {
  EXPECT_EQ(admob->adUnitID(), "unit-lib");
  EXPECT_TRUE(admob->isHidden() && iad->isHidden()) << "nothing loaded, nothing shown";
  admob->receiveAd();
  settle();
  EXPECT_FALSE(admob->isHidden());
  EXPECT_TRUE(iad->isHidden());
  EXPECT_EQ(controller->provider(), "admob");

  // AdMob is already on screen and still loaded: a banner earlier in the order takes over from a
  // shown one as soon as it loads.
  iad->receiveAd();
  settle();
  EXPECT_FALSE(iad->isHidden()) << "iAd comes before AdMob in the order";
  EXPECT_TRUE(admob->isHidden());
  EXPECT_EQ(controller->provider(), "iads");

  // The failure takes iAd out of the choice, and AdMob comes back without a new ad because it has
  // stayed loaded.
  iad->failToReceiveAd("no inventory");
  settle();
  EXPECT_TRUE(iad->isHidden()) << "a failed banner is hidden even when it was shown";
  EXPECT_FALSE(admob->isHidden());
}

TEST_F(BannerControllerTest, OnlyAnIAdActionInsideTheApplicationCountsAsAClick) {
  int clicks = 0;
  center.addObserver(this, BannerController::kIAdBannerClicked, nullptr, [&](const platform::Notification&) { ++clicks; });
  // The second argument tells whether the action leaves the application. Both calls return true,
  // so the action is allowed either way and just the counting differs.
  EXPECT_TRUE(iad->delegate()->bannerViewActionShouldBegin(iad.get(), true));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(iad->delegate()->bannerViewActionShouldBegin(iad.get(), false));
  EXPECT_EQ(clicks, 1);
  // The observer refers to the local clicks, while the centre belongs to the fixture and outlives
  // it, so it is removed before the test returns.
  center.removeObserver(this);
}

TEST_F(BannerControllerTest, AdMobBannersFollowTheBoostCountAndKeepTheLastOne) {
  // The boost is the wanted number of AdMob banners: the controller has one, so it makes two more
  // with the same unit ID and parent.
  settings.adMobBannerBoost = 3;
  center.post(BannerController::kAdMobBannerCountChanged);
  settle();
  ASSERT_EQ(controller->adMobBanners().size(), 3u);
  for (const auto& banner : controller->adMobBanners()) {
    EXPECT_EQ(banner->superview(), parent.get());
    EXPECT_EQ(banner->adUnitID(), "unit-lib");
  }
  // A copy of the shared pointer, so the comparison below is about the same banner object even
  // after the list has been changed.
  const auto last = controller->adMobBanners().back();
  // Zero still leaves one banner. Removal starts at the front, so the fixture's own banner, the
  // first added, is taken out of its parent.
  settings.adMobBannerBoost = 0;
  center.post(BannerController::kAdMobBannerCountChanged);
  settle();
  ASSERT_EQ(controller->adMobBanners().size(), 1u);
  EXPECT_EQ(controller->adMobBanners()[0], last) << "the first ones go, the last stays";
  EXPECT_EQ(admob->superview(), nullptr);
}

// The library's banner set reads the ads controller itself: switching its banners off (as the
// application does before every download) hides a loaded banner.
TEST(BannerControllerOfAdsController, FollowsTheControllersSwitch) {
  platform::RunLoop loop{std::make_shared<platform::ManualClock>(0, 10)};
  platform::NotificationCenter center;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "d.plist"};
  // The ads controller gets the same centre as the settings below. That is how its switch reaches
  // the banner controller, since this test posts nothing itself.
  AdsController ads{{nullptr, &defaults, &center}};
  AdsBannerSettings settings = AdsBannerSettings::of(ads);
  settings.center = &center;
  settings.mainQueue = &loop.queue();
  auto admob = ui::View::make<platform::AdMobBannerView>();
  // The unit ID is set after the settings were taken from ads and still arrives at the banner, so
  // the settings read the ads controller when asked and hold no early copy.
  ads.setAdMobUnitID(std::string("unit-ads"));
  auto controller = BannerController::initWithLocation("menu", nullptr, settings);
  controller->addBanner(admob);
  admob->receiveAd();
  for (int i = 0; i < 6; ++i) loop.pump();
  EXPECT_EQ(admob->adUnitID(), "unit-ads");
  EXPECT_FALSE(admob->isHidden());
  ads.setIsBannerEnabled(false);
  // The hiding is queued like any other choice, so the loop has to be pumped before the banner is
  // looked at.
  for (int i = 0; i < 6; ++i) loop.pump();
  EXPECT_TRUE(admob->isHidden());
}

}  // namespace
}  // namespace velkor
