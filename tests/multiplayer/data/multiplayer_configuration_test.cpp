/*
 * Tests the multiplayer settings from three sides: defaults, values loaded from a property list,
 * and values arriving as a JSON download. Downloads are mostly simulated by passing the body
 * straight to dataReceived(), and only the retry test goes through the connection. Configurations
 * made from one Fixture share its folder, so a second make() shows what was really stored. Time
 * comes from a manual clock, which keeps dates and retry delays exact.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/net/HttpSession.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Records each request as "id: message" and ignores the listener, so a test has to report the
// outcome of a dialog to the configuration itself.
struct RecordingHost : MultiplayerConfigurationHost {
  void sendRequest(const std::string& message, const std::string& userId,
                   MultiplayerRequestDialogListener&) override {
    requests.push_back(userId + ": " + message);
  }
  void updateMultiplayerButton() override { ++buttonUpdates; }
  int starCount() override { return stars; }
  std::vector<std::string> requests;
  int buttonUpdates = 0;
  int stars = 0;
};

// Settings in a temporary Documents folder, with no settings host (every download fails at
// once), a hand-driven clock in the middle of 2026 and achievements the test decides.
struct Fixture {
  // The order of these members matters: the loop is built from the clock, and the channel refers
  // to the session and the loop.
  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock =
      std::make_shared<platform::ManualClock>(*platform::Calendar::local().date({2026, 6, 15, 12}));
  platform::RunLoop loop{clock};
  platform::HttpSession session;
  AsyncronousConnection channel{session, loop};
  platform::RandomSource random{7};
  RecordingHost host;
  bool smsAchievementPending = false;

  std::unique_ptr<MultiplayerConfiguration> make() {
    MultiplayerConfiguration::Environment e;
    e.documents = dir.path();
    e.channel = &channel;
    e.loop = &loop;
    e.address = "";
    e.clock = clock;
    e.random = &random;
    // Answers true for a single key, and reads the flag at the time of the call, so a test can
    // switch it after make().
    e.achievementPending = [this](const std::string& key) {
      return key == "kAchivCreateGameWithSMS" && smsAchievementPending;
    };
    // The configuration holds pointers into this fixture, so it must not outlive it. The tests
    // declare the fixture first.
    auto c = std::make_unique<MultiplayerConfiguration>(e);
    c->setHost(&host);
    return c;
  }
  std::filesystem::path file() const { return dir / "multiplayerConfig.plist"; }
  PlistValue stored() const { return platform::PropertyList::readFile(file()).value(); }
};

// Shared by the fresh install and by the tests that feed in bad data. The version for the rating
// popup is left out because it differs: absent on a fresh install, "1.0" once a stored file has
// been found.
void expectDefaults(const MultiplayerConfiguration& c) {
  EXPECT_TRUE(c.shouldUseMultiplayer());
  EXPECT_EQ(c.minMultiplayerVersion(), 1);
  EXPECT_EQ(c.gameLocalDBExpirationTime(), 2.0);
  EXPECT_EQ(c.freeDailyTracks(), 3);
  EXPECT_EQ(c.timeToExpireTracks(), 86400.0);
  EXPECT_EQ(c.retentionDays(), (std::vector<int>{1, 7, 28}));
  EXPECT_TRUE(c.shouldShowPopUps());
  EXPECT_TRUE(c.shouldSendAppRequests());
  EXPECT_FALSE(c.hasSyncronizedAtLeastOnce());
  EXPECT_EQ(c.getTurnWhenDiedByGameId("1_2"), -1);
  EXPECT_FALSE(c.randomGameList());
}

TEST(MultiplayerConfiguration, AFreshInstallHasTheDefaultsAndWritesNothingUntilSaved) {
  Fixture f;
  auto c = f.make();
  expectDefaults(*c);
  EXPECT_FALSE(c->versionToShowPopUpRating());
  EXPECT_FALSE(std::filesystem::exists(f.file()));

  c->setTurnWhenDiedByGameId("1_2", 4);
  c->updateWhereisUser(2);
  c->save();
  // Built from the same folder, so the values below come from the file and not from the first
  // object.
  auto again = f.make();
  EXPECT_EQ(again->getTurnWhenDiedByGameId("1_2"), 4);
  EXPECT_EQ(again->whereIsUser(), 2);
  EXPECT_EQ(again->versionToShowPopUpRating(), "1.0") << "a loaded file without it gives 1.0";
  EXPECT_EQ(f.stored()["gameLocalDBExpirationTime"].doubleValue(), 2.0);
}

TEST(MultiplayerConfiguration, PopupsAreAllowedByDefaultFromSeptember2012) {
  const std::pair<platform::DateComponents, bool> cases[] = {
      {{2012, 8, 31, 12}, false}, {{2012, 9, 1, 12}, true}, {{2013, 1, 1, 12}, true}, {{2011, 12, 1, 12}, true}};
  for (const auto& [day, allowed] : cases) {
    Fixture f;
    // The clock has to be set before make(), as the default is worked out from the current date.
    // The new fixture for each case brings an empty folder, so no stored value can take the place
    // of the default.
    f.clock->setNow(*platform::Calendar::local().date(day));
    EXPECT_EQ(f.make()->shouldShowPopUps(), allowed) << day.year << "-" << day.month;
  }
}

TEST(MultiplayerConfiguration, ADownloadedVersionChangesOnlyTheVersionAndIsSaved) {
  Fixture f;
  auto c = f.make();
  // Forces a first save, so that there is a complete file to compare with after the download.
  c->insertRaceToBeConsideredInAchievements("1_2", 3);  // saves
  PlistValue before = f.stored();
  c->eTagReceived("\"abc\"");
  c->dataReceived(std::string(R"({"version": 9})"));
  EXPECT_EQ(c->minMultiplayerVersion(), 9);
  EXPECT_EQ(c->lastEtag(), "\"abc\"");
  EXPECT_EQ(f.host.buttonUpdates, 1);
  PlistValue after = f.stored();
  EXPECT_EQ(after["minMultiplayerVersion"].intValue(), 9);
  // Undoes the two expected changes in the copy. Comparing the whole dictionaries then catches a
  // change to any other key, without listing them.
  after["minMultiplayerVersion"] = before["minMultiplayerVersion"];
  after.dictionary().erase("lastEtag");
  EXPECT_EQ(after, before);
}

TEST(MultiplayerConfiguration, DownloadedKeysSetTheirFields) {
  Fixture f;
  auto c = f.make();
  // The flag may arrive as a number: 0 for "multiplayer" reads as false. The track limits sit one
  // level down, inside "level_editor".
  c->dataReceived(std::string(R"({"multiplayer": 0, "gameExpiration": 30.5, "ssppups": false,
      "shouldSendAppRequests": false, "retention": [2, 3], "msg": "%@ %n %s", "vtsppupr": "2.1",
      "level_editor": {"free_daily": 5, "time_to_expire": 3600}})"));
  EXPECT_FALSE(c->shouldUseMultiplayer());
  EXPECT_EQ(c->gameLocalDBExpirationTime(), 30.5);
  EXPECT_FALSE(c->shouldShowPopUps());
  EXPECT_FALSE(c->shouldSendAppRequests());
  EXPECT_EQ(c->retentionDays(), (std::vector<int>{2, 3}));
  EXPECT_EQ(c->personalizedMessage(), "%@ %n %s") << "remote texts are kept as they came";
  EXPECT_EQ(c->versionToShowPopUpRating(), "2.1");
  EXPECT_EQ(c->freeDailyTracks(), 5);
  EXPECT_EQ(c->timeToExpireTracks(), 3600.0);
  // No save() was called, so the reloaded values show that the download stored itself.
  auto again = f.make();
  EXPECT_FALSE(again->shouldUseMultiplayer());
  EXPECT_EQ(again->retentionDays(), (std::vector<int>{2, 3}));
}

TEST(MultiplayerConfiguration, ADownloadThatIsNoObjectOrHoldsWrongKindsChangesNothing) {
  Fixture f;
  auto c = f.make();
  // The list covers a missing body, text that is not JSON, and valid JSON whose top level is not
  // an object. None of them writes a file or updates the button.
  for (const std::optional<std::string>& body :
       std::vector<std::optional<std::string>>{std::nullopt, "not json", "[1, 2]", "\"text\"", "42"}) {
    c->dataReceived(body);
  }
  EXPECT_FALSE(std::filesystem::exists(f.file()));
  EXPECT_EQ(f.host.buttonUpdates, 0);

  // This body is an object, so the file is written, but each unusable value leaves its field
  // alone. A list with one bad element is refused whole: [1, "x"] keeps 1, 7, 28 instead of
  // becoming just 1.
  c->dataReceived(std::string(R"({"multiplayer": "no", "version": "9", "gameExpiration": "3", "ssppups": null,
      "retention": [1, "x"], "level_editor": [5], "msg": 5, "vtsppupr": {}, "msfc": 1.5,
      "min_level": 3})"));
  expectDefaults(*c);
  EXPECT_FALSE(c->personalizedMessage());
  EXPECT_FALSE(c->versionToShowPopUpRating());
  // The fraction 1.5 is not cut down to 1; the stored number reads 0.
  EXPECT_EQ(f.stored()["msfc"].intValue(), 0);
  EXPECT_EQ(f.stored()["minLevelsBeforeIntsDic"]["mod"].intValue(), 6);
}

TEST(MultiplayerConfiguration, AStoredFileThatDoesNotReadOrHoldsWrongKindsReadsAsMissingKeys) {
  Fixture f;
  std::ofstream(f.file()) << "<plist>half a file";
  auto c = f.make();
  expectDefaults(*c);
  EXPECT_EQ(c->versionToShowPopUpRating(), "1.0");
  c->save();
  EXPECT_TRUE(f.stored()["shouldUseMultiplayer"].boolValue()) << "the next save writes a whole file";

  // Here the file itself is readable and only its values are unusable. 1e300 is a number but does
  // not fit an int, so the default of 3 stays, and the game list is dropped whole because of its
  // element "x".
  PlistValue::Dictionary wrong{{"shouldUseMultiplayer", "no"},     {"minMultiplayerVersion", "nine"},
                               {"retentionDays", "1, 7"},           {"freeDailyTracks", 1e300},
                               {"turnWhenDiedAgainstUser", 5},      {"randomGameList", PlistValue::Array{"3", "x"}},
                               {"versionToShowPopUpRating", 2}};
  ASSERT_TRUE(platform::PropertyList::writeFile(f.file(), PlistValue(wrong), platform::PropertyList::Format::Xml));
  expectDefaults(*f.make());
}

TEST(MultiplayerConfiguration, FailedDownloadsAreRetriedAfterDoublingDelaysUpToTenMinutes) {
  Fixture f;
  auto c = f.make();
  c->updateConfigurationFromServer();  // no host: fails at once
  std::vector<double> waits;
  double last = f.clock->monotonic();
  while (waits.size() < 11) {
    // Remembers the count so that the loop stops at the very next failure. The clock reading taken
    // then, less the previous one, is the delay before that retry.
    const int failures = c->failedDownloads();
    ASSERT_TRUE(f.loop.runUntil([&] { return c->failedDownloads() > failures; }, 1000));
    waits.push_back(f.clock->monotonic() - last);
    last = f.clock->monotonic();
  }
  // Nine delays double from 2 to 512. The next would be 1024 and is capped at 600, and the
  // eleventh shows that the cap holds.
  EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 512, 600, 600}));
}

TEST(MultiplayerConfiguration, AfterTwoCancelledDialogsOnlyEverySecondAttemptShowsOne) {
  Fixture f;
  auto c = f.make();
  c->tryToSendRequestToUser("7", "race me");
  EXPECT_EQ(f.host.requests, std::vector<std::string>{"7: race me"});
  // Two cancelled dialogs bring the count to 2, where the skipping starts: the next attempt is
  // swallowed and the one after it reaches the host.
  c->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(false);
  c->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(false);
  f.host.requests.clear();
  c->tryToSendRequestToUser("7", "first");
  EXPECT_TRUE(f.host.requests.empty());
  c->tryToSendRequestToUser("7", "second");
  EXPECT_EQ(f.host.requests, std::vector<std::string>{"7: second"});

  // One sent request brings the count back to where every attempt shows.
  c->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(true);
  // The sent request leaves the count at 1, not 0, so a single further cancel would bring it back
  // to 2.
  EXPECT_EQ(c->numberOfCancelPressedOnFacebookRequest(), 1);
  // With a count of 1 the dialog would show, so the empty list below is due to the downloaded
  // switch alone.
  c->dataReceived(std::string(R"({"shouldSendAppRequests": false})"));
  f.host.requests.clear();
  c->tryToSendRequestToUser("7", "never");
  EXPECT_TRUE(f.host.requests.empty());
}

TEST(MultiplayerConfiguration, CountersWrapAndInvitesCountOnlyWhilePending) {
  Fixture f;
  // A stored 65000 loads as it is. The wrap happens on the increase, which gives 0 and not 65001,
  // and counting then goes on from there.
  PlistValue::Dictionary stored{{"numberOfTimesPlayedMultiplayer", 65000}};
  ASSERT_TRUE(platform::PropertyList::writeFile(f.file(), PlistValue(stored), platform::PropertyList::Format::Xml));
  auto c = f.make();
  c->increaseNumberOfTimesPlayedMultiplayer();
  EXPECT_EQ(c->numberOfTimesPlayedMultiplayer(), 0);
  c->increaseNumberOfTimesPlayedMultiplayer();
  EXPECT_EQ(c->numberOfTimesPlayedMultiplayer(), 1);

  c->hasSendAnSMS();
  EXPECT_FALSE(c->hasPendingSMSAchievementCount()) << "no SMS achievement pending: not counted";
  f.smsAchievementPending = true;
  c->hasSendAnSMS();
  // The fixture reports only the SMS achievement as pending, so this email is not counted.
  c->hasSendEmail();
  EXPECT_FALSE(c->hasPendingEmailAchievementCount());
  // Asking also uses up the counted invite: the first call gives true and the same call right
  // after it gives false. Code that needs the answer twice has to keep it.
  EXPECT_TRUE(c->hasPendingSMSAchievementCount());
  EXPECT_FALSE(c->hasPendingSMSAchievementCount());
  c->hasSendAnFB();
  EXPECT_EQ(f.make()->hasPendingFBAchievementCount(), true) << "an invite is saved at once";
}

TEST(MultiplayerConfiguration, BookkeepingSurvivesARestart) {
  Fixture f;
  {
    auto c = f.make();
    // The short address comes first, but the list is keyed by the long one, as the lookup below
    // shows.
    c->setShortUrl("http://s/1", "http://long/1");
    c->setPokeDay("1_2");
    c->setHasCheckNotificationForUserId("42");
    c->insertRaceToBeConsideredInAchievements("1_2", 5);
  }
  auto c = f.make();
  EXPECT_EQ(c->shortLinkList().at("http://long/1"), "http://s/1");
  // The stored value is the day of the month, 15 for the fixture's 15 June. A game that was never
  // poked gives 0.
  EXPECT_EQ(c->getLastPokeDay("1_2"), 15);
  EXPECT_EQ(c->getLastPokeDay("3_4"), 0);
  EXPECT_TRUE(c->checkIfHasSendNotificationToFriends("42"));
  EXPECT_FALSE(c->checkIfHasSendNotificationToFriends("43"));
  // A race is matched by its game id together with its number: 5 was recorded for this game, so 6
  // does not count as considered.
  EXPECT_TRUE(c->hasRaceAlreadyBeenConsideredForAchievements("1_2", 5));
  EXPECT_FALSE(c->hasRaceAlreadyBeenConsideredForAchievements("1_2", 6));
  c->removeRaceToBeConsideredInAchievements("1_2");
  // A new configuration no longer knows the race, so the removal reached the file without a call
  // to save().
  EXPECT_FALSE(f.make()->hasRaceAlreadyBeenConsideredForAchievements("1_2", 5));
}

}  // namespace
}  // namespace velkor
