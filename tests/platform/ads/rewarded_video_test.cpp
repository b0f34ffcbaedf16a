/*
 * Checks how the rewarded video controller picks a network, rewards the listener and records its
 * events, with a scripted backend in place of real ads. A test passes its preference list through
 * start, shows a video over the root view, then either watches it out or closes it early. The
 * outcome is read from the ad the backend shows, the listener's count and the session event names.
 * Network ids are stored by the fixture, but no provider list is set until a test does so.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/ads/AdsControllerRewardedVideoAdColony.hpp"
#include "platform/ads/AdsLog.hpp"

using namespace velkor;
using velkor::test::AdsWorld;

namespace {

class Rewarded : public AdsControllerRewardedVideoDelegate {
 public:
  void watchedFullVideo() override { ++told; }
  int told = 0;
};

struct Videos : ::testing::Test {
  AdsWorld w;
  // Holds pointers into w, so w has to be declared before it.
  AdsControllerRewardedVideo videos{{&w.center, &w.backend}};
  Rewarded listener;

  Videos() {
    videos.setAdColonyAppId(std::string("house"));
    videos.setAdColonyZoneId(std::string("house"));
    videos.setUnityAdsAppId(std::string("house"));
    videos.addRewardedVideoDelegate(&listener);
  }

  // Stores the list before initVideoProviders, which works from it. It may be called repeatedly on
  // one fixture, as the per-network table below does.
  void start(std::vector<std::string> list) {
    videos.setProvidersPreferenceList(std::move(list));
    videos.initVideoProviders();
  }
  std::string shownNetwork() const {
    auto* ad = w.backend.shownAd();
    return ad ? ad->network() : std::string("none");
  }
  void watchToTheEnd() {
    // The limit of ten steps keeps a video that never finishes from hanging the run. The caller
    // still has to check that the ad is gone.
    for (int i = 0; i < 10 && w.backend.shownAd(); ++i) w.step(1);
    w.settle();
  }
  // Steps once so the close comes partway through the video. A failed ASSERT here leaves only this
  // helper, and the calling test carries on.
  void closeEarly() {
    w.step(1);
    ASSERT_NE(w.backend.shownAd(), nullptr);
    w.backend.shownAd()->tapClose();
    w.settle();
  }
};

}  // namespace

TEST_F(Videos, ThePreferenceOrderDecidesAndAFailingNetworkHandsOn) {
  start({"unityAds", "adcolony"});
  ASSERT_TRUE(videos.isVideoAvailable());
  ASSERT_TRUE(videos.showOneVideoOnTopOfController(w.root.get()));
  EXPECT_EQ(shownNetwork(), "unityAds");
  EXPECT_TRUE(w.tagged.empty()) << "Unity Ads events have no provider code";
  closeEarly();

  // The list is unchanged and still puts unityAds first, but with no fill there the same call
  // falls through to adcolony. The single event checked below is adcolony's, since the unityAds
  // showing recorded nothing.
  w.backend.script("unityAds").fill = false;
  ASSERT_TRUE(videos.showOneVideoOnTopOfController(w.root.get()));
  EXPECT_EQ(shownNetwork(), "adcolony");
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:v:ac:i"}));
}

TEST_F(Videos, NoListOrAnEmptyOneAnswersNoSilently) {
  // Covers both an unset list and a list with no entries. Neither may record an event or show an
  // ad.
  for (auto list : {std::optional<std::vector<std::string>>{}, std::optional<std::vector<std::string>>(std::vector<std::string>{})}) {
    videos.setProvidersPreferenceList(list);
    videos.initVideoProviders();
    EXPECT_FALSE(videos.isVideoAvailable());
    EXPECT_FALSE(videos.showOneVideoOnTopOfController(w.root.get()));
  }
  EXPECT_TRUE(w.tagged.empty());
  EXPECT_EQ(w.backend.shownCount(), 0);
}

// Each network: a video watched to the end rewards once (the listener was added twice), one closed
// early rewards nobody and says so in its events.
TEST_F(Videos, OnlyAVideoWatchedToTheEndRewards) {
  // The constructor has already added this listener. A count of 1 rather than 2 in the table shows
  // that a duplicate is told once.
  videos.addRewardedVideoDelegate(&listener);
  videos.setVungleAppId(std::string("house"));
  struct Case {
    const char* network;
    bool toTheEnd;
    int told;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"adcolony", true, 1, {"ad:v:ac:i", "ad:v:ac:v"}},
      {"adcolony", false, 0, {"ad:v:ac:i", "ad:v:ac:f"}},
      {"unityAds", true, 1, {}},
      {"unityAds", false, 0, {}},
      {"vungle", true, 1, {"ad:v:vu:i", "ad:v:vu:v", "ad:v:vu:d"}},
      {"vungle", false, 0, {"ad:v:vu:i", "ad:v:vu:d"}},
  };
  // All cases share one fixture, so the count and the events are cleared before each. For vungle
  // both endings close with the same last event, and only the middle one marks a full view.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.network) + (c.toTheEnd ? " to the end" : " closed early"));
    listener.told = 0;
    w.clearEvents();
    start({c.network});
    ASSERT_TRUE(videos.showOneVideoOnTopOfController(w.root.get()));
    ASSERT_EQ(shownNetwork(), c.network);
    if (c.toTheEnd) watchToTheEnd();
    else closeEarly();
    EXPECT_EQ(w.backend.shownAd(), nullptr);
    EXPECT_EQ(listener.told, c.told);
    EXPECT_EQ(w.sessionNames(), c.events);
  }
}

TEST_F(Videos, ANetworkWithNothingTracksAFailure) {
  w.backend.script("adcolony").fill = false;
  start({"adcolony"});
  // Both calls answer no, yet the exact comparison below allows just one failure event for the
  // pair.
  EXPECT_FALSE(videos.isVideoAvailable());
  EXPECT_FALSE(videos.showOneVideoOnTopOfController(w.root.get()));
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:v:ac:f"}));
}

TEST_F(Videos, AdaptersAreMadeAsTheirTableSays) {
  std::vector<std::string> lines;
  // The sink captures the local vector by reference, so the previous sink has to be put back
  // before the test returns.
  auto previous = AdsLog::setSink([&](const std::string& l) { lines.push_back(l); });
  start({"adcolony", "applovin", "unityAds"});
  auto* firstUnity = videos.adapter("unityAds");
  auto* firstAdColony = videos.adapter("adcolony");
  // A new zone id followed by a second init replaces the adcolony adapter, while unityAds keeps
  // the same object.
  videos.setAdColonyZoneId(std::string("other"));
  videos.initVideoProviders();
  EXPECT_EQ(videos.adapter("unityAds"), firstUnity) << "made once";
  ASSERT_NE(videos.adapter("adcolony"), firstAdColony) << "replaced";
  EXPECT_EQ(static_cast<AdsControllerRewardedVideoAdColony*>(videos.adapter("adcolony"))->zoneId(), "other");
  // One line for each initVideoProviders call: applovin is tried again every time and finds no
  // manager.
  EXPECT_EQ(lines, (std::vector<std::string>{"Could not find the app lovin manager", "Could not find the app lovin manager"}));

  // Disabling drops the adapters and also clears the list, leaving it unset rather than empty.
  videos.disableVideoProviders();
  EXPECT_EQ(videos.adapter("adcolony"), nullptr);
  EXPECT_FALSE(videos.providersPreferenceList().has_value());
  AdsLog::setSink(std::move(previous));
}

TEST_F(Videos, TheLibraryReceiverRefusesAListThatIsNotOne) {
  start({"adcolony"});
  // A plain string arrives where a list is expected. The list from start stays in force, and the
  // refusal is recorded under an event name that ends with the key.
  videos.setValues(platform::PlistValue(platform::PlistValue::Dictionary{{"rewarded_video_provider_list", "vungle"}}), "v");
  EXPECT_EQ(videos.providersPreferenceList(), (std::vector<std::string>{"adcolony"}));
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"RemoteConfig_WrongType_rewarded_video_provider_list"}));
}
