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
  // The player's record at the data service, for the player logged in (nobody at first).
  std::string user;
  VelkorCloud::Collections record;
  VelkorCloud cloud{VelkorCloud::Context{
      {},
      [this] { return user; },
      {[this](const std::string&) { return std::optional<VelkorCloud::Collections>(record); },
       [this](const std::string&, const VelkorCloud::Collections& items) {
         record = items;
         return true;
       }}}};
  ShopViewController shop;
  int saves = 0;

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
  EXPECT_EQ(cloud.items("bikes"), std::set<std::string>{"wc_england"});
  EXPECT_EQ(cloud.syncCount(), 2) << "an unknown name still syncs";
  EXPECT_EQ(unlocks->log, (std::vector<std::pair<std::string, int>>{{"United Kingdom", 3}, {"England", 3}}));
}

TEST_F(WorldCupBikes, ALoggedInPlayersRecordGivesItsBikesBackAndTakesTheEarnedOnes) {
  const int ninja = BikeCatalogue::bikeTypeBasedOnId("velkorfree.ninjabike", false);
  shop.setOwned(ninja, true);
  shop.setupVelkorCloud();
  EXPECT_EQ(cloud.items("bikes"), std::set<std::string>{"ninja"}) << "the bikes earned so far are handed over";
  cloud.sync();
  EXPECT_EQ(saves, 0) << "nobody logged in: the shop hears nothing";

  user = "fb-1";
  record["bikes"] = {"wc_brazil", "dailybonus", "touchdown", "no_such_bike"};
  cloud.sync();
  EXPECT_TRUE(WorldCupBike::bikeWithCountry("Brazil")->complete());
  EXPECT_EQ(WorldCupBike::bikeTypesCompleted(), std::vector<int>{28});
  EXPECT_TRUE(shop.comprouDailyBike());
  EXPECT_FALSE(shop.useDailyBike()) << "restored, not equipped";
  EXPECT_TRUE(shop.comprouTouchdownBike());
  EXPECT_EQ(shop.equippedBike(), 0);
  EXPECT_EQ(saves, 1);
  const auto owned = shop.ownedBikes();
  EXPECT_NE(std::find(owned.begin(), owned.end(), 28), owned.end());
  EXPECT_EQ(record["bikes"], (std::set<std::string>{"wc_brazil", "dailybonus", "touchdown", "no_such_bike", "ninja"}));

  const auto items = shop.bikesOwned();
  EXPECT_EQ(std::set<std::string>(items.begin(), items.end()),
            (std::set<std::string>{"wc_brazil", "dailybonus", "ninja", "touchdown"}));
  // Nothing is ever taken away, and the set-up is done once.
  record["bikes"].clear();
  shop.setupVelkorCloud();
  cloud.sync();
  EXPECT_TRUE(shop.comprouDailyBike());
  EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace velkor::test
