// The game service and notification entry points over the local game service and a real
// achievements manager: sign-in and the cache, tokens and payloads handed in as the platform
// would.
#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "progress/AchievementsManager.hpp"
#include "shell/GameCenterEntryPoints.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;
using State = GameCenterEntryPoints::ApplicationState;

// Wires the entry points to recording hooks: each hook appends a short text to calls, so a test
// can compare both which hooks ran and in what order. The state and push answers are read from
// members at the time of the call, so a test changes them by plain assignment.
class EntryPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    achievements.initialize();
    GameCenterEntryPoints::Collaborators c;
    c.gameCenter = &gameCenter;
    c.achievements = &achievements;
    c.applicationState = [this] { return state; };
    c.isPushNotificationEnabled = [this] { return pushEnabled; };
    c.canSendText = [] { return false; };
    c.sendPushNotificationToken = [this](const std::string& t) { calls.push_back("upload " + t); };
    c.schedulePushToken = [this](const std::string& t) { calls.push_back("fest " + t); };
    c.trySyncAllGames = [this] { calls.push_back("sync"); };
    c.errorForUserNotifications = [this] { calls.push_back("analytics error"); };
    c.askedForUserNotifications = [this] { calls.push_back("analytics asked"); };
    c.sendStatusForUserNotifications = [this](bool on) { calls.push_back(on ? "analytics on" : "analytics off"); };
    c.appTriggeredFromRemoteNotification = [this](const std::optional<std::string>& text) {
      calls.push_back("opened remote " + text.value_or("(none)"));
    };
    c.appTriggeredFromLocalNotification = [this](const std::optional<std::string>& text) {
      calls.push_back("opened local " + text.value_or("(none)"));
    };
    entry.setCollaborators(std::move(c));
  }

  test::TempDir dir;
  // The clock is moved by hand, so no real time passes for the loop. The manager below also runs
  // the blocks it is handed at once, so these tests never have to pump the loop.
  platform::RunLoop loop{std::make_shared<platform::ManualClock>(0, 0)};
  platform::GameCenter gameCenter{dir / "GameCenter" / "player.plist"};
  AchievementsManager achievements{dir / "achievements.plist", loop, [](std::function<void()> b) { b(); },
                                   [](const std::string&, float) {}};
  // Declared after the game service and the achievements manager because it is given plain
  // pointers to both; members are destroyed in reverse order, so it goes first.
  GameCenterEntryPoints entry;
  State state = State::Active;
  bool pushEnabled = false;
  std::vector<std::string> calls;
};

TEST_F(EntryPointsTest, SignInFillsTheNameAndTheCacheAndUnknownReportsJoinIt) {
  // Signs in on the service directly, so that two achievements are already stored there before the
  // entry points ask for anything.
  gameCenter.authenticate({});
  gameCenter.reportAchievement("ach.a", 100);
  gameCenter.reportAchievement("ach.b", 40);
  // With the service unavailable, sign-in leaves the name unset and the cache empty, even though
  // the service holds two achievements.
  gameCenter.setAvailable(false);
  entry.authenticateLocalPlayer();
  EXPECT_FALSE(entry.gameCenterName().has_value());
  EXPECT_EQ(entry.getNumberOfAchievements(), 0u);

  gameCenter.setAvailable(true);
  entry.authenticateLocalPlayer();
  EXPECT_TRUE(entry.gameCenterName().has_value());
  EXPECT_EQ(entry.getNumberOfAchievements(), 2u);
  // Only ach.a, at 100 percent, counts as completed; ach.b stands at 40, which gives two cached
  // and one completed.
  EXPECT_EQ(entry.getNumberOfAchievementsCompleted(), 1u);

  // This identifier was not among those returned at sign-in, so reporting it adds an entry: the
  // total goes from 2 to 3 and, at 100 percent, the completed count from 1 to 2. The report also
  // reaches the service.
  entry.reportAchievementIdentifier("ach.never.returned", 100.0f);
  EXPECT_EQ(entry.getNumberOfAchievements(), 3u);
  EXPECT_EQ(entry.getNumberOfAchievementsCompleted(), 2u);
  EXPECT_DOUBLE_EQ(gameCenter.achievementPercent("ach.never.returned"), 100.0);
}

TEST_F(EntryPointsTest, TokensBecomeLowerCaseHexAndTheDesktopRegistrationFails) {
  // Each byte becomes exactly two digits with its leading zero kept: 0x0A gives 0a and 0x00 gives
  // 00, so four bytes make eight characters.
  EXPECT_EQ(GameCenterEntryPoints::tokenText({0x0A, 0xFF, 0x00, 0x9c}), "0aff009c");
  entry.didRegisterForRemoteNotificationsWithDeviceToken({});
  EXPECT_TRUE(calls.empty()) << "an empty token changes nothing";
  entry.didRegisterForRemoteNotificationsWithDeviceToken({0xDE, 0xAD});
  EXPECT_EQ(entry.pushNotificationToken(), "dead");
  // The comparison fixes the order as well: upload, then the tournament hook, then the analytics
  // status.
  EXPECT_EQ(calls, (std::vector<std::string>{"upload dead", "fest dead", "analytics on"}));

  calls.clear();
  // The token from the registration above is still set here, so finding it empty afterwards shows
  // that a failed registration clears it.
  entry.registerNotifications();
  EXPECT_FALSE(entry.pushNotificationToken().has_value()) << "no push service: the token is cleared";
  EXPECT_EQ(calls, (std::vector<std::string>{"analytics asked", "analytics error"}));
}

TEST_F(EntryPointsTest, OnlyANotificationThatOpenedTheGameIsReported) {
  // One row per payload: the application state when it arrives and the full list of hook calls
  // expected from it.
  struct Case {
    const char* name;
    PlistValue payload;
    State state;
    std::vector<std::string> calls;
  };
  const PlistValue::Dictionary noBody{{"title", PlistValue("Hi")}};
  const Case cases[] = {
      {"text alert, opened", PlistValue(PlistValue::Dictionary{{"alert", PlistValue("Your turn!")}}), State::Inactive,
       {"sync", "opened remote Your turn!"}},
      {"dictionary with body", PlistValue(PlistValue::Dictionary{{"alert", PlistValue(PlistValue::Dictionary{{"body", PlistValue("Race")}})}}),
       State::Background, {"sync", "opened remote Race"}},
      {"dictionary without body", PlistValue(PlistValue::Dictionary{{"alert", PlistValue(noBody)}}), State::Inactive,
       {"sync", "opened remote (none)"}},
      {"while active", PlistValue(PlistValue::Dictionary{{"alert", PlistValue("Your turn!")}}), State::Active, {"sync"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    // Set before the payload is delivered, since the hook reads it during the call. Every row
    // expects a sync, the active one included; only the opened report depends on the state.
    state = c.state;
    entry.didReceiveRemoteNotification(c.payload);
    EXPECT_EQ(calls, c.calls) << c.name;
  }
  calls.clear();
  state = State::Active;
  // Delivered while active, this adds nothing. The same text delivered again while inactive gives
  // the single entry expected below, and no sync goes with it.
  entry.didReceiveLocalNotification("Let's race!");
  state = State::Inactive;
  entry.didReceiveLocalNotification("Let's race!");
  EXPECT_EQ(calls, std::vector<std::string>{"opened local Let's race!"});
}

// The two achievements credited by the device: the push one only while push is allowed, the text
// one only where the device cannot send text messages; each is counted on pending achievements of
// active groups only, so a completed one is never counted again.
TEST_F(EntryPointsTest, DeviceAchievementsAreCountedOnlyWhenTheDeviceEarnsThem) {
  auto group = achievements.getAchievementGroup("kAchivGroupCreateGameBike");
  ASSERT_TRUE(group);
  auto push = group->getAchievement("kAchivPushNotificationOn");
  auto sms = group->getAchievement("kAchivCreateGameWithSMS");
  ASSERT_TRUE(push && sms);
  ASSERT_FALSE(group->isActive()) << "the group waits for earlier bikes on a fresh catalogue";

  // The hook captures this by reference, so each row below can change the answer without setting
  // the collaborators again.
  bool canText = false;
  GameCenterEntryPoints::Collaborators c;
  c.gameCenter = &gameCenter;
  c.achievements = &achievements;
  c.isPushNotificationEnabled = [this] { return pushEnabled; };
  c.canSendText = [&canText] { return canText; };
  // Replaces the whole set from SetUp, so the recording hooks no longer apply in this test; the
  // results are read from the achievements instead.
  entry.setCollaborators(std::move(c));

  // Push is now on and the device cannot send text, so both conditions are met and only the
  // inactive group can keep the two counts at zero.
  pushEnabled = true;
  entry.checkForPushNotificationOnAchievement();
  entry.checkAchievementsForSpecificDevices();
  EXPECT_EQ(push->getNumber(), 0) << "an inactive group earns nothing";
  EXPECT_EQ(sms->getNumber(), 0);

  group->setActive(true);
  struct Case {
    const char* name;
    bool pushEnabled;
    bool canText;
    bool pushCompleted;
    bool smsCompleted;
  };
  // The rows build on each other because progress carries over. The first earns nothing, the
  // second completes the push achievement, and the third completes the text one while checking
  // push a second time, so their order matters.
  const Case cases[] = {
      {"push off, device sends text", false, true, false, false},
      {"push on, device sends text", true, true, true, false},
      {"push on again, no text: the completed one stays", true, false, true, true},
  };
  for (const Case& k : cases) {
    pushEnabled = k.pushEnabled;
    canText = k.canText;
    entry.checkForPushNotificationOnAchievement();
    entry.checkAchievementsForSpecificDevices();
    EXPECT_EQ(push->isCompleted(), k.pushCompleted) << k.name;
    EXPECT_EQ(sms->isCompleted(), k.smsCompleted) << k.name;
    // The third row checks a push achievement that is already complete; counting it again would
    // take the number past what is needed.
    EXPECT_LE(push->getNumber(), push->getNumberNecessaryToComplete()) << k.name;
    EXPECT_LE(sms->getNumber(), sms->getNumberNecessaryToComplete()) << k.name;
  }
}

TEST_F(EntryPointsTest, ATokenCountsThePushAchievementAndUnsetQuestionsAnswerNo) {
  auto group = achievements.getAchievementGroup("kAchivGroupCreateGameBike");
  group->setActive(true);
  auto push = group->getAchievement("kAchivPushNotificationOn");
  pushEnabled = true;
  // Push has to be enabled before this call, because the achievement is checked as the token
  // arrives. No separate check is made here.
  entry.didRegisterForRemoteNotificationsWithDeviceToken({0x01});
  EXPECT_TRUE(push->isCompleted()) << "a token that arrives checks the push achievement";

  // Without hooks: push is not known to be on, and the device is not known to send text.
  AchievementsManager fresh{dir / "fresh.plist", loop, [](std::function<void()> b) { b(); },
                            [](const std::string&, float) {}};
  // This manager has its own file, so the push achievement completed above does not carry over,
  // and its group has to be activated again.
  fresh.initialize();
  group = fresh.getAchievementGroup("kAchivGroupCreateGameBike");
  group->setActive(true);
  // The same default answer of no works in opposite directions: push not known to be on leaves its
  // achievement open, while text not known to be possible completes the other one.
  GameCenterEntryPoints::Collaborators none;
  none.gameCenter = &gameCenter;
  none.achievements = &fresh;
  GameCenterEntryPoints bare(std::move(none));
  bare.checkForPushNotificationOnAchievement();
  bare.checkAchievementsForSpecificDevices();
  EXPECT_FALSE(group->getAchievement("kAchivPushNotificationOn")->isCompleted());
  EXPECT_TRUE(group->getAchievement("kAchivCreateGameWithSMS")->isCompleted());
}

}  // namespace
}  // namespace velkor
