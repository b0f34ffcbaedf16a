// Track gifts over the Facebook test world: the payloads, what a receipt keeps and what it
// deletes as a duplicate, the gift period, the deletions' back-off on the manual clock, the
// logged-out receipt, the count-down texts and the saved archive.
#include <gtest/gtest.h>

#include "platform/facebook/FacebookDialog.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "social/FacebookTestWorld.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftUtils.hpp"

namespace velkor::test {
namespace {

using platform::FacebookDialog;

// Capitals and small letters are mixed on purpose of the comparisons below: the id must come back
// exactly as it was sent.
constexpr const char* kLevelId = "0123456789abcdef0123456789ABCDEF";

// The payload goes in as text, so a test can also send something that is not JSON at all.
nlohmann::json request(const std::string& id, const std::string& from, const std::string& data) {
  return {{"id", id}, {"from", {{"id", from}, {"name", "Friend " + from}}}, {"message", "m"}, {"data", data}};
}

// Holds one manager over the world, with a sheet that answers by itself. The world is declared
// first because the observer and the managers depend on it, and members are destroyed in reverse
// order.
struct GiftManagerTest : ::testing::Test {
  FacebookTestWorld world{"few"};
  int notifications = 0;
  platform::NotificationCenter::Token observer;
  std::shared_ptr<GiftManager> gifts;
  std::vector<std::string> sheets;
  bool sendDialogs = true;

  GiftManagerTest() {
    observer = world.notifications.addObserver(this, kGiftUpdatedCachedNotification, nullptr,
                                               [this](const platform::Notification&) { ++notifications; });
    gifts = makeManager();
    // Answers at once with sendDialogs and keeps the message text; setting sendDialogs to false
    // makes the next dialog a cancelled one.
    FacebookDialog::setSheet([this](const std::string&, const std::string& text, std::function<void(bool)> answer) {
      sheets.push_back(text);
      answer(sendDialogs);
    });
  }
  // The shared sheet points at this fixture, so it is removed first; the deletions still under way
  // then get time to be answered while the manager lives.
  ~GiftManagerTest() override {
    FacebookDialog::setSheet({});
    gifts->waitUntilDeletionsAreAsked();
    world.loop.runUntil([] { return false; }, 0.5);
  }

  // Each manager made here uses the same Documents folder, so a later one starts from what an
  // earlier one has saved.
  std::shared_ptr<GiftManager> makeManager() {
    GiftManager::Collaborators c;
    c.session = world.session.get();
    c.dialogs = DVXFacebookDialogHelper::presenterOver(*world.client);
    c.notifications = &world.notifications;
    c.loop = &world.loop;
    c.now = [this] { return world.clock->now(); };
    c.giftPeriod = [] { return 86400.0; };
    c.documents = world.dir / "Documents";
    return GiftManager::make(c);
  }

  // A receipt without gifts comes back as an empty list, so a test that must tell none from empty
  // calls the manager itself, as the logged-out one does.
  GiftManager::Gifts receive() {
    std::optional<GiftManager::Gifts> received;
    bool answered = false;
    gifts->receiveAllPendingGiftsWithCompletionHandler([&](const auto& g, const auto&) {
      received = g;
      answered = true;
    });
    // An EXPECT, since ASSERT can be used only in functions that return void.
    EXPECT_TRUE(world.pumpUntil([&] { return answered; }));
    // Duplicates are deleted on the server after the handler was called, so the counts of deletes
    // are right only after this.
    settle();
    return received.value_or(GiftManager::Gifts{});
  }
  /// Lets queued deletions go out and their answers come back.
  void settle() {
    // Each round first lets the deletions be sent and then runs the loop for 0.3 s to take in the
    // answers. Three rounds leave room for work that an answer starts.
    for (int i = 0; i < 3; ++i) {
      gifts->waitUntilDeletionsAreAsked();
      world.loop.runUntil([] { return false; }, 0.3);
    }
  }
};

TEST_F(GiftManagerTest, PayloadsOfTheThreeKindsAndWhatIsNotAGift) {
  // The payloads are compared as parsed JSON, so spacing does not matter here; the line breaks are
  // checked on their own below.
  EXPECT_EQ(nlohmann::json::parse(Gift::dataToGiftByType(GiftUtils::kOneMoreTrack)), nlohmann::json({{"t", "ot"}}));
  EXPECT_EQ(nlohmann::json::parse(Gift::dataToGiftByType(GiftUtils::kAskForTracks)), nlohmann::json({{"t", "at"}}));
  EXPECT_EQ(nlohmann::json::parse(Gift::dataToGiftByType(GiftUtils::kSpecificTrack, std::string(kLevelId))),
            nlohmann::json::parse(std::string(R"({"t":"st","si":{"tc":")") + kLevelId + "\"}}"));
  EXPECT_NE(Gift::dataToGiftByType(GiftUtils::kOneMoreTrack).find('\n'), std::string::npos) << "pretty-printed";

  world.logIn();
  // The padding alone is as long as the limit, so the whole is over it. It is valid JSON of a
  // known kind, so only its length can get it dropped.
  const std::string oversized = R"({"t":"ot","pad":")" + std::string(Gift::kMaxPayloadBytes, 'x') + "\"}";
  for (const auto& r : {request("5001_200001", "200002", R"({"t":"ot"})"), request("5002_200001", "200003", R"({"t":"at"})"),
                        request("5003_200001", "200004", std::string(R"({"t":"st","si":{"tc":")") + kLevelId + "\"}}"),
                        request("5004_200001", "200004", R"({"t":"st","si":{"tc":"../../me/feed"}})"),
                        // Dropped: no "tc", an unknown kind, not JSON, too long, ids not of Facebook's form.
                        request("5005_200001", "200002", R"({"t":"st"})"), request("5006_200001", "200002", R"({"t":"gift"})"),
                        request("5007_200001", "200002", "not json"), request("5008_200001", "200003", oversized),
                        request("../me", "200003", R"({"t":"ot"})"), request("5009_200001", "me/friends", R"({"t":"ot"})")}) {
    world.server.addAppRequest("200001", r);
  }
  // Ten requests go in and the first four come out, in the order in which the server got them.
  const auto received = receive();
  ASSERT_EQ(received.size(), 4u) << "the fixture's own request is not one of ours either";
  EXPECT_EQ(received[0]->type(), GiftUtils::kOneMoreTrack);
  EXPECT_EQ(received[0]->senderName(), "Friend 200002");
  EXPECT_EQ(received[1]->type(), GiftUtils::kAskForTracks);
  EXPECT_EQ(received[2]->userLevelId(), std::string(kLevelId));
  // A "tc" that is no user level's id is kept, as a gift without one: the list's "Opss".
  EXPECT_EQ(received[3]->type(), GiftUtils::kSpecificTrack);
  EXPECT_FALSE(received[3]->userLevelId());
  EXPECT_EQ(gifts->getRequestsCachedByGift(GiftUtils::kSpecificTrack).size(), 2u);
  EXPECT_GE(notifications, 1);
  // What is not a gift is ignored, not deleted: such requests stay on the server.
  EXPECT_TRUE(gifts->giftsToDeleteList().empty());
}

TEST_F(GiftManagerTest, TwoEqualGiftsFromOneFriendGiveOneAndTheOtherIsDeletedOnTheServer) {
  world.logIn();
  world.server.addAppRequest("200001", request("5101_200001", "200002", R"({"t":"ot"})"));
  world.server.addAppRequest("200001", request("5102_200001", "200002", R"({"t":"ot"})"));
  const auto received = receive();
  ASSERT_EQ(received.size(), 1u);
  // Sender and kind are the same, so the first received is kept and the second goes.
  EXPECT_EQ(received[0]->appRequestId(), "5101_200001");
  EXPECT_EQ(world.server.hits("delete"), 1);
  EXPECT_TRUE(gifts->giftsToDeleteList().empty()) << "deleted, so off the list";
  for (const auto& r : world.server.appRequests("200001")) EXPECT_NE(r["id"], "5102_200001");
}

TEST_F(GiftManagerTest, AGiftUsedWithinThePeriodIsADuplicateAndAfterItIsReceivedAgain) {
  world.logIn();
  world.server.addAppRequest("200001", request("5201_200001", "200002", R"({"t":"ot"})"));
  ASSERT_EQ(receive().size(), 1u);
  // With true the gift counts as used: it leaves the cached requests and is held until its period
  // ends, so that it can be compared with later gifts.
  gifts->addRequestIdToDeleteList("5201_200001", true);
  gifts->deleteGifts();
  settle();
  ASSERT_EQ(gifts->getPendingExpirationGifts().size(), 1u);
  EXPECT_TRUE(gifts->getRequestCached().empty());

  // One hour is well within the 86400 s, so an equal gift from the same friend is refused and
  // deleted on the server.
  world.clock->advance(3600);
  world.server.addAppRequest("200001", request("5202_200001", "200002", R"({"t":"ot"})"));
  EXPECT_TRUE(receive().empty());
  EXPECT_EQ(world.server.hits("delete"), 2) << "the used one, then the duplicate";

  // Now at least 3600 + 86400 = 90000 s have gone by since the use, more than the period, so the
  // old gift no longer stands in the way.
  world.clock->advance(86400);
  world.server.addAppRequest("200001", request("5203_200001", "200002", R"({"t":"ot"})"));
  EXPECT_EQ(receive().size(), 1u) << "the period is over";
  EXPECT_TRUE(gifts->getPendingExpirationGifts().empty());
}

TEST_F(GiftManagerTest, FailedDeletesWaitTwoSecondsMoreEachUpToThirtyAndAFourHundredGivesUp) {
  world.logIn();
  world.server.addAppRequest("200001", request("5301_200001", "200002", R"({"t":"ot"})"));
  ASSERT_EQ(receive().size(), 1u);
  // With false the id only goes on the delete list, without the gift being marked as used.
  gifts->addRequestIdToDeleteList("5301_200001", false);
  // Enough failing answers for all the rounds below; the server must not run out of them midway.
  world.server.answerDeletesWith(500, 1000);
  // Each round: the time the delete reached the server after deleteGifts was called.
  std::vector<double> waits;
  // The wait is 2 s for each failure so far, up to 15 failures. Round 0 waits 0 s, round 2 waits 4
  // s, round 15 waits 30 s, and round 17 still 30 s.
  for (int round = 0; round < 18; ++round) {
    const int before = world.server.hits("delete");
    const double asked = world.clock->now();
    gifts->deleteGifts();
    ASSERT_TRUE(world.loop.runUntil([&] { return world.server.hits("delete") == before + 1; }, 60));
    waits.push_back(world.clock->now() - asked);
    // The failure must be counted before the next round starts, or that round would wait too short
    // a time.
    settle();
  }
  EXPECT_EQ(waits[0], 0);
  EXPECT_EQ(waits[1], 2);
  EXPECT_EQ(waits[2], 4);
  EXPECT_EQ(waits[15], 30);
  EXPECT_EQ(waits[17], 30) << "capped at 15 failures";
  EXPECT_EQ(gifts->failureCount(), 15);
  EXPECT_TRUE(gifts->isOnDeleteList("5301_200001")) << "a 500 keeps it";

  world.server.answerDeletesWith(0, 0);
  // This delete still waits the full 30 s earned by the failures before it; only its success sets
  // the count back to 0. The limit of 60 s leaves room for that.
  gifts->deleteGifts();
  ASSERT_TRUE(world.loop.runUntil([&] { return !gifts->isOnDeleteList("5301_200001"); }, 60));
  settle();
  EXPECT_EQ(gifts->failureCount(), 0) << "a success resets the wait";

  world.server.addAppRequest("200001", request("5302_200001", "200003", R"({"t":"ot"})"));
  // The id is listed without the gift having been received first: the delete list works on ids
  // alone.
  gifts->addRequestIdToDeleteList("5302_200001", false);
  // Only the next delete gets the 404. Unlike a 500 it takes the id off the list, since asking
  // again would not help, but it still counts as a failure.
  world.server.answerDeletesWith(404, 1);
  gifts->deleteGifts();
  ASSERT_TRUE(world.pumpUntil([&] { return !gifts->isOnDeleteList("5302_200001"); }));
  settle();
  EXPECT_EQ(gifts->failureCount(), 1) << "counted, and given up";
}

TEST_F(GiftManagerTest, ReceivingLoggedOutKeepsWhatIsHeldAndSendingReportsTheDialog) {
  std::optional<platform::FacebookError> error;
  bool answered = false;
  gifts->receiveAllPendingGiftsWithCompletionHandler([&](const auto& received, const auto& e) {
    // Logged out, the handler gets none and not an empty list, so the caller can tell a failed
    // receipt from one without gifts.
    EXPECT_FALSE(received);
    error = e;
    answered = true;
  });
  ASSERT_TRUE(world.pumpUntil([&] { return answered; }));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->domain, "Session is not opened.");

  world.logIn();
  std::vector<bool> sent;
  // Without a friend's id the request goes to the friends who have the game; the call further down
  // names one friend.
  gifts->sendGift(GiftUtils::kAskForTracks, [&](bool s, const auto&) { sent.push_back(s); });
  ASSERT_TRUE(world.pumpUntil([&] { return sent.size() == 1; }));
  EXPECT_TRUE(sent[0]);
  const auto atFriend = world.server.appRequests("200002");
  ASSERT_EQ(atFriend.size(), 1u) << "to every friend who has the game";
  EXPECT_EQ(nlohmann::json::parse(atFriend[0]["data"].get<std::string>()), nlohmann::json({{"t", "at"}}));
  EXPECT_EQ(atFriend[0]["message"], "I am out of featured tracks, could you please send me some");
  sendDialogs = false;
  gifts->sendGift(GiftUtils::kOneMoreTrack, "200003", [&](bool s, const auto&) { sent.push_back(s); });
  ASSERT_TRUE(world.pumpUntil([&] { return sent.size() == 2; }));
  EXPECT_FALSE(sent[1]) << "cancelled";
}

TEST(GiftCountDown, HoursThenMinutesRoundedUp) {
  // Minutes round up, so 61 s reads as 2 minutes, but they stop at 59 and do not carry into the
  // hour: 3599 s is 59.98 minutes and still reads "00:59". Nothing left and less than nothing both
  // read "00:00".
  const std::vector<std::pair<double, std::string>> cases = {
      {3599, "00:59"}, {3600, "01:00"}, {61, "00:02"}, {0, "00:00"}, {-5, "00:00"}, {86399.5, "23:59"}};
  for (const auto& [left, text] : cases) EXPECT_EQ(Gift::formatCountDown(left), text) << left;
  Gift unused("1_2", "2", "B", 0, std::nullopt);
  EXPECT_TRUE(unused.isExpired(86400, 1000)) << "a gift not used counts as expired";
}

TEST_F(GiftManagerTest, UsedGiftsAndTheDeleteListOutliveTheRunAndOnlyTheirClassesAreRead) {
  world.logIn();
  world.server.addAppRequest("200001", request("5401_200001", "200002", std::string(R"({"t":"st","si":{"tc":")") + kLevelId + "\"}}"));
  ASSERT_EQ(receive().size(), 1u);
  // The deletes must fail here, or the id would leave the list and there would be nothing to read
  // back.
  world.server.answerDeletesWith(500, 10);
  gifts->addRequestIdToDeleteList("5401_200001", true);
  gifts->save();
  world.loop.runUntil([] { return false; }, 0.1);
  // Reads the saved files while the first manager is still there, as a new run would.
  auto again = makeManager();
  ASSERT_EQ(again->getPendingExpirationGifts().size(), 1u);
  EXPECT_EQ(again->getPendingExpirationGifts()[0]->userLevelId(), std::string(kLevelId));
  EXPECT_TRUE(again->getPendingExpirationGifts()[0]->isUsed());
  EXPECT_EQ(again->giftsToDeleteList(), std::vector<std::string>{"5401_200001"});
  EXPECT_EQ(again->saveCount(), 0) << "the count before the save's increase";

  // A main file naming another class is skipped; the backups hold the same save.
  const auto main = AbstractFileSaver::filePath(world.dir / "Documents", "GiftManager");
  // A well-formed archive whose object names another class, so it is the class name and not
  // damaged bytes that makes the manager pass it over.
  auto foreign = platform::KeyedArchiver();
  struct Other : platform::Archivable {
    std::string archiveClassName() const override { return "NSObject"; }
    void encode(platform::KeyedArchiver&) const override {}
    bool decode(platform::KeyedUnarchiver&) override { return true; }
  };
  foreign.encodeObject("self", std::make_shared<Other>());
  const auto bytes = foreign.finish().value();
  // Only the main file is replaced here, so the list has to come from a backup.
  ASSERT_TRUE(platform::AtomicFile::write(main, std::string(bytes.begin(), bytes.end())));
  EXPECT_EQ(makeManager()->giftsToDeleteList(), std::vector<std::string>{"5401_200001"}) << "from .bak0";
  // Now every path gets the foreign archive, the backups included, and nothing is left to fall
  // back on.
  for (const auto& path : AbstractFileSaver::filePathString(world.dir / "Documents", "GiftManager")) {
    ASSERT_TRUE(platform::AtomicFile::write(path, std::string(bytes.begin(), bytes.end())));
  }
  EXPECT_TRUE(makeManager()->giftsToDeleteList().empty()) << "nothing readable: a fresh manager";
}

}  // namespace
}  // namespace velkor::test
