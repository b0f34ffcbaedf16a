// The reminders left behind on the way to the background, the remote-configured dated messages and
// the made-up poke, each read back from the real schedule in a temp data root on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerGame.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"
#include "shell/DVXLocalNotificationAsPushModule.hpp"
#include "shell/LocalNotificationReminders.hpp"
#include "shell/MockPokeLocalNotification.hpp"
#include "common/LocalNotification.hpp"
#include "support/MultiplayerGames.hpp"
#include "support/TempDir.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Checks which local notifications are left in the schedule and when they fire: reminders sent on
// leaving, a remote list of dated messages and an invented poke. The fixture builds a scheduler
// over a temp directory and installs its notification object as the shared one, through which the
// code under test reaches that schedule. Tests fill in source callbacks, trigger the sending and
// read the entries back, mostly as offsets from this fixed moment. Cases sharing a fixture clear
// the schedule in between, or earlier entries would be counted again.
constexpr double kNow = 800000000.0;
constexpr double kDay = 86400;

// Equality compares the seconds exactly, with no tolerance. That works because the dates are whole
// seconds, which a double holds without rounding at this size.
struct Reminder {
  double after;
  std::string text;
  std::string button;
  bool operator==(const Reminder&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Reminder's namespace;
// without it a failed comparison prints raw bytes.
void PrintTo(const Reminder& r, std::ostream* os) { *os << "{" << r.after << ", " << r.text << ", " << r.button << "}"; }

class RemindersTest : public ::testing::Test {
 protected:
  // Declaration order matters: the scheduler takes its file from root, and the notifications refer
  // to the scheduler and the clock, so they must be built after them.
  test::TempDir root;
  platform::LocalNotificationScheduler scheduler{platform::LocalNotificationScheduler::defaultFile(root.path())};
  platform::ManualClock clock{kNow};
  LocalNotification notifications{scheduler, clock};

  RemindersTest() { LocalNotification::setShared(&notifications); }
  // Runs before the members are destroyed, so nothing can reach the dead notification object
  // through the shared pointer afterwards.
  ~RemindersTest() override { LocalNotification::setShared(nullptr); }

  // Offsets count from kNow, not from the clock, so a test that moves the clock has to read the
  // entries' own dates instead.
  std::vector<Reminder> scheduled() const {
    std::vector<Reminder> out;
    for (const auto& e : scheduler.scheduledLocalNotifications()) {
      EXPECT_EQ(e.applicationIconBadgeNumber, 1);
      out.push_back({e.fireDate - kNow, e.alertBody, e.alertAction});
    }
    return out;
  }

  static LocalNotificationReminders::Sources plain(std::string message, double sessionAge = 0) {
    LocalNotificationReminders::Sources s;
    s.notificationMessage = [message] { return message; };
    s.sessionAge = [sessionAge] { return sessionAge; };
    s.now = [] { return kNow; };
    return s;
  }
};

// The days count from the session's start, so its age is subtracted: 600 seconds in, day 1 falls
// 86400 - 600 = 85800 seconds from now. The message "Let's race!" means nothing is left to beat
// and yields no reminders.
TEST_F(RemindersTest, ReengagementAtTheFixedDaysFromTheSessionStartUnlessNothingIsLeft) {
  struct Case {
    const char* message;
    double sessionAge;
    std::size_t count;
  };
  // The 1.5-day case has to stay last, because the check after the loop reads what it leaves: a
  // day-1 reminder at 86400 - 129600 = -43200 seconds.
  const Case cases[] = {{"Beat level 3 of Desert!", 600, 9}, {"Let's race!", 600, 0}, {"Beat it", 1.5 * kDay, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    notifications.clearAll();
    LocalNotificationReminders(plain(c.message, c.sessionAge)).sendNotification();
    const auto got = scheduled();
    ASSERT_EQ(got.size(), c.count);
    if (got.empty()) continue;
    const int days[] = {1, 2, 6, 14, 30, 45, 60, 75, 90};
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], (Reminder{days[i] * kDay - c.sessionAge, c.message, "Play"}));
    }
  }
  // A session over a day long hands the day-1 reminder over already past.
  EXPECT_LT(scheduler.scheduledLocalNotifications().front().fireDate, kNow);
}

// The reminder fires one day before the sale ends, so 3 days remaining give an offset of 2. An
// availability of 0 means on sale here, and exactly one day remaining is already too little.
TEST_F(RemindersTest, HolidayLastDayOnlyForABikeOnSaleNotOwnedWithMoreThanADayLeft) {
  auto s = plain("Let's race!");
  auto holiday = [](const char* text, int available, bool owned, double remaining) {
    return LocalNotificationReminders::Holiday{text, [available] { return available; }, [owned] { return owned; },
                                               [remaining] { return remaining; }};
  };
  s.holidays = {holiday("on sale", 0, false, 3 * kDay), holiday("owned", 0, true, 3 * kDay),
                holiday("expired", 1, false, 3 * kDay), holiday("last day", 0, false, kDay)};
  LocalNotificationReminders(s).sendNotification();
  EXPECT_EQ(scheduled(), (std::vector<Reminder>{{2 * kDay, "on sale", "Play"}}));
}

// While the event is locked, group 2 gets one reminder for day 7. With an install 30 days old the
// criteria pass, and groups 1 and 2 get one for day 5. Group 0 gets none in either state.
TEST_F(RemindersTest, WorldCupUnlockRemindersFollowTheCustomWorldTourGroup) {
  struct Case {
    int group;
    int daysSinceInstall;  // 0: still locked; 30: in the intermission
    std::vector<Reminder> reminders;
  };
  const std::string first = "World Tour is AVAILABLE with awesome NEW BIKES! Collect them all!";
  const std::string second = "World Tour is BACK! Don\u2019t miss your last chance!";
  const Case cases[] = {{0, 0, {}},
                        {1, 0, {}},
                        {2, 0, {{7 * kDay, first, "Collect"}}},
                        {0, 30, {}},
                        {1, 30, {{5 * kDay, second, "Play"}}},
                        {2, 30, {{5 * kDay, second, "Play"}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + ", day " + std::to_string(c.daysSinceInstall));
    notifications.clearAll();
    // The environment starts at the installation time and its clock moves to kNow after the
    // manager is built, so the install lies 0 or 30 days back.
    test::WorldCupTestEnvironment world(kNow - c.daysSinceInstall * kDay);
    world.multiplayerUnlocked = false;
    auto worldCup = world.manager(true);
    world.clock->setNow(kNow);
    worldCup->setUnlockCriteria([](std::optional<double> installed) { return installed && *installed + 7 * kDay < kNow; });
    auto s = plain("Let's race!");
    s.worldCup = [&worldCup] { return worldCup.get(); };
    s.abTestGroup = [&c](const std::string& test) { return test == "kABTest_custom_world_tour" ? c.group : 0; };
    LocalNotificationReminders(s).sendNotification();
    EXPECT_EQ(scheduled(), c.reminders);
  }
}

// The event ends in 3 days and the tournaments in 2, so their last-day reminders fall at 2 days
// and 1 day. The comparison also fixes the order of the schedule, which isn't by date: 1, 2, 3, 2,
// 1 days.
TEST_F(RemindersTest, WorldCupLastDayPromotedCountriesAndTournamentsLastDay) {
  test::WorldCupTestEnvironment world(kNow);
  auto worldCup = world.manager(false);
  worldCup->updateFinalDate(kNow + 3 * kDay);
  worldCup->disableStateMachine();
  worldCup->setUnlockCriteria([](std::optional<double>) { return true; });
  auto s = plain("Let's race!");
  s.now = [] { return kNow; };
  s.worldCup = [&worldCup] { return worldCup.get(); };
  s.worldCupTodayBikeText = [](const std::string& country) { return "Twice the chance: " + country; };
  s.festAvailable = [] { return true; };
  s.festTimeLeft = [] { return 2 * kDay; };
  // A remote text is shown as it is, placeholders and all.
  s.festFinalDayText = [] { return std::string("Last day %@ %d %n"); };
  LocalNotificationReminders(s).sendNotification();
  // Daily slots counted back from the end: Brazil, then the United Kingdom, then the United States
  // last; the 4th of July of the event is long past.
  EXPECT_EQ(scheduled(), (std::vector<Reminder>{{kDay, "Twice the chance: Brazil", "Play"},
                                               {2 * kDay, "Twice the chance: England", "Play"},
                                               {3 * kDay, "Twice the chance: United States", "Play"},
                                               {2 * kDay, "Last day to get World Tour Bikes. Don't miss it.", "Play"},
                                               {kDay, "Last day %@ %d %n", "Play"}}));
}

// --- The remote-configured list --------------------------------------------------------------

PlistValue entry(const char* message, const char* date, const char* button = nullptr) {
  // A null argument leaves its key out altogether, which is how the tests build incomplete
  // entries.
  PlistValue::Dictionary d;
  if (message) d["message"] = PlistValue(message);
  if (date) d["date"] = PlistValue(date);
  if (button) d["buttonMessage"] = PlistValue(button);
  return PlistValue(std::move(d));
}

TEST_F(RemindersTest, RemoteListKeepsValidDistinctEntriesSchedulesTheFutureOnesAndClearsOnActivation) {
  platform::NotificationCenter center;
  DVXLocalNotificationAsPushModule module(center, clock);
  const double base = *DVXLocalNotificationAsPushModule::dateFromString("2026/01/01 10:00:00");
  // One hour before the first entry, so that one is still to come while the entry dated a day
  // earlier is 23 hours past.
  clock.setNow(base - 3600);
  module.setValues(PlistValue(PlistValue::Array{
                       entry("Race today", "2026/01/01 10:00:00"),
                       entry("Race today", "2026/01/01 10:00:09", "Go"),  // under 10 s apart: the same
                       entry("Race today", "2026/01/01 10:00:10", "Go"),  // 10 s: another
                       PlistValue(7),                                      // not an entry: skipped
                       entry("No date", nullptr), entry(nullptr, "2026/01/01 10:00:00"),
                       entry("Bad date", "2026-01-01 10:00:00"),
                       entry("Already past", "2025/12/31 10:00:00"),
                   }),
                   "LocalNotification");
  // Kept are the first entry, the one at 10 seconds and the past one, which is held back later, at
  // scheduling. The 10-second entry is 1 second from the dropped one at 9, so the distance is
  // measured against kept entries.
  ASSERT_EQ(module.localNotificationsToSchedule().size(), 3u);
  EXPECT_EQ(module.localNotificationsToSchedule()[0].buttonMessage, "Play");

  center.post(DVXLocalNotificationAsPushModule::kWillResignActive);
  auto got = scheduler.scheduledLocalNotifications();
  ASSERT_EQ(got.size(), 2u) << "the past entry is not scheduled";
  EXPECT_DOUBLE_EQ(got[0].fireDate, base);
  EXPECT_EQ(got[1].alertAction, "Go");
  EXPECT_DOUBLE_EQ(got[1].fireDate, base + 10);

  // An entry from outside the module shows that activation empties the whole schedule, not just
  // the module's own part.
  notifications.send("someone else's", "Play", 60);
  center.post(DVXLocalNotificationAsPushModule::kDidBecomeActive);
  EXPECT_TRUE(scheduler.scheduledLocalNotifications().empty()) << "every reminder goes";

  // A single dictionary is one entry; anything else empties the list.
  module.setValues(entry("One", "2026/01/01 10:00:00"), "LocalNotification");
  EXPECT_EQ(module.localNotificationsToSchedule().size(), 1u);
  module.setValues(PlistValue("text"), "LocalNotification");
  EXPECT_TRUE(module.localNotificationsToSchedule().empty());
}

// --- The made-up poke --------------------------------------------------------------------------

TEST_F(RemindersTest, PokeDrawsAGameWaitingForATurnAndNamesItsOpponentAsPlainText) {
  auto game = [](int state, const char* name) {
    return test::makeGame({.state = state, .otherId = "id", .otherName = name});
  };
  bool enabled = true;
  unsigned draw = 7;
  // The three collaborators are the switch, the delay in seconds and the random draw. Switch and
  // draw are read through references, so later steps can change them.
  MockPokeLocalNotification poke({[&enabled] { return enabled; }, [] { return 3600.0f; }, [&draw] { return draw; }});

  poke.tryToConfigurePokeForGameList({game(1, "Busy"), game(3, "Done")});
  EXPECT_TRUE(scheduled().empty()) << "no game waits for a turn";

  // One game is left after filtering, so a draw of 7 gives index 7 mod 1 = 0. The %@ in the name
  // must not be taken as a format.
  poke.tryToConfigurePokeForGameList({game(1, "Busy"), game(2, "Ana%@")});
  EXPECT_EQ(scheduled(), (std::vector<Reminder>{{3600, "Ana%@ just poked you. Take your turn now !", "Play"}}));

  notifications.clearAll();
  poke.tryToConfigurePokeForGameList({game(0, "A"), game(2, "B"), game(0, "C")});
  EXPECT_EQ(scheduled().at(0).text, "B just poked you. Take your turn now !") << "7 mod 3";

  notifications.clearAll();
  enabled = false;
  poke.tryToConfigurePokeForGameList({game(0, "A")});
  EXPECT_TRUE(scheduled().empty());
}

}  // namespace
}  // namespace velkor
