/*
 * Runs the game's analytics end to end over temporary files and checks what the recording service
 * client was sent against what the in-house session stored. Most tests build an AnalyticsRun, call
 * launch() to set the key and open the session, send events through the façade and compare the two
 * sides. The client records at once, while the store is written on a queue that records() waits
 * for. Later tests move the manual clock to reach the return-rate days, or start a new run to see
 * what the saved preferences remember.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "AnalyticsRun.hpp"
#include "config/EventDataManager.hpp"
#include "config/GameAnalyticsOneTimeEvents.hpp"
#include "config/OrbCommonEvents.hpp"

namespace velkor {
namespace {

using Kind = platform::RecordingAnalyticsServiceClient::Call::Kind;

TEST(GameAnalytics, EveryEventReachesBothBackEndsAndServiceCallsOnlyTheClient) {
  test::AnalyticsRun run;
  // Launched without the return-rate step, so no event of its own comes before the ones sent
  // below.
  run.launch();
  ASSERT_EQ(run.service.calls().at(0).kind, Kind::StartSession);
  EXPECT_EQ(run.service.calls().at(0).text, "test-key");
  run.analytics->record("Plain", std::nullopt);
  run.analytics->record("With", platform::PlistValue::Dictionary{{"k", 1}});
  // logEvent() goes to the client alone: three names there, two in the store. The store also keeps
  // each value as text, so the number 1 comes back as "1".
  run.analytics->logEvent("Only the client", {{"posX", "3"}});
  EXPECT_EQ(run.service.eventNames(), (std::vector<std::string>{"Plain", "With", "Only the client"}));
  EXPECT_EQ(run.service.events()[0].kind, Kind::LogEvent);
  EXPECT_EQ(run.eventNames(), (std::vector<std::string>{"Plain", "With"}));
  const auto events = run.records("e");
  EXPECT_FALSE(events[0].contains("attrs"));
  EXPECT_EQ(events[1].at("attrs").at("k"), "1");
}

TEST(GameAnalytics, OneTimeEventsGoOutOncePerInstallationInEachForm) {
  test::AnalyticsRun run;
  run.launch();
  // sendOnce() and this class keep separate lists of names already sent, so "Tutorial" goes out
  // once from each, under its own prefix. Within a list the first call wins and later parameters
  // are dropped, which is why "a" stays 1.
  GameAnalyticsOneTimeEvents fest(*run.analytics, *run.defaults);
  run.analytics->sendOnce("Tutorial", platform::PlistValue::Dictionary{{"a", 1}});
  run.analytics->sendOnce("Tutorial", platform::PlistValue::Dictionary{{"a", 2}});
  fest.sendOneTimeEvent("Tutorial");
  fest.sendOneTimeEventWithSpecificInformation("Tutorial", platform::PlistValue::Dictionary{{"b", 1}});
  EXPECT_EQ(run.service.eventNames(), (std::vector<std::string>{"OneTime_Tutorial", "[ONE TIME EVENT] Tutorial"}));
  EXPECT_EQ(run.service.events()[0].parameters.at("a").intValue(), 1);
  // Saves the preferences and reads them again, and also clears the client's record. The façade
  // and preferences that fest refers to are destroyed here, so a new object is built for the last
  // call.
  run.newRun();
  run.launch(false);
  run.analytics->sendOnce("Tutorial", std::nullopt);
  GameAnalyticsOneTimeEvents(*run.analytics, *run.defaults).sendOneTimeEvent("Tutorial");
  EXPECT_TRUE(run.service.events().empty()) << "a new run remembers both lists";
}

TEST(GameAnalytics, TwoThreadsSendingOneNameSendItOnce) {
  test::AnalyticsRun run;
  std::thread other([&] { run.analytics->sendOnce("Race", std::nullopt); });
  run.analytics->sendOnce("Race", std::nullopt);
  // Joined before the count is read, so both calls have finished. Whichever thread comes first
  // sends the event and the other finds the name taken.
  other.join();
  EXPECT_EQ(run.service.eventNames().size(), 1u);
}

TEST(GameAnalytics, ValuesAttributesAndTheMissingKey) {
  test::AnalyticsRun run;
  try {
    // The exception comes before anything reaches the client, and the run stays usable: launch()
    // succeeds on the same objects afterwards.
    run.analytics->startSessionWithFirstSession(true);
    FAIL() << "no key, no session";
  } catch (const AnalyticsException& e) {
    EXPECT_EQ(e.name(), "Flurry ID not set");
    EXPECT_STREQ(e.what(), "flurry id is invalid");
  }
  EXPECT_TRUE(run.service.calls().empty());
  run.launch();
  // A whole number is stored without decimals, so 3.0 becomes "3" while 2.5 stays "2.5".
  run.analytics->sendEventWithValue("Score", 3.0);
  run.analytics->sendEventWithValueAndInfo("Score", 2.5, "bonus");
  run.analytics->setUserAttributes({{"trnID", 42}, {"email", "a@b.c"}});
  run.analytics->setUserAttributes({{"email", ""}});
  EXPECT_TRUE(run.service.events().empty()) << "value events are the in-house client's only";
  // Reading the records waits for the session's queued work, so the attribute changes above are
  // also done before the identifiers are read.
  const auto events = run.records("e");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("attrs"), (nlohmann::json{{"value", "3"}}));
  EXPECT_EQ(events[1].at("attrs"), (nlohmann::json{{"info", "bonus"}, {"value", "2.5"}}));
  std::optional<std::map<std::string, std::string>> ids;
  // The database is reached on the session's own queue, where its other work runs; sync() returns
  // once ids has been filled.
  run.session->queue().sync([&] { ids = run.session->db()->identifiers(); });
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->at("trnID"), "42");
  EXPECT_FALSE(ids->count("email")) << "an empty text deletes the identifier";
  EXPECT_EQ(GameAnalytics::trimmedAppKey("org.velkor.game"), "org-velkor-game");
  // The usual text form of a UUID: 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(GameAnalytics::generateUUID().size(), 36u);
}

TEST(GameAnalytics, InTheBackgroundEventsReachOnlyTheClient) {
  test::AnalyticsRun run;
  run.launch();
  run.analytics->sessionDidEnterBackground();
  run.analytics->record("Away", std::nullopt);
  EXPECT_EQ(run.service.eventNames(), (std::vector<std::string>{"Away"}));
  EXPECT_TRUE(run.eventNames().empty());
}

TEST(GameAnalytics, OpenSessionWorkWaitsForTheOpening) {
  test::AnalyticsRun run;
  bool ran = false;
  // Work given to this queue is held until a session opens. waitUntilIdle() does not count it as
  // pending, so it returns and ran is still false.
  run.session->openSessionQueue().async([&] { ran = true; });
  run.session->waitUntilIdle();
  EXPECT_FALSE(ran);
  run.launch();
  run.session->openSessionQueue().sync([] {});
  EXPECT_TRUE(ran);
}

TEST(OrbUserRetentionManager, DayNumbersHalfADayEitherSide) {
  // The day number is the number of whole days after adding twelve hours: 11 hours give 23 / 24 =
  // 0, 12 give 24 / 24 = 1 and 180 give 192 / 24 = 8. A clock set back before the installation
  // gives 0, not a negative day.
  for (const auto& [hours, day] : std::vector<std::pair<double, int>>{{-13, 0}, {0, 0}, {11, 0}, {12, 1}, {36, 2}, {180, 8}}) {
    EXPECT_EQ(OrbUserRetentionManager::dayNumber(hours * 3600), day) << hours;
  }
}

TEST(OrbUserRetentionManager, ReturnRateEventsGoOutOncePerDay) {
  test::AnalyticsRun run;
  run.launch(true, true);
  run.session->openSessionQueue().sync([] {});
  EXPECT_EQ(run.service.eventNames(), (std::vector<std::string>{"OneTime_ReturnRate_Init"}));
  EXPECT_TRUE(run.retention->isOnFirst5MinutesSession());
  // The limit belongs to the window: 300 seconds still count as the first five minutes and 301 do
  // not.
  run.clock->advance(300);
  EXPECT_TRUE(run.retention->isOnFirst5MinutesSession());
  run.clock->advance(1);
  EXPECT_FALSE(run.retention->isOnFirst5MinutesSession());

  // Takes off the 301 seconds already passed, so the clock stands exactly seven days after the
  // installation.
  run.clock->advance(7 * 86400 - 301);
  // Clears the record, which still holds the first day's event; the count of one below depends on
  // it.
  run.service.take();
  run.analytics->sessionDidEnterBackground();
  run.analytics->sessionDidEnterForeground();  // the twelve days meet day 7 first
  run.session->openSessionQueue().sync([] {});
  // Asks again on the same day. Day 7 is in this list too, but its event has already gone out on
  // the return to the foreground.
  run.retention->userHasEnteredApplicationWithTimeToSendEvent({1, 7, 28});
  const auto sent = run.service.events();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].text, "OneTime_ReturnRate_07");
  EXPECT_EQ(sent[0].parameters.at("installDate").stringValue(), "2026-03-01 12:00");
  EXPECT_EQ(sent[0].parameters.at("timeZone").stringValue(), "UTC");
  EXPECT_EQ(sent[0].parameters.at("appVersion").stringValue(), "1.0");
  run.clock->advance(86400);
  run.retention->userHasEnteredApplicationWithTimeToSendEvent({1, 7, 28});
  EXPECT_EQ(run.service.events().size(), 1u) << "day 8 is in no list";
}

TEST(OrbUserRetentionManager, AnExistingPlayerIsRecordedButNeverConsidered) {
  test::AnalyticsRun run;
  // The first flag says this is not a first session, so the installation time is noted but the
  // player is left out of the return-rate events.
  run.launch(false, true);
  // A day later, day 1 would match the list {1}. The clock lives through newRun(), so the second
  // launch happens on that day, and the install time must still be that of the first launch.
  run.clock->advance(86400);
  run.newRun();
  run.launch(false, true);
  run.retention->userHasEnteredApplicationWithTimeToSendEvent({1});
  run.session->openSessionQueue().sync([] {});
  EXPECT_TRUE(run.service.events().empty());
  ASSERT_TRUE(run.retention->timeInstalledApp());
  EXPECT_DOUBLE_EQ(*run.retention->timeInstalledApp(), test::AnalyticsRun::kStart);
}

TEST(OrbCommonEvents, LevelsPurchasesAndCurrencies) {
  test::AnalyticsRun run;
  run.launch();
  EventDataManager data(*run.defaults);
  OrbCommonEvents events(*run.analytics, data);
  for (int i = 0; i < 8; ++i) events.startLevel(3, {});
  // Throws away the events of the eight starts, so that the two left are those of winLevel(): the
  // one for the first win of this level and the general one.
  run.service.take();
  events.winLevel(3, {{"extra", "x"}});
  auto sent = run.service.take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "OneTime_WonLevel03");
  EXPECT_EQ(sent[0].parameters.at("attempts").intValue(), 8);
  EXPECT_EQ(sent[0].parameters.at("near_misses").intValue(), 1);
  EXPECT_EQ(sent[0].parameters.at("fu_factor").intValue(), 8);
  EXPECT_EQ(sent[0].parameters.at("extra").stringValue(), "x");
  EXPECT_EQ(sent[1].text, "WonLevel");

  events.purchaseIapFailed("bike", std::nullopt);
  events.purchaseIapSuccess("bike", 1.99, "USD");
  events.softCurrencyVarWithDelta(-5, platform::PlistValue("shop"), std::nullopt);
  // The failed purchase sends one event, with "none" for the missing reason. The successful one
  // sends two, so the currency change comes fourth.
  sent = run.service.take();
  EXPECT_EQ(sent[0].parameters.at("reason").stringValue(), "none");
  EXPECT_EQ(sent[1].text, "IAP_02_PaymentOK_bike");
  EXPECT_EQ(sent[2].text, "OneTime_UserDidPurchase");
  EXPECT_EQ(sent[3].parameters.at("Delta").intValue(), -5);
  const auto records = run.records("e");
  // Counted from the end because the store also holds the level events sent earlier. The
  // successful purchase leaves an "iap" record there as well, a name that is not among the four
  // client events checked above.
  EXPECT_EQ(records.at(records.size() - 3).at("n"), "iap");
}

TEST(EventDataManager, TheFurthestWinAndCountersSurviveARun) {
  test::TempDir dir;
  {
    platform::UserDefaults defaults(dir / "d.plist");
    EventDataManager data(defaults);
    data.wonLevel(8, 1);
    // The world outranks the level: level 5 of world 2 is further than level 8 of world 1, so the
    // highest level goes down from 8 to 5. The two later wins, a lower level in world 2 and a
    // higher one in world 1, change nothing.
    data.wonLevel(5, 2);
    EXPECT_EQ(data.maxUnlockedLevel(), 5);
    EXPECT_EQ(data.maxUnlockedWorld(), 2);
    data.wonLevel(3, 2);
    data.wonLevel(7, 1);
    data.incrementCounterForKey("c");
    data.setFlagForKey("f");
    // Writes the file before this block ends, so the second set of preferences below can read
    // everything back from disk.
    ASSERT_TRUE(defaults.synchronize());
  }
  platform::UserDefaults defaults(dir / "d.plist");
  EventDataManager data(defaults);
  EXPECT_EQ(data.maxUnlockedLevel(), 5);
  EXPECT_EQ(data.maxUnlockedWorld(), 2);
  EXPECT_EQ(data.getCounterValueForKey("c"), 1);
  EXPECT_TRUE(data.flagForKey("f"));
  EXPECT_FALSE(data.flagForKey("g"));
  // The world comes first in the key although the level is the first argument, and both are padded
  // to two digits.
  EXPECT_EQ(EventDataManager::attemptsKeyForLevel(3, 1), "attemptsWorld01_Level03");
}

}  // namespace
}  // namespace velkor
