// The earned bikes through the cloud item sync, end to end: a player's owned bike goes up to our
// data API at the Facebook login, and a fresh installation logged in as the same player gets it
// back, the shop marking it owned.
#include <gtest/gtest.h>

#include "common/OrbSecureUDID.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "servers/DataApiServer.hpp"
#include "shop/ShopViewController.hpp"
#include "social/FacebookTestWorld.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/VelkorCloud.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor::test {
namespace {

// One installation: its own store and defaults, a shop and the cloud sync over the shared world.
struct Installation {
  // Gives each installation a folder named after it, so two of them share no defaults or saved
  // items and can meet only through the Facebook session and the API. The cloud is built before
  // the shop receives its pointer.
  Installation(FacebookTestWorld& world, DataApiServer& api, OrbFacebookManager& facebook, const std::string& name)
      : dir(world.dir / name), defaults(dir / "defaults.plist"), udid(defaults) {
    VelkorCloud::Collaborators c;
    c.facebook = &facebook;
    c.store.emplace(OrbFileSaver::Backing{defaults, udid});
    // Requests run over the shared world's HTTP and queue, so pumping the world is what moves them
    // along.
    c.httpClient = std::make_shared<DVXSecureClient>(api.host(), VelkorCloud::kConsumerKey,
                                                     DataApiServer::kConsumerSecret, &world.http, &world.loop.queue());
    c.httpClient->setClock(world.clock);
    c.loop = &world.loop;
    cloud = std::make_unique<VelkorCloud>(std::move(c));
    achievements.initialize();
    ShopViewController::PurchaseCollaborators p;
    p.defaults = &defaults;
    p.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    // Saving is only counted; no progress file is written here.
    p.saveRecords = [this] { ++saves; };
    p.cloud = cloud.get();
    p.isInGame = [] { return false; };
    shop.setPurchaseCollaborators(p);
    shop.setAnnouncementCollaborators({nullptr, &achievements, nullptr, nullptr});
    shop.setAnalytics(std::make_shared<VelkorAnalytics>(sink, defaults));
  }

  // The order of these members matters: defaults lives in dir, and udid is built on defaults.
  std::filesystem::path dir;
  platform::UserDefaults defaults;
  OrbSecureUDID udid;
  GameAnalytics sink;
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  // Declared before shop and so destroyed after it, because the shop holds a raw pointer to it.
  std::unique_ptr<VelkorCloud> cloud;
  ShopViewController shop;
  int saves = 0;
};

TEST(ShopCloud, AnOwnedBikeGoesUpAtTheLoginAndComesBackOnAFreshInstallation) {
  // This state is static and outlives the test, so it is reset at both ends.
  WorldCupBike::resetAll();
  FacebookTestWorld world("few");
  DataApiServer api;
  api.start();
  OrbFacebookManager::Collaborators f;
  f.session = world.session.get();
  f.loop = &world.loop;
  f.notifications = &world.notifications;
  f.facebookAppId = [] { return std::string("123"); };
  f.paidEdition = [] { return false; };
  OrbFacebookManager facebook(f);
  const int ninja = BikeCatalogue::bikeTypeBasedOnId("velkorfree.ninjabike", false);

  {
    // The inner scope destroys this installation before the fresh one exists, so the bike can only
    // come back from the API.
    Installation first(world, api, facebook, "first");
    first.shop.setOwned(ninja, true);
    // The bike is owned before the cloud is set up and the login happens, so the login has
    // something to send.
    first.shop.setupVelkorCloud();
    facebook.performLoginForced(true);
    ASSERT_TRUE(world.pumpUntil([&] { return api.hits("add") == 1; }));
    // The condition never holds, so the loop runs its full half second and gives stray requests
    // time to show up.
    world.loop.runUntil([] { return false; }, 0.5);
    // The API keeps the short name: velkorfree.ninjabike is stored as ninja.
    EXPECT_EQ(api.collections("200001")["bikes"], std::set<std::string>{"ninja"});
  }

  Installation fresh(world, api, facebook, "fresh");
  EXPECT_FALSE(fresh.shop.isOwned(ninja));
  fresh.shop.setupVelkorCloud();
  // The shared Facebook manager is already logged in, so no new login starts the sync and the test
  // asks for it.
  fresh.cloud->sync();
  ASSERT_TRUE(world.pumpUntil([&] { return fresh.shop.isOwned(ninja); }));
  EXPECT_GE(fresh.saves, 1) << "the progress is saved with the recovered bike";
  world.loop.runUntil([] { return false; }, 0.5);
  EXPECT_EQ(api.hits("add"), 1) << "the recovered bike is synced, not sent again";
  WorldCupBike::resetAll();
}

}  // namespace
}  // namespace velkor::test
