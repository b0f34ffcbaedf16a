/*
 * Drives the start barriers, which hold back the World Cup manager and the gift cards until the
 * start-up reports they depend on have come in. Reports go through the run loop's queue, so a test
 * sends them, pumps the loop and only then looks at the barriers or at the call log of the
 * recording services. Group, stars, final date and similar answers are plain fields of those
 * services, which tests change between reports to see the rules follow. A manual clock makes
 * limits in days and seconds exact.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.hpp"
#include "shell/RecordingServices.hpp"
#include "shell/StartBarriers.hpp"
#include "support/WorldCupTestEnvironment.hpp"

namespace velkor {
namespace {

// Answers every measurement with no offset, so the tests depend on no time server.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

class StartBarriersTest : public ::testing::Test {
 protected:
  // Members are built in this order: the loop and the network clock need the clock, and the
  // barriers need the services, the loop's queue and the network clock.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000000.0);
  platform::RunLoop loop{clock};
  NetworkClock ntp{clock, std::make_unique<NoNetwork>()};
  test::RecordingServices services;
  StartBarriers barriers{services, [this](ShellCall c, bool f) { services.call(c, f); }, loop.queue(), ntp,
                         [] { return std::optional<double>(5.0); }};
  test::WorldCupTestEnvironment world{1000000.0};
  // The environment is handed over in the constructor body because world is declared after
  // barriers and does not exist yet while barriers is being built.
  StartBarriersTest() { barriers.setWorldCupEnvironment(world.environment()); }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(services.calls.begin(), services.calls.end(), call));
  }
  // Runs what the reports handed to the main queue.
  void pump() {
    // Pumps until a pass handles nothing, since work run in one pass may queue more.
    while (loop.pump() > 0) {
    }
  }
};

// The barrier counts different reports, not calls: the A/B report sent twice and the clock report
// make two of three, so no manager exists until the remote config report. A repeat after that
// makes no second manager but updates the date and the menu again, hence one creation and two
// refreshes.
TEST_F(StartBarriersTest, WorldCupManagerIsMadeOnTheLastReportWhicheverItIsThenRefreshed) {
  barriers.setupWorldCupInitialization(true);
  barriers.worldCupSyncTask(StartBarriers::kDownloadAb);
  barriers.worldCupSyncTask(StartBarriers::kDownloadAb);
  barriers.worldCupSyncTask(StartBarriers::kDownloadNtp);
  pump();
  EXPECT_FALSE(barriers.hasWorldCupManager());
  barriers.worldCupSyncTask(StartBarriers::kDownloadRconfig);
  EXPECT_FALSE(barriers.hasWorldCupManager()) << "reports reach the barrier on the main queue only";
  pump();
  EXPECT_TRUE(barriers.hasWorldCupManager());
  barriers.worldCupSyncTask(StartBarriers::kDownloadNtp);
  pump();
  EXPECT_EQ(count("WorldCupAvailabilityFactory.createAvailabilityManager"), 1);
  EXPECT_EQ(count("WorldCupAvailabilityManager.updateFinalDateWithFinalDateString:"), 2);
  EXPECT_EQ(count("MainMenuViewController.setupWorldCupInterface"), 2);
}

TEST_F(StartBarriersTest, UnlockRuleFollowsTheABGroup) {
  barriers.setupWorldCupInitialization(false);
  // 6 days and 23 hours are 601200 seconds, one hour short of the 604800 that group 2 asks for.
  const double installed = clock->now() - (6 * 86400 + 23 * 3600);
  struct Case {
    int group;
    int stars;
    std::optional<double> installDate;
    // Group 0 lets everybody in, group 1 asks for 24 stars and ignores the date, and group 2 goes
    // by the install date and ignores the stars, so 99 of them do not help.
    bool unlocked;
  } cases[] = {
      {0, 0, installed, true},
      {1, 23, installed, false},
      {1, 24, installed, true},
      {2, 99, installed, false},                   // six days and 23 hours ago
      {2, 0, clock->now() - 604800.5, true},       // more than seven days ago
      {2, 0, std::nullopt, false},                 // an old user: no install date
  };
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + ", stars " + std::to_string(c.stars));
    services.group = c.group;
    services.stars = c.stars;
    // The first case has to send all three reports to open the barrier; after that a single one is
    // enough to bring the rule up to date.
    if (first) {
      for (const char* t : {StartBarriers::kDownloadNtp, StartBarriers::kDownloadRconfig, StartBarriers::kDownloadAb}) {
        barriers.worldCupSyncTask(t);
      }
      first = false;
    } else {
      barriers.worldCupSyncTask(StartBarriers::kDownloadAb);
    }
    pump();
    ASSERT_TRUE(barriers.unlockCriteria());
    EXPECT_EQ(barriers.unlockCriteria()(c.installDate), c.unlocked);
  }
  // One of the six cases has group 0, and only that one disables the state machine.
  EXPECT_EQ(count("WorldCupAvailabilityManager.disableStateMachine"), 1);
  // An unknown group keeps the rule in force.
  services.group = 7;
  // The rule left in force is that of group 2 from the last cases: 604801 seconds since
  // installation pass, zero seconds do not.
  barriers.worldCupSyncTask(StartBarriers::kDownloadAb);
  pump();
  EXPECT_TRUE(barriers.unlockCriteria()(clock->now() - 604801));
  EXPECT_FALSE(barriers.unlockCriteria()(clock->now()));
}

TEST_F(StartBarriersTest, GiftCardsWaitForTheRestoredProgressAndOfferOnlyOnTheMenus) {
  barriers.startGroupSyncForGiftCards();
  barriers.setupGiftCards();  // the clock finished before the deferred start
  pump();
  EXPECT_FALSE(barriers.hasGiftCardStorage());
  // The storage is made whatever screen is on top; only the offer waits for a menu.
  services.giftCardScreen = false;
  barriers.recordsLoaded();
  pump();
  EXPECT_TRUE(barriers.hasGiftCardStorage());
  EXPECT_EQ(count("GiftCardStorage.initWithAnalytics:timeInstalledApp: YES"), 1);
  EXPECT_EQ(count("topViewController.generatePendingGiftCards"), 0) << "not offered over another screen";
  services.giftCardScreen = true;
  // A further call finds the storage in place, so it makes the offer without creating a second
  // one.
  barriers.setupGiftCards();
  pump();
  EXPECT_EQ(count("topViewController.generatePendingGiftCards"), 1);
  EXPECT_EQ(count("GiftCardStorage.initWithAnalytics:timeInstalledApp: YES"), 1);
}

TEST_F(StartBarriersTest, TheWorldCupManagerIsOpenUntilItsFinalDateForAnUnlockedPlayerItsRuleLetsIn) {
  constexpr double kDay = 86400;
  barriers.setupWorldCupInitialization(false);
  EXPECT_EQ(barriers.worldCupManager(), nullptr);
  services.worldCupFinalDate = clock->now() + 3 * kDay;
  services.multiplayerUnlocked = true;
  services.group = 1;
  services.stars = 24;
  for (const char* t : {StartBarriers::kDownloadNtp, StartBarriers::kDownloadRconfig, StartBarriers::kDownloadAb}) {
    barriers.worldCupSyncTask(t);
  }
  pump();
  // The pointer is kept for the whole test and compared after every report, as later reports must
  // update this manager and not replace it.
  WorldCupAvailabilityManager* manager = barriers.worldCupManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_DOUBLE_EQ(manager->timeLeft(), 3 * kDay);
  EXPECT_TRUE(manager->isAvailable());

  struct Case {
    const char* name;
    int group;
    int stars;
    bool multiplayer;
    std::optional<double> finalDate;  // after now; none: a text that did not decode
    bool available;
  };
  // The rows run in order on one manager and build on each other: the second has no date and is
  // available only because the three days set by the first still stand.
  const Case cases[] = {
      {"multiplayer locked", 1, 24, false, 3 * kDay, false},
      {"a remote date that does not decode keeps the last one", 1, 24, true, std::nullopt, true},
      {"final date passed", 1, 24, true, -1.0, false},
      {"group 1 with 23 stars", 1, 23, true, kDay, false},
      {"group 2 without the event's install date (an old user)", 2, 0, true, kDay, false},
      {"group 0 disables the state machine", 0, 0, true, kDay, true},
  };
  for (const Case& c : cases) {
    services.group = c.group;
    services.stars = c.stars;
    services.multiplayerUnlocked = c.multiplayer;
    services.worldCupFinalDate = c.finalDate ? std::optional<double>(clock->now() + *c.finalDate) : std::nullopt;
    barriers.worldCupSyncTask(StartBarriers::kDownloadRconfig);
    pump();
    EXPECT_EQ(barriers.worldCupManager(), manager) << "one manager for the run";
    EXPECT_EQ(manager->isAvailable(), c.available) << c.name;
  }
  // The state reached in the group 2 row outlasts it, though the manager is available again in the
  // last row.
  EXPECT_EQ(manager->state().state(), WorldCupStateMachine::OldUser) << "group 0 does not disable an old user";
}

}  // namespace
}  // namespace velkor
