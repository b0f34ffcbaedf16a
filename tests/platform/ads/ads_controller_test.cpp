/*
 * Runs the ads controller and its event recorder against a scripted ad back end, a manual clock
 * and recorded analytics. The fixture wires one controller to an AdsWorld, and its set-up call
 * takes the controller through configuration, session check, provider start and caching before a
 * test asks for an ad. Tests then look at the ad on show, the session event names and the logged
 * parameters. Time and queued blocks move only when a test steps or settles the world, so anything
 * posted to the main queue has to be pumped before it is checked.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AdsTestSupport.hpp"
#include "platform/ads/AdsController.hpp"
#include "platform/ads/AdsLog.hpp"
#include "platform/ads/Campaign.hpp"

using namespace velkor;
using velkor::test::AdsWorld;

namespace {

// Both callbacks write to one list, so a test can check the order of clicks and dismissals as well
// as their number.
class Listener : public AdsControllerInterstitialDelegate {
 public:
  void userDismiss(const std::string& location) override { calls.push_back("dismiss " + location); }
  void userClicked(const std::string& location) override { calls.push_back("click " + location); }
  std::vector<std::string> calls;
};

// The controller keeps pointers into w, so w is declared first and outlives it. logLines likewise
// comes before the sink that writes to it.
struct Fixture : ::testing::Test {
  AdsWorld w;
  std::vector<std::string> logLines;
  // Setting a sink hands back the one before it, which the destructor restores while logLines
  // still exists.
  AdsLog::Sink previousLog = AdsLog::setSink([this](const std::string& l) { logLines.push_back(l); });
  AdsController ads{{w.clock.get(), &w.defaults, &w.center, &w.backend}};

  ~Fixture() override { AdsLog::setSink(std::move(previousLog)); }

  /// A returning player (first check long ago) with Chartboost set up the way the game does it.
  void setUpChartboost(std::vector<std::string> providers = {"chartboost"}) {
    // A first check at 0 is well over 300 s before the manual clock's 1000, so this does not count
    // as a first session. It must be stored before didBecomeActive, which makes that decision.
    w.defaults.set(AdsController::kHasLaunchedOnceKey, platform::PlistValue(platform::PlistValue::Date{0}));
    ads.startWitRootViewController(w.root.get());
    ads.setInterstitialProviders(std::move(providers));
    ads.setChartboostId(std::string("house"));
    ads.setChartboostSignature(std::string("house"));
    ads.didBecomeActive();
    // The provider list and ids are in place by now, and caching follows once the providers are
    // started.
    ads.initInterstitialProviders();
    ads.cacheAllInterstitials({"EndGame"});
    // Settling runs the queued load blocks without moving the clock, so interval and session tests
    // still count from the same moment.
    w.settle();
  }
};

}  // namespace

TEST_F(Fixture, ChartboostShowsAtEndGameWithTheEventsOfBothBackEnds) {
  setUpChartboost();
  // Drops whatever the set-up recorded, leaving the events of the show alone.
  w.clearEvents();
  ads.showInterstitialAtLocation("EndGame");
  ASSERT_NE(w.backend.shownAd(), nullptr);
  EXPECT_EQ(w.backend.shownAd()->network(), "chartboost");
  // One show gives two events, one under the provider's code and one under "any". Session names
  // carry location and country; the logged names leave them to the parameters.
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:i:cb:i:EndGame:US", "ad:i:any:i:EndGame:US"}));
  ASSERT_EQ(w.logged.size(), 2u);
  EXPECT_EQ(w.logged[0].name, "ad:i:cb:i");
  EXPECT_EQ(w.logged[0].parameters,
            (AdsEventBackEnds::Parameters{{"location", "EndGame"}, {"country", "US"}, {"device", "iphone"}}));
  EXPECT_EQ(w.tagged[0].attributes.size(), 5u);
  EXPECT_EQ(ads.lastIntersticialDate(), w.clock->now());
}

TEST_F(Fixture, TheIntervalMustHavePassedStrictly) {
  setUpChartboost();
  // Starts the interval without an ad on screen, so shownAd stays null until a show is allowed.
  ads.setHasShowedInterstitialToNow();
  struct Case {
    double after;
    bool shows;
  };
  // The steps add up: 0 s, 120 s, then 120.001 s after the stamp. Exactly 120 s is still refused.
  for (const Case c : {Case{0, false}, Case{120, false}, Case{0.001, true}}) {
    w.step(c.after);
    ads.showInterstitialAtLocation("EndGame");
    EXPECT_EQ(w.backend.shownAd() != nullptr, c.shows) << "at +" << c.after;
  }
}

TEST_F(Fixture, FirstSessionShowsAndCachesNothingUnlessAllowed) {
  ads.startWitRootViewController(w.root.get());
  ads.setInterstitialProviders(std::vector<std::string>{"chartboost"});
  ads.setChartboostId(std::string("house"));
  ads.setChartboostSignature(std::string("house"));
  ads.didBecomeActive();  // the very first check
  ASSERT_TRUE(ads.isFirstSession());
  ads.initInterstitialProviders();
  ads.cacheAllInterstitials({"EndGame"});
  w.settle();
  EXPECT_FALSE(w.backend.hasInterstitial("chartboost", "EndGame"));
  ads.showInterstitialAtLocation("EndGame");
  EXPECT_EQ(w.backend.shownAd(), nullptr);
  EXPECT_TRUE(w.tagged.empty()) << "a refusal by the rules is silent";

  // Still within 300 s: still the first session.
  w.step(299);
  // The session is judged again at each activation: 299 s after the first check it is still the
  // first, and at 301 s it no longer is.
  ads.didBecomeActive();
  EXPECT_TRUE(ads.isFirstSession());
  w.step(2);
  ads.didBecomeActive();
  EXPECT_FALSE(ads.isFirstSession());
  // The caching asked for during the first session was refused, so the location is cached again
  // before the show.
  ads.cacheLocation("EndGame");
  ads.showInterstitialAtLocation("EndGame");
  EXPECT_NE(w.backend.shownAd(), nullptr);
}

TEST_F(Fixture, EveryAdapterRefusingGivesOneGlobalFailure) {
  // Scripted before the set-up, because that is where the ads are cached.
  w.backend.script("chartboost").fill = false;
  setUpChartboost({"chartboost", "flurry", "nosuchnetwork"});
  w.clearEvents();
  ads.showInterstitialAtLocation("EndGame");
  EXPECT_EQ(w.backend.shownAd(), nullptr);
  // Flurry refuses without a screen and says nothing; Chartboost reports its own failure.
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:i:cb:f:EndGame:US", "ad:i:any:f:EndGame:US"}));
  // A failed show leaves no date, so it does not start the interval.
  EXPECT_FALSE(ads.lastIntersticialDate().has_value());
}

TEST_F(Fixture, FlurryShowsOnlyOverAGivenScreen) {
  setUpChartboost({"flurry"});
  ads.showInterstitialAtLocation("EndGame");
  EXPECT_EQ(w.backend.shownAd(), nullptr);
  // The refused attempt just before did not start the interval either, so this one can follow at
  // the same clock time.
  ads.showInterstitialAtLocation("EndGame", w.root.get());
  ASSERT_NE(w.backend.shownAd(), nullptr);
  EXPECT_EQ(w.backend.shownAd()->network(), "flurry");
}

TEST_F(Fixture, AnAbsentAdapterIsLoggedAndSkipped) {
  // An id is given so that the missing adapter, not a missing id, is what gets logged. The next
  // provider in the list still has its turn.
  ads.setHeyzapId(std::string("house"));
  setUpChartboost({"heyzap", "chartboost"});
  EXPECT_EQ(logLines, (std::vector<std::string>{"Could not find the heyzap manager"}));
  EXPECT_EQ(ads.adapter("heyzap"), nullptr);
  ads.showInterstitialAtLocation("EndGame");
  EXPECT_NE(w.backend.shownAd(), nullptr);
}

TEST_F(Fixture, ClickAndCloseAreEventsAndReachListenersOnceOnTheMainQueue) {
  setUpChartboost();
  Listener listener;
  ads.addInterstitialDelegate(&listener);
  // Added twice on purpose: the single click and dismissal below show that a duplicate is ignored.
  ads.addInterstitialDelegate(&listener);
  ads.showInterstitialAtLocation("EndGame");
  w.settle();
  w.clearEvents();
  ASSERT_NE(w.backend.shownAd(), nullptr);
  w.backend.shownAd()->tapPicture();
  EXPECT_TRUE(listener.calls.empty()) << "listeners are told later, on their queue";
  w.backend.shownAd()->tapClose();
  w.settle();
  EXPECT_EQ(w.backend.shownAd(), nullptr);
  EXPECT_EQ(w.root->presentedViewController(), nullptr);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"click EndGame", "dismiss EndGame"}));
  // Unlike a show, a click and a close have no second event under "any".
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:i:cb:c:EndGame:US", "ad:i:cb:d:EndGame:US"}));
  // The listener is local and dies before the fixture's controller, so it has to be taken off.
  ads.removeInterstitialDelegate(&listener);
}

TEST_F(Fixture, ALoadFailureIsReportedByTheNetwork) {
  w.backend.script("chartboost").loadFails = true;
  setUpChartboost();
  // The failure arrives while the set-up caches, before any show, so there is no "any" event
  // beside it.
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:i:cb:f:EndGame:US"}));
}

TEST_F(Fixture, TheLibraryReceiverRefusesWrongTypes) {
  // Each key is judged by itself. The text "30" is refused where a number is wanted and the
  // interval stays at 120, while the other two values are taken.
  ads.setValues(platform::PlistValue(platform::PlistValue::Dictionary{
                    {"min_interstitial_interval", "30"},
                    {"interstitial_provider_list", platform::PlistValue::Array{"flurry"}},
                    {"is_banner_enabled", false}}),
                "ads");
  EXPECT_EQ(ads.minInterstitialIntervalInSec(), 120);
  EXPECT_EQ(ads.interstitialProviders(), (std::vector<std::string>{"flurry"}));
  EXPECT_FALSE(ads.isBannerEnabled());
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"RemoteConfig_WrongType_min_interstitial_interval"}));
  ASSERT_EQ(w.logged.size(), 1u);
  EXPECT_EQ(w.logged[0].name, "RemoteConfig_WrongType_min_interstitial_interval");
}

TEST_F(Fixture, SwitchesPostOnlyOnChange) {
  int posts = 0;
  w.center.addObserver(this, AdsController::kInterstitialEnabledChanged, nullptr,
                       [&](const platform::Notification&) { ++posts; });
  // The switch starts on, so setting it to true changes nothing and posts nothing.
  ads.setIsInterstitialEnabled(true);
  EXPECT_EQ(posts, 0);
  ads.setIsInterstitialEnabled(false);
  EXPECT_EQ(posts, 1);
  // The observer captures the local counter by reference and the centre outlives this body, so it
  // must be removed here.
  w.center.removeObserver(this);
}

TEST_F(Fixture, ThePurchaseFlagStoresWhatItIsGiven) {
  ads.setUserDidPurchase(false);
  EXPECT_FALSE(ads.userDidPurchase());
  ads.setUserDidPurchase(true);
  EXPECT_TRUE(ads.userDidPurchase());
  setUpChartboost();
  ads.showInterstitialAtLocation("EndGame");
  EXPECT_EQ(w.backend.shownAd(), nullptr);
}

TEST(AdsControllerEvents, Codes) {
  EXPECT_EQ(AdsControllerEvents::providerCode("chartboost"), "cb");
  EXPECT_EQ(AdsControllerEvents::providerCode("global"), "any");
  EXPECT_EQ(AdsControllerEvents::providerCode("vungle"), "vu");
  EXPECT_EQ(AdsControllerEvents::providerCode("unityAds"), std::nullopt);
  // Numbers outside the known range fall back to "u", negative ones included, whereas an unknown
  // provider has no code at all.
  for (int n : {-1, 5, 99}) EXPECT_EQ(AdsControllerEvents::eventCode(n), "u") << n;
  for (int n : {-1, 8}) EXPECT_EQ(AdsControllerEvents::videoEventCode(n), "u") << n;
  EXPECT_EQ(AdsControllerEvents::videoEventCode(2), "v");
  EXPECT_EQ(AdsControllerEvents::videoEventCode(7), "d");
}

TEST(AdsControllerEvents, RecordsAndParameters) {
  AdsWorld w;
  Campaign campaign;
  campaign.campaignId = "7";
  campaign.appId = "42";
  AdsControllerEvents::trackInterstitialAdEventWithProvider(3, std::string("EndGame"), "orbpromo", &campaign);
  ASSERT_EQ(w.tagged.size(), 1u);
  // The campaign adds two attributes to the usual five.
  EXPECT_EQ(w.tagged[0].attributes.size(), 7u);
  EXPECT_EQ(w.tagged[0].attributes["campaign_app_id"].stringValue(), "42");

  // No country: the service's list stops at it.
  w.clearEvents();
  w.country.reset();
  w.pad = true;
  AdsControllerEvents::trackInterstitialAdEventWithProvider(1, std::string("EndGame"), "chartboost");
  AdsControllerEvents::trackVideoAdEventWithProvider(1, "adcolony");
  EXPECT_EQ(w.sessionNames(), (std::vector<std::string>{"ad:i:cb:i:EndGame:(null)", "ad:v:ac:i"}));
  // The parameters end at the missing country, so the device is left out too although pad is set.
  // The video event has no location, which leaves its list empty.
  EXPECT_EQ(w.logged[0].parameters, (AdsEventBackEnds::Parameters{{"location", "EndGame"}}));
  EXPECT_TRUE(w.logged[1].parameters.empty());

  w.clearEvents();
  w.country = "PT";
  AdsControllerEvents::trackVideoAdEventWithProvider(2, "unityAds");
  // A provider without a code records nothing, rather than an event with a gap in its name.
  EXPECT_TRUE(w.tagged.empty());
  AdsControllerEvents::trackVideoAdEventWithProvider(2, "vungle");
  EXPECT_EQ(w.logged[0].parameters, (AdsEventBackEnds::Parameters{{"country", "PT"}, {"device", "ipad"}}));
}

TEST(AdsControllerEvents, BannerClicksBecomeEvents) {
  AdsWorld w;
  // Constructing the controller is enough to turn banner notifications into events; no call on it
  // is needed.
  AdsController ads{{w.clock.get(), &w.defaults, &w.center, &w.backend}};
  w.center.post("adMobBannerClicked", nullptr, {{"location", std::string("ignored")}});
  w.center.post("orbPromoBannerClicked", nullptr, {{"location", std::string("Menu")}});
  ASSERT_EQ(w.tagged.size(), 2u);
  EXPECT_EQ(w.tagged[0].name, "ad:b:am:c");
  // The location posted with the first banner is not used, and its attribute reads "(null)". The
  // second banner's location is kept.
  EXPECT_EQ(w.tagged[0].attributes["ad_location"].stringValue(), "(null)");
  EXPECT_EQ(w.tagged[1].attributes["ad_location"].stringValue(), "Menu");
}
