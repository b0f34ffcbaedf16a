// The tournament mode's reminders on the way to the background, read back from the real schedule
// in a temp data root: the joined tournaments' ends as the user defaults keep them, and the full gas.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fest/FestConfigurations.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"
#include "common/LocalNotification.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Fixes the present at one instant, so reminder times can be compared as exact offsets from it.
// Each test stores dates through one short-lived configuration and schedules through another,
// which proves that the data passes through the user defaults and not through memory. The
// reminders are then read back from the scheduler by scheduled(). The shared LocalNotification
// connects the two sides, so the fixture has to install it before a configuration schedules
// anything.
constexpr double kNow = 800000000.0;
constexpr double kMinute = 60;

struct Reminder {
  double at;  // seconds after now
  std::string text;
  // Compares the times exactly, without a tolerance. That works because the offsets are whole
  // seconds, which a double holds without rounding at this size.
  bool operator==(const Reminder&) const = default;
};

// GoogleTest finds this function by its name and uses it to print a reminder when a comparison
// fails.
void PrintTo(const Reminder& r, std::ostream* os) { *os << "{" << r.at << ", " << r.text << "}"; }

class FestRemindersTest : public ::testing::Test {
 protected:
  FestRemindersTest() { LocalNotification::setShared(&notifications); }
  // The shared pointer refers to a member of this fixture. The destructor body runs before members
  // are destroyed, so the pointer is cleared while its target still exists.
  ~FestRemindersTest() override { LocalNotification::setShared(nullptr); }

  FestConfigurations make() {
    FestConfigurations::Collaborators c;
    c.defaults = &defaults;
    c.deviceNow = [] { return kNow; };
    c.networkNow = [] { return kNow; };
    // Returns the fixture's value, so a case chooses the random number by setting the member.
    c.random = [this] { return random; };
    return FestConfigurations(std::move(c));
  }

  // Keeps the scheduler's order, so the comparisons check order as well as content. Badge and
  // action are the same for every reminder and are checked here once for all tests.
  std::vector<Reminder> scheduled() const {
    std::vector<Reminder> out;
    for (const auto& e : scheduler.scheduledLocalNotifications()) {
      EXPECT_EQ(e.applicationIconBadgeNumber, 1);
      EXPECT_EQ(e.alertAction, "Play");
      out.push_back({e.fireDate - kNow, e.alertBody});
    }
    return out;
  }

  // Declared first because the defaults and the schedule keep their files in this folder; it is
  // therefore removed last.
  test::TempDir root;
  platform::UserDefaults defaults{root / "defaults.plist"};
  platform::LocalNotificationScheduler scheduler{platform::LocalNotificationScheduler::defaultFile(root.path())};
  platform::ManualClock clock{kNow};
  LocalNotification notifications{scheduler, clock};
  unsigned random = 0;
};

TEST_F(FestRemindersTest, JoinedTournamentsAreRemindedBeforeAndAfterTheirEndGroupedWithinFiveMinutes) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, double>> joined;  // name, end after now
    unsigned random;
    std::vector<Reminder> reminders;
  };
  // The warning comes 10 minutes before the end, the result 20 seconds after it plus the random
  // number modulo 120: 119 gives 139 seconds, 120 wraps round to 20. An end 25 minutes away gets
  // no warning, one 31 minutes away does. A group takes its times from its first member: ends at
  // 60 and 64 minutes give 50 minutes and 60 minutes 20 seconds. An earlier end joins however far
  // ahead it lies, as 60 minutes does after 120.
  const Case cases[] = {
      {"none joined", {}, 0, {}},
      {"ends in 25 minutes: only the end", {{"Desert", 25 * kMinute}}, 0,
       {{25 * kMinute + 20, "The Desert tourney just ended. Check out the results!"}}},
      {"ends in 31 minutes: both", {{"Desert", 31 * kMinute}}, 119,
       {{21 * kMinute, "The Desert tourney is about to end!"},
        {31 * kMinute + 139, "The Desert tourney just ended. Check out the results!"}}},
      {"already ended", {{"Desert", -kMinute}}, 0, {}},
      {"4 minutes apart share one pair", {{"Desert", 60 * kMinute}, {"Arctic", 64 * kMinute}}, 120,
       {{50 * kMinute, "2 tournaments are about to end!"},
        {60 * kMinute + 20, "2 tournaments just ended. Check out the results!"}}},
      {"6 minutes apart: two pairs", {{"Desert", 60 * kMinute}, {"Arctic", 66 * kMinute}}, 0,
       {{50 * kMinute, "The Desert tourney is about to end!"},
        {60 * kMinute + 20, "The Desert tourney just ended. Check out the results!"},
        {56 * kMinute, "The Arctic tourney is about to end!"},
        {66 * kMinute + 20, "The Arctic tourney just ended. Check out the results!"}}},
      {"an earlier end joins the first group", {{"Desert", 120 * kMinute}, {"Arctic", 60 * kMinute}}, 0,
       {{110 * kMinute, "2 tournaments are about to end!"},
        {120 * kMinute + 20, "2 tournaments just ended. Check out the results!"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scheduler, so reminders of the previous case must go first.
    notifications.clearAll();
    random = c.random;
    std::vector<std::pair<std::string, double>> joined;
    for (const auto& [name, after] : c.joined) joined.emplace_back(name, kNow + after);
    make().notificationsTour().updateActiveTournaments(joined);
    // A later run reads the list the defaults kept.
    make().scheduleNotifications();
    EXPECT_EQ(scheduled(), c.reminders);
    for (const auto& e : scheduler.scheduledLocalNotifications()) {
      EXPECT_EQ(e.userInfo, (std::map<std::string, std::string>{{"type", "tournament"}}));
    }
  }
}

TEST_F(FestRemindersTest, RemoteTextsAreFilledAndAnUnreadableStoredDateIsSkipped) {
  // The date is text where a number belongs. The entry is dropped on reading, so the groups start
  // out empty.
  defaults.set(FestTournamentNotifications::kDefaultsKey,
               platform::PlistValue(platform::PlistValue::Array{
                   platform::PlistValue(platform::PlistValue::Dictionary{{"world", platform::PlistValue("Beach")},
                                                                         {"date", platform::PlistValue("soon")}})}));
  FestConfigurations::Collaborators c;
  c.defaults = &defaults;
  c.deviceNow = [] { return kNow; };
  c.random = [] { return 0u; };
  // Echoes its arguments, so the expected text shows which property and placeholder were asked for
  // and what value was filled in.
  c.text = [](const std::string& property, const std::string& placeholder, const std::string& value) {
    return property + " " + placeholder + "=" + value;
  };
  FestConfigurations fest(std::move(c));
  EXPECT_TRUE(fest.notificationsTour().groups().empty());
  // The ends are 2 minutes apart and form one group of 2. The first is only 10 minutes away, too
  // near for a warning, so a single reminder at 10 minutes 20 seconds remains.
  fest.notificationsTour().updateActiveTournaments({{"Hills", kNow + 10 * kMinute}, {"Dunes", kNow + 12 * kMinute}});
  fest.scheduleNotifications();
  EXPECT_EQ(scheduled(), (std::vector<Reminder>{{10 * kMinute + 20, "aggregateTourneyEndedFormat %d=2"}}));
}

TEST_F(FestRemindersTest, FullGasIsRemindedAtItsDateOnlyWhileAheadAndTheDateSurvivesARestart) {
  // One second in the past is enough for no reminder to be scheduled.
  make().notificationsStamina().updateStaminaFullDate(kNow - 1);
  make().scheduleNotifications();
  EXPECT_TRUE(scheduled().empty()) << "a full date already past";

  make().notificationsStamina().updateStaminaFullDate(kNow + 10 * kMinute);
  make().scheduleNotifications();
  EXPECT_EQ(scheduled(), (std::vector<Reminder>{
                             {10 * kMinute, "Your gas is full! Join tournaments to get more bikes and parts!"}}));

  // An empty date removes the stored one, as the next configuration, reading from the same
  // defaults, confirms.
  make().notificationsStamina().updateStaminaFullDate(std::nullopt);
  EXPECT_FALSE(make().notificationsStamina().staminaFullDate().has_value());
}

TEST_F(FestRemindersTest, TheDeviceTokenWaitsForATournamentsPlayer) {
  FestConfigurations fest = make();
  EXPECT_FALSE(fest.pushTokenToSend().has_value());
  fest.schedulePushToken("0aff");
  // Only one token is held: the later one replaces the earlier. No player exists in this test, so
  // it stays pending.
  fest.schedulePushToken("dead");
  EXPECT_EQ(fest.pushTokenToSend(), "dead");
}

}  // namespace
}  // namespace velkor
