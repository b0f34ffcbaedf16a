/*
 * Drives VelkorAnalytics against a recording service client and checks the names and parameters of
 * the events that come out. The fixture stacks a defaults file, a GameAnalytics that writes to the
 * recorder, and the VelkorAnalytics under test. Calling reopen() rebuilds that stack over the same
 * file, so a test can tell what was stored from what was only in memory. take() empties the
 * recording, so a later comparison sees just the events sent since then, while last() looks up the
 * parameters of one event by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/AnalyticsCloudListener.hpp"
#include "config/AnalyticsTourneyLevelInfo.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using Dictionary = platform::PlistValue::Dictionary;

class VelkorAnalyticsMetaTest : public ::testing::Test {
 protected:
  VelkorAnalyticsMetaTest() { reopen(); }
  void reopen() {
    // The users go before what they use: VelkorAnalytics was built on references to the other two
    // objects, and GameAnalytics on a raw pointer to the defaults.
    vocabulary.reset();
    analytics.reset();
    defaults = std::make_unique<platform::UserDefaults>(dir / "defaults.plist");
    analytics = std::make_unique<GameAnalytics>(defaults.get(), GameAnalytics::BackEnds{&recorded});
    vocabulary = std::make_shared<VelkorAnalytics>(*analytics, *defaults);
    vocabulary->setMaxStandardWorld(12);
  }
  std::vector<std::string> take() {
    std::vector<std::string> names;
    for (const auto& c : recorded.take()) names.push_back(c.text);
    return names;
  }
  // A missing event is counted as a failure but does not end the test; an empty dictionary is
  // returned in its place.
  Dictionary last(const std::string& name) {
    const auto call = recorded.lastEvent(name);
    EXPECT_TRUE(call) << name;
    return call ? call->parameters : Dictionary{};
  }

  // Members are destroyed from the last to the first, so the vocabulary goes before the analytics
  // and defaults it refers to, and the folder goes after everything that has a file in it.
  test::TempDir dir;
  platform::RecordingAnalyticsServiceClient recorded;
  std::unique_ptr<platform::UserDefaults> defaults;
  std::unique_ptr<GameAnalytics> analytics;
  std::shared_ptr<VelkorAnalytics> vocabulary;
};

TEST_F(VelkorAnalyticsMetaTest, TheNotificationPermissionIsReportedOnce) {
  vocabulary->sendStatusForUserNotifications(true);  // never asked: nothing
  vocabulary->finishedAskingForUserNotifications();
  vocabulary->errorForUserNotifications();
  EXPECT_TRUE(take().empty());
  vocabulary->askedForUserNotifications();
  // Asking a second time adds no second Show event.
  vocabulary->askedForUserNotifications();
  vocabulary->errorForUserNotifications();  // before the answer: not counted
  vocabulary->finishedAskingForUserNotifications();
  vocabulary->errorForUserNotifications();  // the registration failed after the answer
  // Neither answer, refused or granted, sends an event of its own here.
  vocabulary->sendStatusForUserNotifications(false);
  vocabulary->sendStatusForUserNotifications(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"OneTime_UserNotifications:Show", "OneTime_UserNotifications:Error"}));
  reopen();
  // The count comes back from the defaults file, so the new run knows that the question was asked
  // and stays silent below.
  EXPECT_EQ(vocabulary->counter("user_notification_popup"), 3);
  vocabulary->askedForUserNotifications();
  vocabulary->sendStatusForUserNotifications(true);
  EXPECT_TRUE(take().empty());
}

TEST_F(VelkorAnalyticsMetaTest, TournamentEventsCarryTheirOrderAndCodeTexts) {
  // Three steps give two events: a OneTime_ name goes out once, so a second step that maps to the
  // same name adds nothing.
  vocabulary->festTutorialStep(101);
  vocabulary->festTutorialStep(9);
  vocabulary->festTutorialStep(2);
  EXPECT_EQ(take(), (std::vector<std::string>{"OneTime_TournamentsTutorialStepInvalid",
                                              "OneTime_TournamentsTutorialStepShowChest"}));
  // The requirement may be a number or a text, and an empty list of tracks is reported as a text
  // of its own instead of an empty one.
  vocabulary->festJoinTournamentCategory(2, platform::PlistValue(30), {});
  EXPECT_EQ(last("JoinTournament").at("Tracks").stringValue(), "NO TRACKS");
  EXPECT_EQ(last("JoinTournament").at("Order").intValue(), 1);
  vocabulary->festJoinTournamentCategory(2, platform::PlistValue("gold"), {"Dunes", "Harbour"});
  EXPECT_EQ(last("JoinTournament").at("Tracks").stringValue(), "Dunes, Harbour");
  EXPECT_EQ(last("JoinTournament").at("Requirement").stringValue(), "gold");

  vocabulary->festStartRace(1, 3, 2, "Hog");
  Dictionary start = last("StartTournamentRace");
  EXPECT_EQ(start.at("RaceType").stringValue(), "Practice");
  // World 3, level 2, with eight levels to a world: (3 - 1) * 8 + (2 - 1) = 17.
  EXPECT_EQ(start.at("LevelDesc").intValue(), 17);
  // Two tournaments were joined above, so the race carries order 2.
  EXPECT_EQ(start.at("TournamentOrder").intValue(), 2);
  vocabulary->festFinishRaceWithTime(41.5f);
  EXPECT_EQ(last("FinishedTournamentRace").at("RaceType").stringValue(), "Practice");
  // Finishing the race drops its level record, which is why the second finish below has no level
  // to describe.
  EXPECT_EQ(vocabulary->currentTourneyLevel(), nullptr);
  vocabulary->festFinishRaceWithTime(1.0f);
  EXPECT_EQ(last("FinishedTournamentRace").count("LevelDesc"), 0u) << "no record: the event without level";

  // A code that has no text still sends the event, with Invalid as its kind.
  vocabulary->rubyChange(9, -3, 10);
  EXPECT_EQ(last("RubyEconomyVar").at("Kind").stringValue(), "Invalid");
  vocabulary->ownedItemChange(6, "Wheel", 1, 1, 2, 1);
  EXPECT_EQ(last("ItemVar").at("Kind").stringValue(), "EarnedInEvo");
  EXPECT_EQ(last("ItemVar").at("ItemType").stringValue(), "Part");
  vocabulary->keychainReadFailedWithStatus(-25300);
  EXPECT_FALSE(recorded.lastEvent("KeychainReadFailedForOldTourneyUser")) << "not an earlier tournament player";
  // An empty list is enough: it is the presence of the key that marks an earlier tournament
  // player.
  defaults->set("BikeInfoSerializer_PlayerBikes", platform::PlistValue(platform::PlistValue::Array{}));
  vocabulary->keychainReadFailedWithStatus(-25300);
  EXPECT_EQ(last("KeychainReadFailedForOldTourneyUser").at("Status").intValue(), -25300);
}

// A total is reported only when it is above the stored one. The explicit change stores 4, the
// total 3 is no rise and sends nothing, and 7 sends the second event. The 7 survives the
// reopening, so a total of 9 is a rise of 9 - 7 = 2.
TEST_F(VelkorAnalyticsMetaTest, StaminaRisesAreMeasuredFromTheLastReport) {
  vocabulary->staminaChangedTotal(5);
  EXPECT_TRUE(take().empty()) << "nothing stored yet";
  vocabulary->staminaChange(0, -1, 4);
  vocabulary->staminaChangedTotal(3);
  vocabulary->staminaChangedTotal(7);
  EXPECT_EQ(take(), (std::vector<std::string>{"StaminaEconomyVar", "StaminaEconomyVar"}));
  reopen();
  vocabulary->staminaChangedTotal(9);
  const Dictionary p = last("StaminaEconomyVar");
  EXPECT_EQ(p.at("Kind").stringValue(), "Time");
  EXPECT_EQ(p.at("Delta").intValue(), 2);
  EXPECT_EQ(p.at("TotalAfter").intValue(), 9);
}

TEST_F(VelkorAnalyticsMetaTest, OffersGiftsCloudBikesAndNotifications) {
  vocabulary->unlockBikeOfferPresented("bike.hog");
  vocabulary->unlockBikeOfferPresented("bike.hog");
  vocabulary->unlockBikeOfferConfirmed("bike.hog");
  const Dictionary confirmed = last("[OFFERUNLOCK] 03. Clicked Get It - bike.hog");
  // The offer was presented twice and confirmed once, so both counts are of presentations, not of
  // clicks.
  EXPECT_EQ(confirmed.at("total_count").intValue(), 2);
  EXPECT_EQ(confirmed.at("bike.hog_count").intValue(), 2);

  vocabulary->sendCustomLevelGiftWithSource(1);
  vocabulary->sendCustomLevelGiftWithSource(2);
  // The order goes on counting with every gift, while the once-event below was sent by the first
  // gift alone and keeps that gift's type.
  EXPECT_EQ(last("SendGiftRequest").at("GiftOrder").intValue(), 2);
  EXPECT_EQ(last("OneTime_SendGiftRequest").at("Type").stringValue(), "SendSpecific");

  AnalyticsCloudListener listener(vocabulary);
  // Drops the offer and gift events, so the check below sees only what the listener causes.
  recorded.take();
  listener.acquiredItems({}, "bikes", false);
  listener.acquiredItems({"hog"}, "bikes", true);
  EXPECT_TRUE(take().empty()) << "the flag was stored by the first answer";
  reopen();
  // The first listener was made on the vocabulary that reopen() has let go of, so the new run gets
  // a listener of its own.
  AnalyticsCloudListener(vocabulary).acquiredItems({"hog"}, "bikes", false);
  EXPECT_TRUE(take().empty());

  vocabulary->appTriggeredFromLocalNotification(std::nullopt);
  vocabulary->appTriggeredFromRemoteNotification(std::string("Your turn"));
  const auto calls = recorded.events();
  // The recording was empty before these two calls, so they can be read by position. The
  // notification without a text is reported too.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, platform::RecordingAnalyticsServiceClient::Call::Kind::LogEvent);
  EXPECT_EQ(calls[1].parameters.at("msg").stringValue(), "Your turn");
}

TEST(AnalyticsLevelRecords, LevelDescriptions) {
  // The description is (world - 1) * 8 + (level - 1): 3/5 gives 16 + 4 = 20 and 22/8 gives 168 + 7
  // = 175. World 0 with level 0 would come to -9 by that sum, and gives 0 instead.
  for (const auto& [world, level, desc] : std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {3, 5, 20}, {22, 8, 175}, {0, 0, 0}}) {
    EXPECT_EQ(AnalyticsLevelInfo(world, level, "b", 0).levelDesc(), desc) << world << "/" << level;
  }
  EXPECT_EQ(AnalyticsTourneyLevelInfo(1, 1, "b", 0, 5).raceTypeString(), "Invalid");
}

}  // namespace
}  // namespace velkor
