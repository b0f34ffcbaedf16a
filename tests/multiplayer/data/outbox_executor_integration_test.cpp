// The outbox's executor against the local cloud: which records finish, stay or count a failure,
// the push after a game put, the counter increase that waits in the outbox, and the push message
// read back from the local queue.
#include <gtest/gtest.h>

#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/SQSUtilities.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/CloudTablesTestbed.hpp"
#include "support/MultiplayerGames.hpp"

using namespace velkor;
using Attributes = GenericDynamoRequest::Attributes;

namespace {

// Writes each push as sender>opponent:type, so "me>b:1" is a push of type 1 from me to b, and an
// empty list proves that none was sent.
struct RecordingPush final : SendPushServiceProtocol {
  void sendPush(const std::shared_ptr<User>& sender, const std::shared_ptr<User>& opponent, int type) override {
    sent.push_back(sender->getUserId() + ">" + opponent->getUserId() + ":" + std::to_string(type));
  }
  std::vector<std::string> sent;
};

// Each test gets its own cloud tables, local store and outbox. Records are run by calling execute
// directly, so a test decides when each attempt happens.
class OutboxExecutor : public testing::Test {
 protected:
  // The environment holds plain pointers into the fixture. The outbox is declared after everything
  // they point to, so it is destroyed first.
  std::unique_ptr<MultiplayerDBManager> makeOutbox() {
    MultiplayerDBManager::Environment e;
    e.database = database.get();
    e.configuration = &configuration;
    e.performance = &cloud.performance;
    e.queues = &queues;
    e.mainQueue = &main;
    return std::make_unique<MultiplayerDBManager>(e);
  }
  CloudTablesCollaborators collaborators() {
    return {cloud.manager.get(), &cloud.settings, &cloud.performance, {}, outbox.get(), &configuration};
  }
  // The md5 of the game id is both the second key of the request and an attribute of the row. The
  // id and md5 set here replace any the caller passed in.
  GenericDynamoRequest gamePut(const std::string& gameId, Attributes attributes, int action = 0) {
    attributes["id"] = gameId;
    attributes["md5"] = *MultiplayerUtils::md5FromString(gameId);
    return GenericDynamoRequest(gameId, MultiplayerUtils::md5FromString(gameId), action, attributes, 0);
  }
  std::vector<GenericDynamoRequest> pending(const std::string& userId) {
    return outbox->selectAllPendingUploadsByUserId(userId);
  }

  // The declaration order matters: makeOutbox() reads the database, configuration, queues and main
  // queue, and collaborators() reads the outbox, so each must already be built when the next
  // initializer runs.
  test::CloudTablesTestbed cloud;
  test::TempDir store;
  std::unique_ptr<MultiplayerLocalDB> database =
      std::make_unique<MultiplayerLocalDB>(MultiplayerLocalDB::Folders{store / "Documents", store / "Caches"});
  MultiplayerConfiguration configuration;
  GameThreadManager queues;
  platform::SerialQueue main{"test.main"};
  std::unique_ptr<MultiplayerDBManager> outbox = makeOutbox();
  DynamoDao dao{collaborators()};
  DynamoGameSessionDao games{cloud.manager.get(), &cloud.settings};
  RecordingPush push;
};

std::shared_ptr<MultiplayerGame> gameWith(int state, const std::string& otherId) {
  test::GameShape shape;
  shape.state = state;
  shape.otherId = otherId;
  return test::makeGame(shape);
}

}  // namespace

TEST_F(OutboxExecutor, AnUnknownActionWritesNothingAndIsDroppedAtItsFourthCountedFailure) {
  ASSERT_TRUE(outbox->insertPendingUpload(GenericDynamoRequest("1_2", "M", 9, Attributes{{"a", "1"}}, 0), "me"));
  for (int attempt = 1; attempt <= 4; ++attempt) {
    // The record is read from the outbox again at each attempt, so the count has to survive in the
    // store and not just in the request object. Attempts 1 to 3 leave 1, 2 and 3 there; the fourth
    // answers true, which means finished.
    auto request = pending("me").at(0);
    const bool finished = dao.execute(request, "me", nullptr, nullptr);
    EXPECT_EQ(finished, attempt == 4) << attempt;
    if (!finished) {
      EXPECT_EQ(pending("me").at(0).errorCount, attempt);
    }
  }
}

TEST_F(OutboxExecutor, ASuccessfulPutPushesAChallengeOnlyForAListedGameWaitingForTheOpponent) {
  const auto waiting = gameWith(1, "b");
  const auto toRace = gameWith(0, "c");
  // The waiting game stands second, so the executor has to find it by its id and cannot simply
  // take the first entry.
  const DynamoDao::GameList list = {toRace, waiting};
  struct Case {
    std::string gameId;
    const DynamoDao::GameList* list;
    int action;
    std::vector<std::string> pushes;
  };
  // Only the first row pushes. Each later row changes one condition: no list, action 3 in place of
  // 0, a game in state 0, and an id that is not in the list. All five puts still succeed.
  const std::vector<Case> cases = {
      {waiting->getGameId(), &list, 0, {"me>b:1"}},
      {waiting->getGameId(), nullptr, 0, {}},
      {waiting->getGameId(), &list, 3, {}},
      {toRace->getGameId(), &list, 0, {}},
      {"x_y", &list, 0, {}},
  };
  for (const auto& c : cases) {
    // The recorder is shared by all rows, so an earlier push would otherwise be counted again.
    push.sent.clear();
    auto request = gamePut(c.gameId, {{"ctn", "1"}}, c.action);
    EXPECT_TRUE(dao.execute(request, "me", c.list, &push)) << c.gameId;
    EXPECT_EQ(push.sent, c.pushes) << c.gameId << " action " << c.action;
  }
  EXPECT_TRUE(games.selectWithGameId(waiting->getGameId()).has_value());
}

TEST_F(OutboxExecutor, AFailedGuardGivesTheWriteUpExpiresTheCachedGamesAndSendsNoPush) {
  const auto game = gameWith(1, "b");
  ASSERT_TRUE(outbox->insertMultiplayerGame(game));
  // Action 3 puts the row that the later write is checked against, leaving ctn at 2. The second
  // put carries ctn 6 and ltn 5, which its guard does not accept for that row.
  auto first = gamePut(game->getGameId(), {{"ctn", "2"}, {"ltn", "1"}, {"ctct", "9.000"}, {"ctot", "0.000"}}, 3);
  ASSERT_TRUE(dao.execute(first, "me", nullptr, nullptr));

  configuration.setHasSyncronizedAtLeastOnce(true);
  auto stale = gamePut(game->getGameId(), {{"ctn", "6"}, {"ltn", "5"}, {"ctct", "9.000"}, {"ctot", "0.000"}});
  const DynamoDao::GameList list = {game};
  // True means the record is finished, not that it was written: the table still holds ctn 2 at the
  // end. Repeating a refused put would only be refused again while the row stays as it is.
  EXPECT_TRUE(dao.execute(stale, "me", &list, &push));
  EXPECT_TRUE(push.sent.empty());
  bool expired = false;
  // The cached game is kept and can still be selected; it is only reported as expired.
  ASSERT_NE(outbox->selectMultiplayerGameById(game->getGameId(), &expired), nullptr);
  EXPECT_TRUE(expired);
  EXPECT_EQ(games.selectWithGameId(game->getGameId())->at("ctn").value, "2");
}

TEST_F(OutboxExecutor, WithTheTableUnreachableAGamePutStaysUncountedAndACounterAddCounts) {
  // The client is obtained while the table still answers, so that what fails afterwards is the
  // write itself and not the setup of the client.
  cloud.manager->ddb();
  cloud.table->stop();
  auto put = gamePut("1_2", {{"ctn", "1"}});
  // Five attempts are one more than the four at which a counted failure ends a record. A put that
  // counted network problems would have answered true by then.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(dao.execute(put, "me", nullptr, nullptr));
  EXPECT_EQ(put.errorCount, 0) << "network problems never count";

  // A refused connection is no network problem to the counter's update.
  GenericDynamoRequest add("me", MultiplayerUtils::md5FromString("me"), 6, Attributes{{"werased", "2"}}, 0);
  EXPECT_FALSE(dao.execute(add, "me", nullptr, nullptr));
  EXPECT_EQ(add.errorCount, 1);
}

TEST_F(OutboxExecutor, ACounterIncreaseThatFailsWaitsInTheOutboxAndLandsWithTheSameValue) {
  const DynamoUserDao users(collaborators());
  users.increaseValue(3, "werased", "me");
  // The first increase goes straight to the table: the value reads back as 3 and nothing is left
  // in the outbox.
  EXPECT_EQ(users.getIndicator("werased", "me"), 3);
  EXPECT_TRUE(pending("me").empty());

  // The table missing for a while: a counted failure, so the record waits with its count.
  cloud.settings.set("users_table", "missing");
  users.increaseValue(4, "werased", "me");
  auto waiting = pending("me");
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].action(), GenericDynamoRequest::kAddToCounters);
  // The direct attempt already counts as the first failure, so the record enters the outbox at 1
  // and not at 0.
  EXPECT_EQ(waiting[0].errorCount, 1);

  cloud.settings.set("users_table", test::CloudProvisioning::kUsersTable);
  // This call stands in for the drain. The counter goes from 3 to 7; had the failed attempt also
  // been applied, it would read 11.
  EXPECT_TRUE(dao.execute(waiting[0], "me", nullptr, nullptr));
  EXPECT_EQ(users.getIndicator("werased", "me"), 7) << "the same 4 lands on the next drain";
}

TEST_F(OutboxExecutor, EachActionWritesItsOwnTable) {
  const DynamoUserDao users(collaborators());
  GenericDynamoRequest add("me", std::string("b"), 1, std::nullopt, 0);
  GenericDynamoRequest remove("me", std::string("b"), 2, std::nullopt, 0);
  GenericDynamoRequest addOther("me", std::string("c"), 1, std::nullopt, 0);
  // The removal runs last, although it is declared second, because it needs b in the set. Adding b
  // and c and then removing b leaves c alone.
  for (auto* request : {&add, &addOther, &remove}) EXPECT_TRUE(dao.execute(*request, "me", nullptr, nullptr));
  EXPECT_EQ(users.findOpponentIds("me"), std::vector<std::string>{"c"});

  // The row has to exist before the update and the erase below, so this put must succeed first.
  // Action 5 then adds ctccm to it and action 4 takes the row away.
  auto put = gamePut("me_c", {{"ctn", "1"}, {"ltn", "0"}}, 3);
  ASSERT_TRUE(dao.execute(put, "me", nullptr, nullptr));
  GenericDynamoRequest update("me_c", MultiplayerUtils::md5FromString("me_c"), 5,
                              Attributes{{"ltn", "0"}, {"ctccm", "gg"}}, 0);
  EXPECT_TRUE(dao.execute(update, "me", nullptr, nullptr));
  EXPECT_EQ(games.selectWithGameId("me_c")->at("ctccm").value, "gg");
  GenericDynamoRequest erase("me_c", MultiplayerUtils::md5FromString("me_c"), 4, std::nullopt, 0);
  EXPECT_TRUE(dao.execute(erase, "me", nullptr, nullptr));
  EXPECT_FALSE(games.selectWithGameId("me_c").has_value());
}

TEST(PushMessage, TheMultiplayerMessageNamesBothPlayersAndTheKind) {
  const auto named = std::make_shared<User>("7", "Ann");
  // A stored record can carry an empty name.
  const auto unnamed = std::make_shared<User>("8", std::nullopt);
  // The name is set after construction so that the user holds an empty text rather than no name at
  // all; the message must treat it as missing.
  unnamed->setStoredName("");
  struct Case {
    std::shared_ptr<User> sender, opponent;
    int type;
    nlohmann::json expected;
  };
  // fu is the opponent's id, sn the sender's name and fn the opponent's. An empty name becomes
  // "Racing Buddy" for a sender but "You" for an opponent. Type 0 gives nudge and 2 gives newuser,
  // while 1 and 5 both give challenge.
  const std::vector<Case> cases = {
      {named, unnamed, 0, {{"fu", "8"}, {"sn", "Ann"}, {"fn", "You"}, {"mt", "nudge"}}},
      {unnamed, named, 2, {{"fu", "7"}, {"sn", "Racing Buddy"}, {"fn", "Ann"}, {"mt", "newuser"}}},
      {named, unnamed, 5, {{"fu", "8"}, {"sn", "Ann"}, {"fn", "You"}, {"mt", "challenge"}}},
      {named, unnamed, 1, {{"fu", "8"}, {"sn", "Ann"}, {"fn", "You"}, {"mt", "challenge"}}},
  };
  for (const auto& c : cases) {
    const auto text = SQSUtilities::multiplayerMessage(c.sender, c.opponent, c.type);
    ASSERT_TRUE(text.has_value());
    // Comparing parsed JSON leaves key order and spacing out of the check; the line break is
    // tested on its own below.
    EXPECT_EQ(nlohmann::json::parse(*text), c.expected) << c.type;
    EXPECT_NE(text->find('\n'), std::string::npos) << "pretty-printed";
  }
  // There is no message without an opponent id to address it to, nor without a sender.
  EXPECT_FALSE(SQSUtilities::multiplayerMessage(named, std::make_shared<User>("", "Bo"), 0).has_value());
  EXPECT_FALSE(SQSUtilities::multiplayerMessage(nullptr, named, 0).has_value());
}

TEST(PushQueue, AMessageWaitsOnThePushQueueAndWithoutTheQueueNothingGoes) {
  test::CloudTablesTestbed cloud;
  const auto text = *SQSUtilities::multiplayerMessage(std::make_shared<User>("7", "Ann"),
                                                      std::make_shared<User>("8", "Bo"), 1);
  platform::SerialQueue sender{"test.push"};
  SQSUtilities::sendPushNotification(text, cloud.manager.get(), &cloud.settings, &sender);
  // The send was handed to this serial queue, so an empty block run in sync returns only after it
  // is done. Without it the receive below could come before the message.
  sender.sync([] {});
  const auto received = cloud.manager->sqs()->receiveMessage(cloud.queues.pushQueueUrl);
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(nlohmann::json::parse(received->body)["mt"], "challenge");

  // The change is made on a copy, so the testbed's own settings keep their queue address.
  platform::ServiceSettings off = cloud.settings;
  off.set("push_queue_url", "");
  EXPECT_FALSE(SQSUtilities::sendPushNotificationNow(text, *cloud.manager, off));
}
