// The World Cup country bikes in the shop, and the cloud items of earned bikes both ways.
#include <gtest/gtest.h>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/ShopViewController.hpp"
#include "social/VelkorCloud.hpp"
#include "support/TempDir.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor::test {
namespace {

struct Unlocks : VelkorAnalytics {
  using VelkorAnalytics::VelkorAnalytics;
  std::vector<std::pair<std::string, int>> log;
  void bikeUnlocked(const std::string& bike, int type) override { log.emplace_back(bike, type); }
};

struct WorldCupBikes : ::testing::Test {
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  GameAnalytics sink;
  std::shared_ptr<Unlocks> unlocks = std::make_shared<Unlocks>(sink, defaults);
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  // No data API and nobody logged in: the sync keeps everything on the device.
  VelkorCloud cloud{cloudOverDefaults()};
  ShopViewController shop;
  int saves = 0;

  VelkorCloud::Collaborators cloudOverDefaults() {
    VelkorCloud::Collaborators c;
    c.store.emplace(OrbFileSaver::Backing{defaults, udid});
    return c;
  }

  WorldCupBikes() {
    WorldCupBike::resetAll();
    achievements.initialize();
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.saveRecords = [this] { ++saves; };
    c.cloud = &cloud;
    c.isInGame = [] { return false; };
    shop.setPurchaseCollaborators(c);
    shop.setAnnouncementCollaborators({nullptr, &achievements, nullptr, nullptr});
    shop.setAnalytics(unlocks);
  }
  ~WorldCupBikes() override { WorldCupBike::resetAll(); }
  void complete(const std::string& country) {
    WorldCupBike* bike = WorldCupBike::bikeWithCountry(country);
    for (const auto& part : bike->partsByRarity()) bike->partPicked(*part);
  }
};

TEST_F(WorldCupBikes, BrazilReplacesNinjaAndTurningItOffLeavesTheStandardBike) {
  const int ninja = BikeCatalogue::bikeTypeBasedOnId("velkorfree.ninjabike", false);
  shop.setOwned(ninja, true);
  shop.equip(ninja);
  complete("Brazil");
  shop.setUseWorldCupBike(true, "Brazil");
  EXPECT_TRUE(shop.useBrazilBike());
  EXPECT_FALSE(shop.isInUse(ninja));
  EXPECT_TRUE(shop.isUsingWorldCupBike("Brazil"));
  EXPECT_EQ(shop.equippedBike(), 28);
  EXPECT_EQ(shop.recentBikes().front(), 28);
  EXPECT_GE(saves, 1);
  // England is not one of the names; the United Kingdom's item is nevertheless "wc_england".
  EXPECT_FALSE(shop.isUsingWorldCupBike("England"));

  shop.setUseWorldCupBike(false, "Brazil");
  EXPECT_FALSE(shop.useBrazilBike());
  EXPECT_EQ(shop.equippedBike(), 0);
  EXPECT_TRUE(shop.noBikeSelected());
}

TEST_F(WorldCupBikes, EarnedCountryBikesReachTheCloudAndTheAnalytics) {
  shop.earnedWorldCupBike("United Kingdom");
  shop.earnedWorldCupBike("England");
  EXPECT_EQ(cloud.cloud().itemsforCollection("bikes"), std::vector<std::string>{"wc_england"});
  EXPECT_FALSE(cloud.cloud().isSynced("wc_england", "bikes"));
  EXPECT_EQ(unlocks->log, (std::vector<std::pair<std::string, int>>{{"United Kingdom", 3}, {"England", 3}}));
}

TEST_F(WorldCupBikes, TheCloudsBikesAreOwnedAndTheEarnedOnesHandedToIt) {
  const int ninja = BikeCatalogue::bikeTypeBasedOnId("velkorfree.ninjabike", false);
  shop.setOwned(ninja, true);
  shop.setupVelkorCloud();
  EXPECT_EQ(cloud.cloud().itemsforCollection("bikes"), std::vector<std::string>{"ninja"})
      << "the bikes earned so far are handed over";
  EXPECT_EQ(cloud.subscribers().size(), 2u) << "the shop and the analytics listener";
  EXPECT_EQ(saves, 0);

  // What a download of the logged-in player's record tells the subscribers.
  shop.acquiredItems({"wc_brazil", "dailybonus", "touchdown", "no_such_bike", "ninja"}, "bikes", true);
  EXPECT_TRUE(WorldCupBike::bikeWithCountry("Brazil")->complete());
  EXPECT_EQ(WorldCupBike::bikeTypesCompleted(), std::vector<int>{28});
  EXPECT_TRUE(shop.comprouDailyBike());
  EXPECT_FALSE(shop.useDailyBike()) << "restored, not equipped";
  EXPECT_TRUE(shop.comprouTouchdownBike());
  EXPECT_EQ(shop.equippedBike(), 0);
  EXPECT_EQ(saves, 1);
  const auto owned = shop.ownedBikes();
  EXPECT_NE(std::find(owned.begin(), owned.end(), 28), owned.end());

  const auto items = shop.bikesOwned();
  EXPECT_EQ(std::set<std::string>(items.begin(), items.end()),
            (std::set<std::string>{"wc_brazil", "dailybonus", "ninja", "touchdown"}));
  // Nothing is ever taken away, and the set-up is done once.
  shop.acquiredItems({}, "bikes", false);
  shop.setupVelkorCloud();
  EXPECT_TRUE(shop.comprouDailyBike());
  EXPECT_EQ(cloud.subscribers().size(), 2u);
}

}  // namespace
}  // namespace velkor::test
