/*
 * Runs AppAdsSettings against an AdsController and an AdsControllerRewardedVideo that share one
 * HouseAdBackend, and checks what ends up switched on for free, No Ads and paid players. World
 * holds the controllers, the remote values, the settings table and the lists that record store
 * calls, and settingsFor wires them to a Player as callbacks. A test adjusts the remote values,
 * calls an entry point such as apply, userPaid or setupDVXStoreKit, then reads the outcome back
 * from the controllers or the recorded lists.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/TempDir.hpp"
#include "platform/ads/AdsController.hpp"
#include "platform/ads/AdsControllerEvents.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/ads/AdsControllerRewardedVideoAdColony.hpp"
#include "platform/ads/HouseAdBackend.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "shell/AppAdsSettings.hpp"

using namespace velkor;

namespace {

// The defaults describe a free player in group 1 with no rating prompt due, so a case written as
// {} is that player and a designated initializer names just what differs.
struct Player {
  bool paid = false;
  bool noAds = false;
  int group = 1;
  bool ratingDue = false;
};

// Member order matters: ads and videos receive the addresses of the clock, defaults, center and
// backend, so those are declared first and destroyed last.
struct World {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(5000, 0);
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "d.plist"};
  platform::NotificationCenter center;
  platform::HouseAdBackend backend;
  AdsController ads{{clock.get(), &defaults, &center, &backend}};
  AdsControllerRewardedVideo videos{{&center, &backend}};
  AppAdsSettings::RemoteValues remote;
  std::atomic<bool> videosStarted{false};
  std::vector<std::string> registered;
  int productRequests = 0;
  std::map<std::string, std::string> settings{{"chartboost_app_id", "cb-app"},
                                              {"chartboost_signature", "cb-sig"},
                                              {"adcolony_app_id_free", "ac-free"},
                                              {"adcolony_app_id_paid", "ac-paid"},
                                              {"adcolony_zone_ads", "zone-ads"},
                                              {"adcolony_zone_no_ads", "zone-no-ads"},
                                              {"unity_ads_game_id", "unity"},
                                              {"app_store_id_free", "store-free"},
                                              {"app_store_id_paid", "store-paid"}};
  // The callbacks capture this World by pointer and the player by value. A temporary Player is
  // therefore fine, but the World must outlive the returned settings and must not move.
  AppAdsSettings settingsFor(const Player& p) {
    AppAdsSettings::Collaborators c;
    c.paidEdition = p.paid;
    c.remote = [this] { return remote; };
    // Group membership is answered for the interstitials test alone; asking about another test
    // name gives 0.
    c.abTestGroup = [p](const std::string& test) { return test == AppAdsSettings::kInterstitialsTest ? p.group : 0; };
    c.boughtNoAds = [p] { return p.noAds; };
    c.shouldAskRating = [p] { return p.ratingDue; };
    c.setting = [this](const std::string& name) { return settings[name]; };
    c.ads = &ads;
    c.videos = &videos;
    c.shopProductIDs = [] { return std::vector<std::string>{"velkorfree.noads", "velkorfree.world4"}; };
    c.registerProductId = [this](const std::string& id) { registered.push_back(id); };
    c.requestProductsData = [this] { ++productRequests; };
    // The started flag belongs to the World, so a new World begins with the video providers not
    // yet started even though all tests share one process.
    c.videoProvidersStarted = &videosStarted;
    return AppAdsSettings(std::move(c));
  }
  // Starts from remote values under which the default player gets interstitials, so a test has to
  // change one thing to see them go off.
  World() {
    remote.interstitialProvidersList = std::vector<std::string>{"chartboost"};
    remote.isInterstitialEnabled = true;
    remote.videoAdsProvidersList = std::vector<std::string>{"unityAds", "adcolony"};
  }
};

}  // namespace

TEST(AppAdsSettings, TheInterstitialSwitchAndVideoListByPlayer) {
  struct Case {
    const char* who;
    Player player;
    std::optional<std::vector<std::string>> remoteVideos;
    bool interstitials;
    std::vector<std::string> videoList;
  };
  const std::vector<std::string> both{"unityAds", "adcolony"};
  // Interstitials need a free player in group 1 with no rating due and no No Ads purchase. The
  // video list is filtered to adcolony for anyone who has paid: {"unityAds", "adcolony"} becomes
  // {"adcolony"}, and {"unityAds"} becomes an empty list.
  const Case cases[] = {
      {"free, group 1", {}, both, true, both},
      {"free, group 0", {.group = 0}, both, false, both},
      {"free, rating due", {.ratingDue = true}, both, false, both},
      {"free with No Ads", {.noAds = true}, both, false, {"adcolony"}},
      {"paid", {.paid = true}, both, false, {"adcolony"}},
      {"paid without adcolony", {.paid = true}, std::vector<std::string>{"unityAds"}, false, {}},
      {"free, no list", {}, std::nullopt, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    World w;
    w.remote.videoAdsProvidersList = c.remoteVideos;
    auto s = w.settingsFor(c.player);
    s.apply();
    EXPECT_EQ(w.ads.isInterstitialEnabled(), c.interstitials);
    // The preference list is optional, so equality with a plain vector also requires it to hold a
    // value. Without a remote list apply therefore sets an empty list rather than leaving none.
    EXPECT_EQ(w.videos.providersPreferenceList(), c.videoList);
  }
}

TEST(AppAdsSettings, TheRemoteFlagOffKeepsInterstitialsOff) {
  World w;
  w.remote.isInterstitialEnabled = false;
  w.settingsFor({}).apply();
  EXPECT_FALSE(w.ads.isInterstitialEnabled());
  EXPECT_EQ(w.ads.adapter("chartboost"), nullptr);
}

TEST(AppAdsSettings, ApplyCopiesTimingAndStartsChartboostWithTheSettingsIds) {
  World w;
  w.remote.minInterstitialIntervalInSec = 45;
  w.remote.isInterstitialEnabledOnFirstSession = true;
  w.settingsFor({}).apply();
  EXPECT_EQ(w.ads.minInterstitialIntervalInSec(), 45);
  EXPECT_TRUE(w.ads.isInterstitialEnabledOnFirstSession());
  EXPECT_EQ(w.ads.chartboostId(), "cb-app");
  EXPECT_NE(w.ads.adapter("chartboost"), nullptr);
  EXPECT_TRUE(w.backend.hasInterstitial("chartboost", "EndGame")) << "EndGame cached";

  // In the paid edition the chartboost id is not even handed over, so the check goes further than
  // a switch that is off.
  World paid;
  paid.settingsFor({.paid = true}).apply();
  EXPECT_EQ(paid.ads.adapter("chartboost"), nullptr);
  EXPECT_FALSE(paid.ads.chartboostId().has_value());
}

TEST(AppAdsSettings, BannersGoOffBeforeEachDownload) {
  World w;
  w.settingsFor({}).bannersOff();
  EXPECT_FALSE(w.ads.isBannerEnabled());
  EXPECT_FALSE(w.ads.isBannerEnabledOnFirstSession());
  EXPECT_FALSE(w.ads.bannerProviders().has_value());
}

TEST(AppAdsSettings, VideoProvidersStartOncePerProcessWithTheEditionsIds) {
  struct Case {
    const char* who;
    Player player;
    std::string appId, zone;
    std::optional<std::string> unity;
  };
  // The app id follows the edition, while the zone follows whether ads were paid away. A free
  // player with No Ads thus gets ac-free together with zone-no-ads, and no unity id.
  const Case cases[] = {
      {"free", {}, "ac-free", "zone-ads", "unity"},
      {"free with No Ads", {.noAds = true}, "ac-free", "zone-no-ads", std::nullopt},
      {"paid", {.paid = true}, "ac-paid", "zone-no-ads", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    World w;
    auto s = w.settingsFor(c.player);
    s.apply();
    EXPECT_EQ(w.videos.adColonyAppId(), c.appId);
    EXPECT_EQ(w.videos.adColonyZoneId(), c.zone);
    EXPECT_EQ(w.videos.unityAdsAppId(), c.unity);
    auto* first = w.videos.adapter("adcolony");
    ASSERT_NE(first, nullptr);
    // The same adapter address after a second apply shows that the running provider was kept and
    // not replaced.
    s.apply();
    EXPECT_EQ(w.videos.adapter("adcolony"), first) << "started once";
  }
  World off;
  off.remote.shouldShowVideoAds = false;
  off.settingsFor({}).apply();
  EXPECT_FALSE(off.videosStarted.load());
  EXPECT_EQ(off.videos.adapter("adcolony"), nullptr);
}

TEST(AppAdsSettings, APaymentLeavesOnlyAdColonyWithTheNoAdsZone) {
  World w;
  auto s = w.settingsFor({});
  s.apply();
  // Unity has to be running before the payment, or its absence afterwards would prove nothing.
  ASSERT_NE(w.videos.adapter("unityAds"), nullptr);
  s.userPaid();
  EXPECT_EQ(w.videos.providersPreferenceList(), (std::vector<std::string>{"adcolony"}));
  EXPECT_EQ(w.videos.adapter("unityAds"), nullptr);
  auto* adcolony = static_cast<AdsControllerRewardedVideoAdColony*>(w.videos.adapter("adcolony"));
  ASSERT_NE(adcolony, nullptr);
  // The player here still answers false to boughtNoAds, so the change from zone-ads comes from
  // userPaid itself.
  EXPECT_EQ(adcolony->zoneId(), "zone-no-ads");

  // With no adcolony to keep, a payment removes the list altogether, where apply would have left
  // an empty one.
  World without;
  without.remote.videoAdsProvidersList = std::vector<std::string>{"unityAds"};
  auto s2 = without.settingsFor({});
  s2.apply();
  s2.userPaid();
  EXPECT_FALSE(without.videos.providersPreferenceList().has_value());
  EXPECT_EQ(without.videos.adapter("unityAds"), nullptr);
}

TEST(AppAdsSettings, StoreProductsAreTheRubiesThenTheShopsWhenTheStoreLayerIsOn) {
  const std::vector<std::string> freeRubies{"velkorfree.tworubies",          "velkorfree.twelverubies",
                                            "velkorfree.twentyfourrubies",   "velkorfree.sixtyrubies",
                                            "velkorfree.onehundredtwentyrubies", "velkorfree.onehundredseventyrubies"};
  World w;
  w.settingsFor({}).setupDVXStoreKit();
  EXPECT_EQ(w.registered, freeRubies);
  EXPECT_EQ(w.productRequests, 1);

  World on;
  // useStoreKit adds the shop's own products after the rubies; with it off, the rubies are still
  // registered and the product data is requested once.
  on.remote.useStoreKit = true;
  on.settingsFor({}).setupDVXStoreKit();
  auto expected = freeRubies;
  expected.insert(expected.end(), {"velkorfree.noads", "velkorfree.world4"});
  EXPECT_EQ(on.registered, expected);

  World paid;
  paid.settingsFor({.paid = true}).setupDVXStoreKit();
  EXPECT_EQ(paid.registered.front(), "velkorpro.tworubies");
}
