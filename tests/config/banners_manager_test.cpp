/*
 * Checks the manager that places an AdMob banner over a screen's iAd view, swaps the two as iAd
 * loads or fails, and asks for a new AdMob ad at intervals. The fixture supplies the views, the
 * clock, the loop and the thread manager, and make() builds the manager from them. Tests then call
 * the manager, or the iAd delegate that it has become, and read hidden flags, view order and
 * request counts. Timed refreshes happen only while a test runs the loop, so the other tests see
 * just the requests they cause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/BannersManager.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "common/Utils.hpp"

namespace velkor {
namespace {

namespace ui = platform::ui;

// A screen's view with the iAd view its interface file holds, and a manager's own timer loop.
struct BannersTest : ::testing::Test {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(0, 100);
  platform::RunLoop loop{clock};
  GameThreadManager threads;
  ui::View::Ptr parent = ui::View::make(ui::Rect(0, 0, 568, 320));
  std::shared_ptr<platform::IAdBannerView> iad = ui::View::make<platform::IAdBannerView>(ui::Rect(44, 0, 480, 32));
  // Stands for the remote setting. The manager reads it through a lambda, so a test can change it
  // after make(); left unset, it holds no number.
  platform::PlistValue refreshRate;

  // The screen size is global state in Utils, so it is put back after each test; otherwise the
  // tablet's size would leak into the next one.
  ~BannersTest() override { Utils::setScreenSize(568, 320); }

  std::unique_ptr<BannersManager> make(bool paid = false, int placement = BannersManager::kUpperCentre,
                                       platform::ADBannerViewDelegate* listener = nullptr) {
    BannersManager::Environment env;
    env.paidEdition = paid;
    env.refresh.threadManager = &threads;
    env.refresh.runLoop = &loop;
    env.refresh.refreshRate = [this] { return refreshRate; };
    return std::make_unique<BannersManager>(1, parent, iad, placement, nullptr, "unit-A", listener, true, env);
  }
  // Position of the view among the parent's subviews, used to compare the order of the two
  // banners. A view that is not in the parent gets the length of the list.
  std::size_t indexIn(const ui::View::Ptr& view) const {
    const auto& subs = parent->subviews();
    return static_cast<std::size_t>(std::find(subs.begin(), subs.end(), view) - subs.begin());
  }
};

TEST_F(BannersTest, FreeEditionLoadsOnceAndReloadsOnlyForAnotherUnitId) {
  auto manager = make();
  ASSERT_EQ(manager->gadBanners().size(), 1u);
  const auto banner = manager->gadBanners()[0];
  EXPECT_EQ(banner->adUnitID(), "unit-A");
  EXPECT_EQ(banner->requestCount(), 1);
  EXPECT_FALSE(banner->isHidden());
  EXPECT_TRUE(iad->isHidden());
  EXPECT_GT(indexIn(banner), indexIn(iad));

  // The count stays at 1 for the ID that is already loaded; the different ID that follows raises
  // it to 2.
  manager->updateAdMobId("unit-A");
  EXPECT_EQ(banner->requestCount(), 1);
  manager->updateAdMobId("unit-B");
  EXPECT_EQ(banner->adUnitID(), "unit-B");
  EXPECT_EQ(banner->requestCount(), 2);

  // The test's own shared pointer keeps the banner alive, so it can check that the destroyed
  // manager took it out of the view.
  manager.reset();
  EXPECT_EQ(banner->superview(), nullptr);
}

TEST_F(BannersTest, PaidEditionNeverLoadsAndHidesWhenAsked) {
  // The banner object exists in the paid edition too, but it is never given a unit ID. Both calls
  // below would cause a request in the free edition.
  auto manager = make(true);
  const auto banner = manager->gadBanners()[0];
  manager->updateAdMobId("unit-B");
  manager->refreshAdMobBanners();
  EXPECT_EQ(banner->requestCount(), 0);
  EXPECT_EQ(banner->adUnitID(), "");
  manager->hideAllBanners();
  EXPECT_TRUE(banner->isHidden());
  EXPECT_TRUE(iad->isHidden());
}

TEST_F(BannersTest, IAdLoadSwapsBannersAndItsFailureBringsThemBackToTheListener) {
  // The manager takes the iAd view's delegate place, so a screen that wants those callbacks is
  // passed in as a listener and gets them forwarded. It is declared before the manager and so
  // outlives it.
  struct Listener : platform::ADBannerViewDelegate {
    int loads = 0, failures = 0;
    void bannerViewDidLoadAd(platform::IAdBannerView*) override { ++loads; }
    void bannerView(platform::IAdBannerView*, const std::string&) override { ++failures; }
  } listener;
  auto manager = make(false, BannersManager::kUpperCentre, &listener);
  const auto banner = manager->gadBanners()[0];
  ASSERT_EQ(iad->delegate(), manager.get());

  iad->delegate()->bannerViewDidLoadAd(iad.get());
  EXPECT_TRUE(manager->isShowingIAD());
  EXPECT_FALSE(iad->isHidden());
  EXPECT_TRUE(banner->isHidden());
  // Hiding is not the only change: the AdMob banner also moves behind the iAd view in the list,
  // the reverse of the order at the start.
  EXPECT_LT(indexIn(banner), indexIn(iad));

  iad->delegate()->bannerView(iad.get(), "no inventory");
  EXPECT_FALSE(manager->isShowingIAD());
  EXPECT_TRUE(iad->isHidden());
  EXPECT_FALSE(banner->isHidden());
  EXPECT_EQ(listener.loads, 1);
  EXPECT_EQ(listener.failures, 1);
  EXPECT_TRUE(iad->delegate()->bannerViewActionShouldBegin(iad.get(), true));
}

TEST_F(BannersTest, NothingShowsAgainAfterHideAll) {
  auto manager = make();
  const auto banner = manager->gadBanners()[0];
  manager->hideAllBanners();
  auto other = ui::View::make(ui::Rect(0, 0, 568, 320));
  // Moving to another view still works after hideAllBanners(). The three calls that follow are the
  // ones that could bring a banner back, and none of them may do so.
  manager->addBannersToView(other);
  EXPECT_EQ(banner->superview(), other.get());
  manager->bannerViewDidLoadAd(iad.get());
  manager->bannerView(iad.get(), "failed");
  manager->resumeShowingBanners();
  EXPECT_TRUE(banner->isHidden());
  EXPECT_TRUE(iad->isHidden());
  EXPECT_TRUE(manager->mustHideBanners());
}

TEST(BannersPlacement, OriginsAgainstTheIAdFrame) {
  const ui::Rect frame(10, 20, 480, 100);
  const ui::Size size{320, 50};
  const struct {
    int placement;
    double x, y;
  } cases[] = {{0, 10, 20}, {1, 10, 70}, {2, 170, 20}, {3, 170, 70}, {4, 90, 70}, {5, 90, 20}, {6, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    const ui::Point p = BannersManager::bannerOrigin(c.placement, frame, size);
    EXPECT_EQ(p.x, c.x) << "placement " << c.placement;
    EXPECT_EQ(p.y, c.y) << "placement " << c.placement;
  }
}

TEST_F(BannersTest, TabletUsesTheLeaderboardCentredOverTheIAdView) {
  // Has to come before make(), because the manager picks the banner's size while it is built. The
  // x below is (1024 - 728) / 2 = 148; y stays 0 although the banner is taller than the 66-point
  // iAd view.
  Utils::setScreenSize(1024, 768);
  iad->setFrame(ui::Rect(0, 0, 1024, 66));
  auto manager = make();
  const ui::Rect frame = manager->gadBanners()[0]->frame();
  EXPECT_EQ(frame.size.width, 728);
  EXPECT_EQ(frame.size.height, 90);
  EXPECT_EQ(frame.origin.x, 148);
  EXPECT_EQ(frame.origin.y, 0);
}

TEST_F(BannersTest, RefreshPeriodIsTheRemoteNumberElseSixtySeconds) {
  auto manager = make();
  EXPECT_EQ(manager->gadRefresher()->refreshPeriod(), 60.0);
  // A text is not converted, even when it holds digits, so the default of 60 stays. The period is
  // worked out at each call, which is why one manager can show all three results.
  refreshRate = platform::PlistValue("30");
  EXPECT_EQ(manager->gadRefresher()->refreshPeriod(), 60.0);
  refreshRate = platform::PlistValue(12.5);
  EXPECT_EQ(manager->gadRefresher()->refreshPeriod(), 12.5);
}

TEST_F(BannersTest, RefreshWaitsForTheRaceAndRearmsEachPeriod) {
  // Set before make() so that the first wait is already 10 seconds. Building the manager makes
  // request 1; the limit of 11 seconds fits one period but not two, so requests 2 and 3 each come
  // from a wait of their own.
  refreshRate = platform::PlistValue(10);
  auto manager = make();
  const auto banner = manager->gadBanners()[0];
  EXPECT_TRUE(threads.getOperationById(GADRefreshPolicy::kQueueId).canSuspend());

  ASSERT_TRUE(loop.runUntil([&] { return banner->requestCount() == 2; }, 11));
  ASSERT_TRUE(loop.runUntil([&] { return banner->requestCount() == 3; }, 11));

  // Three periods pass during the race without a request. Back in the menu, one comes within a
  // second, far less than a period, so it is the held refresh that runs and not a newly started
  // wait.
  threads.isGoingToGame();
  EXPECT_FALSE(loop.runUntil([&] { return banner->requestCount() == 4; }, 30));
  threads.isGoingBackToMenu();
  EXPECT_TRUE(loop.runUntil([&] { return banner->requestCount() == 4; }, 1));

  manager.reset();
  // The condition never holds, so this just runs the loop for three more periods. A timer left
  // behind would fire into the destroyed manager.
  EXPECT_FALSE(loop.runUntil([] { return false; }, 30));
}

}  // namespace
}  // namespace velkor
