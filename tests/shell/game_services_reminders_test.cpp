// The reminders the application's services leave on the way to the background: the tournament
// mode's, made at launch and filled from the remote texts, and the poke drawn from the player's
// multiplayer games. Read back from the real schedule in a temp data root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/RemoteConfig.hpp"
#include "fest/FestConfigurations.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"
#include "shell/GameServices.hpp"
#include "common/LocalNotification.hpp"
#include "common/NetworkClock.hpp"
#include "shop/ShopViewController.hpp"
#include "support/MultiplayerGames.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

constexpr double kNow = 800000000.0;

// Never yields a measurement, so no network offset is supplied to the clock and the tests need no
// connection.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

// Runs the services on a manual clock and a notification schedule kept in the temp directory. The
// order of the members matters: the clock precedes the network clock, and the scheduler precedes
// the notifications built on it.
struct ServicesReminders : ::testing::Test {
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
  platform::LocalNotificationScheduler scheduler{platform::LocalNotificationScheduler::defaultFile(dir.path())};
  LocalNotification notifications{scheduler, *clock};
  ShopViewController shop;
  GameServices services{shop, false, [this]() -> platform::UserDefaults& { return defaults; }};

  // The members, services included, are already built when this runs, so the shared pointers are
  // in place for calls in the test body but not for the services' construction.
  void SetUp() override {
    NetworkClock::setShared(&network);
    LocalNotification::setShared(&notifications);
  }
  // The shared pointers refer to members of this fixture and must be cleared before those are
  // destroyed. The game list and the remote text live in singletons, so they are put back for
  // later tests.
  void TearDown() override {
    LocalNotification::setShared(nullptr);
    NetworkClock::setShared(nullptr);
    GameLevelManager::sharedGameLevelManager().setGameList({});
    RemoteConfig::sharedInstance().setValue("singleAboutToEndFormat", platform::PlistValue("The %@ tourney is about to end!"));
  }

  // Keeps the order in which the scheduler returns its entries, so comparisons with this list
  // check order as well as wording.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& e : scheduler.scheduledLocalNotifications()) out.push_back(e.alertBody);
    return out;
  }
};

TEST_F(ServicesReminders, TheTournamentModeMadeAtLaunchRemindsWithTheRemoteTextsAsPlainText) {
  services.call(ShellCall::FestScheduleNotifications, false);
  EXPECT_TRUE(texts().empty()) << "nothing before the launch made the configuration";

  services.call(ShellCall::FestConfigurationsInitWithAnalytics, false);
  ASSERT_NE(services.festConfigurations(), nullptr);
  // Only %@ is replaced by the tournament's name. The stray %d and %n have no arguments, so they
  // must come through unchanged rather than be read as format directives.
  RemoteConfig::sharedInstance().setValue("singleAboutToEndFormat", platform::PlistValue("Hurry, %@! %d %n"));
  // One tournament ending 3600 seconds after the manual clock's time yields two reminders: one
  // that it is about to end and one that it has ended.
  services.festConfigurations()->notificationsTour().updateActiveTournaments({{"Desert", kNow + 3600}});
  services.call(ShellCall::FestScheduleNotifications, false);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Hurry, Desert! %d %n",
                                               "The Desert tourney just ended. Check out the results!"}));

  // Shows the token's path from the entry points to the tournament configuration: bytes 0xbe and
  // 0xef arrive there as the text beef.
  services.entryPoints().didRegisterForRemoteNotificationsWithDeviceToken({0xbe, 0xef});
  EXPECT_EQ(services.festConfigurations()->pushTokenToSend(), "beef");
}

TEST_F(ServicesReminders, ThePokeIsDrawnFromThePlayersMultiplayerGames) {
  auto waiting = test::makeGame({.state = 2, .otherId = "u1", .otherName = "Ana"});
  auto finished = test::makeGame({.state = 3, .otherId = "u2", .otherName = "Bia"});
  // The finished game comes first in the list, so merely taking the first game would name Bia. The
  // single expected text names Ana, from the waiting one.
  GameLevelManager::sharedGameLevelManager().setGameList({finished, waiting});
  services.call(ShellCall::PokeConfigure, false);
  EXPECT_EQ(texts(), std::vector<std::string>{"Ana just poked you. Take your turn now !"});
}

}  // namespace
}  // namespace velkor
