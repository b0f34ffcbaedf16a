// The game's A/B wiring against a local file server: the launch's ask for the A/B file reaches the
// real manager, its notifications arrive where the application listens, and a new player is drawn
// into the file's group.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "config/ABTestManagerVelkor.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "shell/GameServices.hpp"
#include "shop/ShopViewController.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

TEST(GameServicesABTests, TheLaunchDownloadPostsOnTheApplicationsCentreAndDrawsANewPlayer) {
  test::LocalHttpServer server;
  server.server().Get("/velkor/ab.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"kABTest_hard_levels_as_one": {"version": 1, "reset": false, "percentage": {"2": 100}}})",
                    "application/json");
  });
  server.start();
  auto settings = std::make_shared<platform::ServiceSettings>();
  settings->set("file_host", server.endpoint());
  platform::ServiceSettings::setShared(settings);
  std::filesystem::remove(platform::Paths::shared().documents() / "abtest.plist");

  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  ShopViewController shop;
  GameServices services(shop, false, [&]() -> platform::UserDefaults& { return defaults; });
  // Only new players are drawn.
  services.call(ShellCall::ABTestSetNewUser, true);

  platform::NotificationCenter center;
  std::vector<std::string> heard;
  // The shared manager outlives this test: it must not keep posting to the centre on the stack.
  struct Restore {
    ~Restore() {
      ABTestManagerVelkor::sharedABTestManager().setNotificationCenter(platform::NotificationCenter::defaultCenter());
      platform::ServiceSettings::resetShared();
    }
  } restore;
  for (const char* name : {AppServices::kABTestDownloaded, AppServices::kABTestDownloadFailed}) {
    center.addObserver(&heard, name, nullptr, [&heard](const platform::Notification& n) { heard.push_back(n.name); });
  }
  services.abTestUpdateInformationFromServer(center);
  ASSERT_TRUE(platform::RunLoop::main().runUntil(
      [&] {
        for (const auto& n : heard) {
          if (n == AppServices::kABTestDownloaded) return true;
        }
        return false;
      },
      20))
      << heard.size();
  EXPECT_EQ(services.abTestGroup("kABTest_hard_levels_as_one"), 2);
  EXPECT_EQ(services.abTestGroup("kABTest_gift_cards"), 0);
}

}  // namespace
}  // namespace velkor
