// The random-game panel on the manual clock of an ads world: the normal and the video look by the
// day's draws and the remote switch, the 1 s watch for the limit to lift, the press's three
// answers (a game, a video, an alert and the failure block) and a video that ends elsewhere.
#include <gtest/gtest.h>

#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/ads/AdsTestSupport.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"
#include "social/OrbFacebookRandomInterfaceController.hpp"
#include "social/OrbFacebookRandomInterfaceProtocol.hpp"

namespace velkor {
namespace {

using platform::ui::View;
using Panel = OrbFacebookRandomInterfaceController;

// Stands in for the screen that owns the two looks. The panel shows one view and hides the other,
// and the tests read the look from their hidden flags.
struct Host : OrbFacebookRandomInterfaceProtocol {
  std::shared_ptr<View> available = View::make<View>(), video = View::make<View>();
  std::shared_ptr<View> viewRandomAvailable() override { return available; }
  void setViewRandomAvailable(std::shared_ptr<View> v) override { available = std::move(v); }
  std::shared_ptr<View> viewRandomWithVideo() override { return video; }
  void setViewRandomWithVideo(std::shared_ptr<View> v) override { video = std::move(v); }
};

// Adds the second pair of views, which has to follow the first pair.
struct HostWithSecondary : Host {
  std::shared_ptr<View> available2 = View::make<View>(), video2 = View::make<View>();
  std::shared_ptr<View> viewRandomAvailableSecondary() override { return available2; }
  std::shared_ptr<View> viewRandomWithVideoSecondary() override { return video2; }
};

class RandomGamePanel : public testing::Test {
 protected:
  /// `draws` random games already drawn in a period that started now.
  void drawn(int draws) {
    // The manager takes its counters from this file, so the file is written before the manager is
    // made. The check at the end proves that the count was read back.
    platform::PlistValue::Dictionary d;
    // A period that starts now keeps the count valid for a whole day; with an old date the limit
    // would already be over.
    d["dateWhenLastRandomQueueRetrievingPeriodWasStarted"] = platform::PlistValue::Date{w.clock->now()};
    // The key is spelled as the manager reads it, "Retrieveing" included. With another spelling
    // the count would not be found and would not come back as `draws`.
    d["randomEventsRetrievedInCurrentRandomQueueRetrieveingPeriod"] = static_cast<std::int64_t>(draws);
    std::filesystem::create_directories(w.dir.path());
    ASSERT_TRUE(platform::PropertyList::writeFile(w.dir / OrbFacebookRandomAppUserRequestManager::kFileName,
                                                  platform::PlistValue(std::move(d)), platform::PropertyList::Format::Xml));
    OrbFacebookRandomAppUserRequestManager::Collaborators c;
    c.clock = w.clock;
    c.documents = w.dir.path();
    c.queueUrl = [] { return std::string(); };
    random = std::make_unique<OrbFacebookRandomAppUserRequestManager>(c);
    ASSERT_EQ(random->randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod(), draws);
  }

  // The panel works on the host by reference, so each test declares its host before the panel. The
  // video switch is a function reading videosOn, and the two blocks only count their calls.
  std::unique_ptr<Panel> panel(OrbFacebookRandomInterfaceProtocol& host) {
    Panel::Collaborators c;
    c.videos = &videos;
    c.videosEnabled = [this] { return videosOn; };
    return std::make_unique<Panel>(*random, host, *w.root, [this] { ++started; }, [this] { ++refused; }, c);
  }

  // Settles first, so that an alert still being presented is found; gives null when the root
  // presents nothing or something other than an alert.
  platform::ui::AlertController* alert() {
    w.settle();
    return dynamic_cast<platform::ui::AlertController*>(w.root->presentedViewController());
  }
  // Closes the alert as a player would, by a touch on its only button, and settles so that what
  // follows the closing has run before the caller checks it.
  void closeAlert() {
    auto* a = alert();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->buttons().size(), 1u);
    EXPECT_EQ(a->buttons()[0]->currentTitle(), "Ok");
    a->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    w.settle();
  }

  // Declared first because the videos object takes pointers to its center and backend, and is
  // destroyed before it.
  test::AdsWorld w;
  AdsControllerRewardedVideo videos{{&w.center, &w.backend}};
  std::unique_ptr<OrbFacebookRandomAppUserRequestManager> random;
  bool videosOn = true;
  int started = 0;
  int refused = 0;
};

TEST_F(RandomGamePanel, TheVideoLookLastsUntilThePeriodEndsThenTheNormalLookReturns) {
  // Five draws use up the day's allowance, so the panel opens on the video look.
  drawn(5);
  HostWithSecondary host;
  auto p = panel(host);
  p->setup();
  EXPECT_TRUE(host.available->isHidden());
  EXPECT_FALSE(host.video->isHidden());
  EXPECT_TRUE(host.available2->isHidden());
  EXPECT_FALSE(host.video2->isHidden());
  EXPECT_TRUE(p->isTimerRunning());

  w.step(3600);
  EXPECT_FALSE(host.video->isHidden()) << "still the same day";
  // With the 3600 s already stepped this makes 86400 s, and the 1 s step goes past the day and
  // lets the watch look again: 3600 + 82800 + 1 = 86401.
  w.clock->advance(86400 - 3600);
  w.step(1);
  EXPECT_FALSE(host.available->isHidden());
  EXPECT_TRUE(host.video->isHidden());
  EXPECT_FALSE(host.available2->isHidden());
  EXPECT_FALSE(p->isTimerRunning()) << "the normal look needs no watch";
  // The limit has lifted, so the press starts a game at once, without a video.
  p->createRandomGame();
  EXPECT_EQ(started, 1);
}

TEST_F(RandomGamePanel, WithVideosOffTheLimitIsAnAlertAndTheFailureBlock) {
  drawn(5);
  videosOn = false;
  Host host;  // no secondary views
  auto p = panel(host);
  p->setup();
  EXPECT_FALSE(host.available->isHidden());
  EXPECT_TRUE(host.video->isHidden());
  // Without videos the panel keeps the normal look even at the limit, and so has no change to
  // watch for.
  EXPECT_FALSE(p->isTimerRunning());
  p->createRandomGame();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->title(), "Reached the max allowed");
  EXPECT_EQ(alert()->message(), "Sorry, but you can only create 5 random games per day.");
  EXPECT_EQ(refused, 0) << "the failure waits for the alert to close";
  closeAlert();
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(started, 0);
}

TEST_F(RandomGamePanel, NoVideoIsAnAlertAndAWatchedVideoStartsTheGameEvenFromAnotherScreen) {
  drawn(5);
  // The app id and the preference list are in place before the providers are initialised.
  videos.setUnityAdsAppId(std::string("house"));
  videos.setProvidersPreferenceList(std::vector<std::string>{"unityAds"});
  videos.initVideoProviders();
  Host host;
  auto p = panel(host);
  p->setup();

  // The provider has no ad to give, so the press has to end in the alert, with no video begun.
  w.backend.script("unityAds").fill = false;
  p->createRandomGame();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->title(), "No Videos Available");
  EXPECT_EQ(alert()->message(), "Please try again later.");
  EXPECT_FALSE(p->isWatchingVideo());
  closeAlert();
  EXPECT_EQ(refused, 1);

  w.backend.script("unityAds").fill = true;
  p->createRandomGame();
  ASSERT_TRUE(p->isWatchingVideo());
  // The reward must still reach the panel after unsetup(), so this may not drop a video that is
  // playing.
  p->unsetup();  // the player leaves the screen while the video plays
  // Steps a second at a time until the ad is gone; the bound of 40 keeps a video that does not end
  // from hanging the test.
  for (int i = 0; i < 40 && w.backend.shownAd(); ++i) w.step(1);
  w.settle();
  EXPECT_EQ(started, 1) << "the reward starts the game";
  EXPECT_FALSE(p->isWatchingVideo());
  // Still the one refusal from the alert above: a watched video does not run the failure block.
  EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace velkor
