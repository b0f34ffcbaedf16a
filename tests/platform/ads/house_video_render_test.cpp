/*
 * Plays the house AdColony video through the real controller and renderer, then checks the pixels,
 * the countdown text and the reward. The fixture paints the root view green, so a fully green
 * frame means no ad is on screen. Each test shows the video over that view, moves the test clock
 * with step and settle, and reads the result from the backend, the bitmap and the listener. The
 * video runs for five one-second steps unless a tap on the close button ends it first.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Renderer.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor;
using velkor::test::AdsWorld;
using velkor::test::regionIs;

namespace {

class Rewarded : public AdsControllerRewardedVideoDelegate {
 public:
  void watchedFullVideo() override { ++told; }
  int told = 0;
};

struct HouseVideo : ::testing::Test {
  // Declared first, so the context exists before the other members are built and is still there
  // while they are destroyed.
  test::OffscreenGL gl{960, 640};
  AdsWorld w;
  AdsControllerRewardedVideo videos{{&w.center, &w.backend}};
  Rewarded listener;

  HouseVideo() {
    w.root->view().setBackgroundColor(platform::ui::Color::rgba(0, 1, 0, 1));
    videos.setAdColonyAppId(std::string("house"));
    videos.setAdColonyZoneId(std::string("house"));
    videos.setProvidersPreferenceList(std::vector<std::string>{"adcolony"});
    videos.initVideoProviders();
    videos.addRewardedVideoDelegate(&listener);
  }

  // The frame is 960 by 640 pixels for a 480 by 320 point window, so pixel regions in the tests
  // are twice the point coordinates.
  platform::Bitmap draw() {
    platform::ui::Renderer renderer;
    renderer.beginFrame(0, 0, 960, 640, {480, 320});
    renderer.drawTree(*w.window);
    renderer.endFrame();
    return gl.read();
  }
  // Looks only at the direct subviews of the ad and takes the first label. The two fallback
  // strings tell a missing ad from an ad without a label when a comparison fails.
  std::string countdown() const {
    auto* ad = w.backend.shownAd();
    if (!ad) return "none";
    for (const auto& v : ad->view().subviews()) {
      if (auto* l = dynamic_cast<platform::ui::Label*>(v.get())) return l->text();
    }
    return "no label";
  }
  // Sends Began and Ended at the same point. The clock isn't stepped between them, so both carry
  // the same time.
  void tap(double x, double y) {
    for (auto phase : {platform::TouchEvent::Phase::Began, platform::TouchEvent::Phase::Ended}) {
      platform::TouchEvent e;
      e.phase = phase;
      e.x = x;
      e.y = y;
      e.timestamp = w.clock->monotonic();
      w.window->sendTouch(e);
    }
  }
};

}  // namespace

TEST_F(HouseVideo, CountsDownOverTheScreenAndRewardsAtTheEnd) {
  ASSERT_TRUE(regionIs(draw(), 0, 0, 960, 640, {0, 255, 0}));
  ASSERT_TRUE(videos.showOneVideoOnTopOfController(w.root.get()));
  w.settle();
  EXPECT_EQ(countdown(), "5");
  auto shown = draw();
  EXPECT_FALSE(regionIs(shown, 0, 0, 960, 640, {0, 255, 0}, 40)) << "the video covers the screen";
  EXPECT_FALSE(regionIs(shown, 880, 16, 944, 80, {0, 255, 0}, 40)) << "the close button is drawn";
  // Four steps take the label from 5 to 1 with the ad still up. The fifth, below, ends it and pays
  // the reward.
  for (int i = 0; i < 4; ++i) w.step(1);
  EXPECT_EQ(countdown(), "1");
  EXPECT_EQ(listener.told, 0);
  w.step(1);
  w.settle();
  EXPECT_EQ(listener.told, 1);
  EXPECT_EQ(w.backend.shownAd(), nullptr);
  EXPECT_TRUE(regionIs(draw(), 0, 0, 960, 640, {0, 255, 0}));
}

TEST_F(HouseVideo, TheCloseButtonEndsItEarlyAndRewardsNobody) {
  ASSERT_TRUE(videos.showOneVideoOnTopOfController(w.root.get()));
  w.settle();
  w.step(2);
  // This is point (450, 30), or pixel (900, 60), inside the 880..944 by 16..80 region that the
  // other test checks for the button.
  tap(480 - 8 - 22, 8 + 22);  // the close button, top right
  w.settle();
  EXPECT_EQ(w.backend.shownAd(), nullptr);
  EXPECT_TRUE(regionIs(draw(), 0, 0, 960, 640, {0, 255, 0}));
  // Six more steps go past the five the video would have lasted, so a countdown still running
  // after the close would show up as a late reward.
  for (int i = 0; i < 6; ++i) w.step(1);
  EXPECT_EQ(listener.told, 0);
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:v:ac:i", "ad:v:ac:f"}));
}
