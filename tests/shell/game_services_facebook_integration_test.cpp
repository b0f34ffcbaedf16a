// The launch's Facebook calls against the local Graph server: with a token kept from an earlier
// run the session reopens silently (no login, the player's id and e-mail back from the defaults);
// with the built-in settings nothing opens and nothing is asked of the network.
#include <gtest/gtest.h>

#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/Keychain.hpp"
#include "servers/GraphServer.hpp"
#include "shell/GameServices.hpp"
#include "shop/ShopViewController.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// One launch of the services on temporary defaults, with the clean-up of the shared session, cache
// lock and settings that outlive it.
struct Launch {
  Launch() : services(shop, true, [this]() -> platform::UserDefaults& { return defaults; }) {}
  // Runs while the members still exist. The session is closed first and the main loop pumped for
  // up to 5 seconds until it reports closed; only then are the cache lock and the settings taken
  // away, so the next test starts without them.
  ~Launch() {
    DVXFacebookSessionWithCache::instance().closeSession();
    platform::RunLoop::main().runUntil([] { return !DVXFacebookSessionWithCache::instance().isSessionOpen(); }, 5);
    GameThreadManager::sharedGameThreadManager().setFacebookCacheLock(nullptr);
    platform::ServiceSettings::resetShared();
  }
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  ShopViewController shop;
  // Declared last because it is built from the shop and asks for the defaults through the lambda,
  // so both have to exist before it and outlive it.
  GameServices services;
};

TEST(GameServicesFacebook, AKeptTokenReopensTheSessionSilentlyAtLaunch) {
  test::GraphServer server(*test::GraphServer::loadFixture(test::GraphServer::fixtureFolder("few")));
  server.start();
  auto settings = std::make_shared<platform::ServiceSettings>();
  settings->set("facebook_graph_host", server.host());
  settings->set("facebook_app_id", "123");
  platform::ServiceSettings::setShared(settings);
  // What an earlier run kept: the token (as the keychain item the login writes) and the player.
  const std::string info = "{\"token\":\"" + test::GraphServer::tokenFor("200001") +
                           "\",\"expirationDate\":" + std::to_string(platform::Clock::shared().now() + 3600) +
                           ",\"permissions\":[\"public_profile\",\"user_friends\",\"email\"],\"userId\":\"200001\"}";
  // Clears an item left under the same key, so that the token added next is the only one. That
  // token expires 3600 seconds from now and so is still valid when the session reopens.
  platform::Keychain::shared().remove("org.velkor.game.facebook", "access-token", "");
  ASSERT_EQ(platform::Keychain::shared().add({"org.velkor.game.facebook", "access-token", "", platform::Keychain::kAccessibleAlways,
                                              platform::Bytes(info.begin(), info.end())}),
            platform::Keychain::kSuccess);
  // Written to the standard defaults rather than to the temporary ones that Launch hands to the
  // services, and before the launch, as an earlier run would have left them.
  platform::UserDefaults::standard().set("FBUserLoggedId", platform::PlistValue("200001"));
  platform::UserDefaults::standard().set("FBUserLoggedEmail", platform::PlistValue("mina@example.org"));

  Launch launch;
  // The e-mail is already in the standard defaults at this point, yet the answer is no; it turns
  // to yes only once the session is open.
  EXPECT_FALSE(launch.services.hasLoggedInEmail());
  launch.services.call(ShellCall::FacebookCacheCreate, false);
  launch.services.call(ShellCall::FacebookOpenSession, true);
  auto& session = DVXFacebookSessionWithCache::instance();
  // Opening completes on the main run loop, so the loop has to be pumped, here for at most 20
  // seconds, before the session is examined.
  ASSERT_TRUE(platform::RunLoop::main().runUntil([&] { return session.isSessionOpen(); }, 20));
  EXPECT_EQ(session.loggedUserId(), "200001");
  EXPECT_TRUE(launch.services.hasLoggedInEmail());
  // No hit on the login route shows that the kept token alone reopened the session.
  EXPECT_EQ(server.hits("login"), 0);
  // No expectation follows these two calls; they only have to run through with a session open.
  launch.services.call(ShellCall::FacebookHandleDidBecomeActive, false);
  launch.services.call(ShellCall::GameAnalyticsSetEmail, false);
}

TEST(GameServicesFacebook, TheBuiltInSettingsOpenNothing) {
  platform::ServiceSettings::setShared(std::make_shared<platform::ServiceSettings>());
  Launch launch;
  launch.services.call(ShellCall::FacebookCacheCreate, false);
  launch.services.call(ShellCall::FacebookOpenSession, false);
  // The condition is never true, so the loop runs for the full half second. That gives an opening
  // that arrives late the time to show before the checks.
  platform::RunLoop::main().runUntil([] { return false; }, 0.5);
  EXPECT_FALSE(DVXFacebookSessionWithCache::instance().isSessionOpen());
  EXPECT_FALSE(launch.services.hasLoggedInEmail());
}

}  // namespace
}  // namespace velkor
