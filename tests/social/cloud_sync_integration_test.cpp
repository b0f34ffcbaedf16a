// The cloud item sync of earned bikes over the Facebook test world and our data API server: the
// first upload, a sync with nothing to send, bikes recovered from the server, another player, the
// older plain file, and the data API switched off.
#include <gtest/gtest.h>

#include "common/OrbSecureUDID.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "servers/DataApiServer.hpp"
#include "social/FacebookTestWorld.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/VelkorCloud.hpp"

namespace velkor::test {
namespace {

struct Subscriber : CloudProtocol {
  std::vector<std::tuple<std::vector<std::string>, std::string, bool>> calls;
  void acquiredItems(const std::vector<std::string>& items, const std::string& collection, bool recovered) override {
    calls.emplace_back(items, collection, recovered);
  }
};

using Names = std::vector<std::string>;

struct CloudSyncTest : ::testing::Test {
  FacebookTestWorld world{"few"};
  DataApiServer api;
  OrbSecureUDID udid{world.defaults};
  std::unique_ptr<OrbFacebookManager> manager;
  Subscriber subscriber;

  CloudSyncTest() {
    api.start();
    OrbFacebookManager::Collaborators c;
    c.session = world.session.get();
    c.loop = &world.loop;
    c.notifications = &world.notifications;
    c.facebookAppId = [] { return std::string("123"); };
    c.paidEdition = [] { return false; };
    manager = std::make_unique<OrbFacebookManager>(c);
  }
  ~CloudSyncTest() override { world.loop.runUntil([] { return false; }, 0.2); }

  std::shared_ptr<DVXSecureClient> signedClient() {
    auto client = std::make_shared<DVXSecureClient>(api.host(), VelkorCloud::kConsumerKey, DataApiServer::kConsumerSecret,
                                                    &world.http, &world.loop.queue());
    client->setClock(world.clock);
    return client;
  }
  std::unique_ptr<VelkorCloud> makeCloud(bool withApi = true) {
    VelkorCloud::Collaborators c;
    c.facebook = manager.get();
    c.store.emplace(OrbFileSaver::Backing{world.defaults, udid});
    if (withApi) {
      c.httpClient = signedClient();
    } else {
      static const platform::ServiceSettings off;
      c.settings = &off;
    }
    c.loop = &world.loop;
    c.legacyFile = world.dir / "Documents" / "velkorCloud.plist";
    auto cloud = std::make_unique<VelkorCloud>(std::move(c));
    cloud->initWithSubscribers({&subscriber, &subscriber, nullptr});
    cloud->restore();
    return cloud;
  }
  /// Pumps until the subscriber heard `calls` times and the transfers ended.
  void syncAndWait(VelkorCloud& cloud, std::size_t calls) {
    cloud.sync();
    ASSERT_TRUE(world.pumpUntil([&] { return subscriber.calls.size() == calls; }));
    world.loop.runUntil([] { return false; }, 0.5);
  }
};

TEST_F(CloudSyncTest, ALoginUploadsTheOwnedBikesOnceAndAFreshInstallGetsThemBack) {
  auto cloud = makeCloud();
  cloud->safeIncludeItems({"ninja", "hog", "retro"}, "bikes");
  EXPECT_FALSE(cloud->cloud().isSynced("ninja", "bikes"));
  cloud->registerForFacebookLogin();
  manager->performLoginForced(true);
  ASSERT_TRUE(world.pumpUntil([&] { return api.hits("add") == 1 && subscriber.calls.size() == 1; }));
  world.loop.runUntil([] { return false; }, 0.5);
  // One subscriber entry, told the local items. The read and the add run side by side, so the
  // server may answer the read with the add's items already in: recovered either way.
  EXPECT_EQ(std::get<0>(subscriber.calls[0]), (Names{"hog", "ninja", "retro"}));
  EXPECT_EQ(std::get<1>(subscriber.calls[0]), "bikes");
  EXPECT_EQ(api.collections("200001")["bikes"], (std::set<std::string>{"hog", "ninja", "retro"}));
  EXPECT_EQ(manager->authenticationEventListenerCount(), 1u) << "registered again after the login";

  // Kept encrypted: a restored instance has them synced and the player's tokens.
  auto again = makeCloud();
  EXPECT_TRUE(again->cloud().isSynced("retro", "bikes"));
  ASSERT_TRUE(again->cloudClient());
  EXPECT_EQ(again->cloudClient()->userId(), "200001");
  EXPECT_TRUE(again->cloudClient()->accessToken());
  EXPECT_FALSE(world.defaults.object(VelkorCloud::kClientKey).isNone());

  // Nothing unsynced: only the read, no exchange.
  syncAndWait(*again, 2);
  EXPECT_EQ(api.hits("add"), 1);
  EXPECT_EQ(api.hits("read"), 2);
  EXPECT_EQ(api.hits("request_token"), 1);

  // A fresh install of the same player gets them back, recovered.
  world.defaults.remove(VelkorCloud::kSynchronizerKey);
  world.defaults.remove(VelkorCloud::kClientKey);
  auto fresh = makeCloud();
  syncAndWait(*fresh, 3);
  EXPECT_EQ(subscriber.calls[2], std::make_tuple(Names{"hog", "ninja", "retro"}, std::string("bikes"), true));
  EXPECT_TRUE(fresh->cloud().isSynced("hog", "bikes"));
}

TEST_F(CloudSyncTest, ADownloadedBikeReachesTheSubscribersAndAnEarnedOneIsSentAgain) {
  world.logIn();
  api.setCollection("200001", "bikes", {"wc_brazil"});
  auto cloud = makeCloud();
  cloud->safeIncludeItems({"ninja"}, "bikes");
  syncAndWait(*cloud, 1);
  EXPECT_EQ(subscriber.calls[0], std::make_tuple(Names{"ninja", "wc_brazil"}, std::string("bikes"), true));
  EXPECT_TRUE(cloud->cloud().isSynced("wc_brazil", "bikes"));
  EXPECT_TRUE(cloud->cloud().isSynced("ninja", "bikes"));

  // Earned again (a restore of purchases): unsynced, and sent once more.
  cloud->earnedItem("ninja", "bikes");
  EXPECT_FALSE(cloud->cloud().isSynced("ninja", "bikes"));
  syncAndWait(*cloud, 2);
  EXPECT_EQ(api.hits("add"), 2);
  EXPECT_EQ(api.addBodies().back(), nlohmann::json::parse(R"({"o":{"c":"sadd","p":["bikes","ninja"]}})"));
}

TEST_F(CloudSyncTest, AnotherPlayerGetsANewClientAndTheItemsSyncedForTheFirstAreNotResent) {
  world.logIn();
  auto cloud = makeCloud();
  cloud->safeIncludeItems({"ninja"}, "bikes");
  syncAndWait(*cloud, 1);
  ASSERT_EQ(api.hits("add"), 1);
  cloud->handleReceivedCurrentUserInformation({"200002", "Jonas Weber", nullptr});
  ASSERT_TRUE(world.pumpUntil([&] { return subscriber.calls.size() == 2; }));
  world.loop.runUntil([] { return false; }, 0.5);
  EXPECT_EQ(cloud->cloudClient()->userId(), "200002");
  EXPECT_EQ(api.hits("request_token"), 2);
  EXPECT_EQ(api.hits("access_token"), 2);
  EXPECT_EQ(api.hits("add"), 1) << "the synced items carry over without being sent";
  EXPECT_EQ(std::get<0>(subscriber.calls[1]), Names{"ninja"});
}

TEST_F(CloudSyncTest, TheOlderPlainFileIsCarriedOverOnce) {
  const auto legacy = world.dir / "Documents" / "velkorCloud.plist";
  std::filesystem::create_directories(legacy.parent_path());
  platform::PlistValue::Dictionary bikes{{"hog", platform::PlistValue(true)}, {"ninja", platform::PlistValue(false)}};
  ASSERT_TRUE(platform::PropertyList::writeFile(legacy, platform::PlistValue(platform::PlistValue::Dictionary{
                                                            {"bikes", platform::PlistValue(std::move(bikes))}}),
                                                platform::PropertyList::Format::Binary));
  auto cloud = makeCloud();
  EXPECT_FALSE(std::filesystem::exists(legacy));
  EXPECT_TRUE(cloud->cloud().isSynced("hog", "bikes"));
  EXPECT_FALSE(cloud->cloud().isSynced("ninja", "bikes"));
  auto again = makeCloud();
  EXPECT_EQ(again->cloud().itemsforCollection("bikes"), (Names{"hog", "ninja"}));
}

TEST_F(CloudSyncTest, WithoutTheDataApiOrALoginNothingLeavesTheDevice) {
  auto cloud = makeCloud(false);
  cloud->safeIncludeItems({"ninja"}, "bikes");
  cloud->sync();
  world.loop.runUntil([] { return false; }, 0.5);
  EXPECT_TRUE(subscriber.calls.empty()) << "nobody logged in: no sync";
  world.logIn();
  cloud->sync();
  ASSERT_TRUE(world.pumpUntil([&] { return subscriber.calls.size() == 1; }));
  EXPECT_EQ(subscriber.calls[0], std::make_tuple(Names{"ninja"}, std::string("bikes"), false));
  EXPECT_FALSE(cloud->cloud().isSynced("ninja", "bikes"));
  EXPECT_EQ(api.hits("request_token") + api.hits("read") + api.hits("add"), 0);
}

}  // namespace
}  // namespace velkor::test
