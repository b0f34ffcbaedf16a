// The synchroniser against the local cloud: the list synchronisation's batches, progress and
// ghost completion, the checks before a new game, the answers and where they go, deletion's
// erased wins, the hold a race result puts on waiting sync work, and the queues a race suspends.
#include <gtest/gtest.h>

#include <mutex>

#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/foundation/OperationQueue.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/CloudTablesTestbed.hpp"
#include "support/Gate.hpp"
#include "support/MultiplayerClient.hpp"
#include "support/MultiplayerGames.hpp"

using namespace velkor;

namespace {

// What the synchronisation told its delegate, one line a call.
struct Recorder final : GameLevelManagerReceiveGameDelegate {
  void handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string&) override {
    // The lock is taken here and add() is not called, because both lists must change together and
    // a std::mutex cannot be locked again by the thread that holds it.
    std::lock_guard lock(mutex);
    calls.push_back("game " + game->getGameId());
    received.push_back(game);
  }
  void handleRemoveGamesWithoutOponnent(const std::vector<std::string>& ids) override {
    // The number follows the opponents found, not the games that vanished: one opponent whose game
    // is on the server still gives "remove 1".
    add("remove " + std::to_string(ids.size()));
  }
  void handleUpdateInterface(int done, int total, const std::string&) override {
    add(std::to_string(done) + "/" + std::to_string(total));
  }
  void handleTotalWins(int wins) override { add("wins " + std::to_string(wins)); }
  void handleFinishedSyncingForUserId(const std::string&) override { add("finished"); }
  void add(std::string call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
  }
  // Guards the lists while the synchronisation is calling in. The tests read them without it, but
  // only after waitUntilIdle().
  std::mutex mutex;
  std::vector<std::string> calls;
  MultiplayerGameList received;
};

struct Flow final : MultiplayerFlowCalls {
  MultiplayerGameList copyGameList() override { return {}; }
  void replaceGame(const std::shared_ptr<MultiplayerGame>& g) override { calls.push_back("replace " + g->getGameId()); }
  void updateMainScreen() override { calls.push_back("redraw"); }
  bool setCurrentGameBasedOnOtherPlayer(const std::string& id) override {
    calls.push_back("current " + id);
    // With true as the answer, the check before a new game goes on to "recover" and "finished".
    return true;
  }
  void recoverAllInformationFromCurrentGame(bool) override { calls.push_back("recover"); }
  void createNewGameWith(const std::string& id, const std::string& name) override {
    calls.push_back("create " + id + " " + name);
  }
  void finishedTryingToCreateGame() override { calls.push_back("finished"); }
  void finishedTryingToCreateGameWithError(const std::string& m) override { calls.push_back("error " + m); }
  std::vector<std::string> calls;  // main queue only
};

// One object takes three kinds of answer, so a single list also shows the order between them.
struct Answers final : CheckIfUserExistDelegate, GameSyncronizerDelegate {
  void handleCheckIfUserExists(bool exists, const std::optional<SyncError>& error) override {
    // The code is added only when there is an error, so "exists YES -1009" is a yes that came with
    // an error.
    calls.push_back(std::string("exists ") + (exists ? "YES" : "NO") +
                    (error ? " " + std::to_string(error->code) : std::string()));
  }
  void handleUserHasGames(bool has) override { calls.push_back(std::string("has games ") + (has ? "YES" : "NO")); }
  void handleFinishedMigratingSucess(bool ok) override { calls.push_back(std::string("migrated ") + (ok ? "YES" : "NO")); }
  std::vector<std::string> calls;  // main queue only
};

struct Client : test::MultiplayerClient {
  Client(test::CloudTablesTestbed& cloud, platform::DispatchQueue& main, bool offline)
      : test::MultiplayerClient(cloud, main, offline) {
    // The base class has already built `sync` at this point, and `flow` is built before the
    // constructor's body runs, so its address can be passed on.
    sync->setFlow(&flow);
  }
  Flow flow;
};

class Syncronizer : public testing::Test {
 protected:
  void putOnServer(const MultiplayerGame& game) {
    // The result is kept in a variable so that it lives through the loop and can still give the
    // hash for the put.
    const auto item = SerializedClassesHelper::createDictionaryFromGame(game, nullptr);
    platform::Item attributes;
    for (const auto& [name, value] : *item) attributes[name] = platform::AttributeValue::string(value);
    ASSERT_EQ(games.put(game.getGameId(), item->at("md5"), attributes, "me", false, false), 0);
  }
  // The queue is serial, so this empty block runs after everything queued before it. Call it after
  // waitUntilIdle() and before reading a list that the main queue fills.
  void flushMain() { main.sync([] {}); }
  /// Runs `call` inside an operation queue, as the game's callers are.
  void fromOperation(const std::function<void()>& call) {
    // Returns when `call` has returned, not when the work it started is done, so the tests still
    // wait for the synchroniser.
    platform::OperationQueue caller("test.caller");
    caller.addOperation(call);
    caller.waitUntilAllOperationsAreFinished();
  }

  test::CloudTablesTestbed cloud;
  platform::SerialQueue main{"test.main"};
  // The client is given references to the cloud and the main queue, so both are declared before
  // it.
  Client client{cloud, main, false};
  DynamoGameSessionDao games{cloud.manager.get(), &cloud.settings};
  DynamoUserDao users{CloudTablesCollaborators{cloud.manager.get(), &cloud.settings, &cloud.performance, {},
                                               client.store.get(), &client.configuration}};
};

std::shared_ptr<MultiplayerGame> gameWith(const std::string& other, int state = 1) {
  return test::makeGame({.state = state, .otherId = other, .myWins = 2, .otherWins = 1});
}

}  // namespace

TEST_F(Syncronizer, BatchesOfFourToEightOpponentsReportTheirProgress) {
  // These sizes fit a tenth of the count held between 4 and 8: 50 opponents give 5, 9 give 4 and
  // 95 give 8.
  EXPECT_EQ(GameSyncronizer::batchSize(50), 5);
  struct Case {
    int opponents;
    std::vector<std::string> calls;
  };
  std::vector<std::string> ninetyFive = {"remove 95", "0/0"};
  // Adds 8/95, 16/95 and so on up to 88/95. The last batch has only 7 opponents and reports 95/95.
  for (int end = 8; end < 95; end += 8) ninetyFive.push_back(std::to_string(end) + "/95");
  for (const char* last : {"95/95", "wins 0", "finished", "0/0"}) ninetyFive.push_back(last);
  const Case cases[] = {
      {0, {"remove 0", "0/0", "finished", "0/0"}},
      {9, {"remove 9", "0/0", "4/9", "8/9", "9/9", "wins 0", "finished", "0/0"}},
      {95, ninetyFive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opponents);
    // Each case has its own user, so the opponents linked for one do not count for the next.
    const std::string user = "u" + std::to_string(c.opponents);
    // Only the links are written and no games, which is why no "game" line is expected and the
    // wins come to 0. With no opponents at all, the wins are not reported either.
    for (int i = 0; i < c.opponents; ++i) ASSERT_EQ(users.associateOpponent(user, "o" + std::to_string(i)), 0);
    Recorder recorder;
    client.sync->syncAllGames(user, &recorder);
    // The synchronisation holds a pointer to the recorder, so it must be finished before the
    // recorder goes out of scope.
    client.sync->waitUntilIdle();
    EXPECT_EQ(recorder.calls, c.calls);
  }
}

TEST_F(Syncronizer, TheFirstSyncShowsTheCachedGamesFirstAndCompletesGhostsFromTheCache) {
  const auto game = gameWith("x");
  putOnServer(*game);
  ASSERT_EQ(users.associateOpponent("me", "x"), 0);
  ASSERT_TRUE(client.store->insertMultiplayerGame(game));

  Recorder first;
  client.sync->syncAllGames("me", &first);
  client.sync->waitUntilIdle();
  const std::string id = "game " + game->getGameId();
  // The first id and "0/0" come from the cache. The second id is the server's copy, followed by
  // the progress of its single batch and by my two wins.
  EXPECT_EQ(first.calls, (std::vector<std::string>{id, "0/0", "remove 1", "0/0", id, "1/1", "wins 2", "finished", "0/0"}));
  // Entry 0 is the cached game and entry 1 the one read from the server. The metadata read brings
  // no ghost, so points in entry 1 can only come from the cache.
  ASSERT_EQ(first.received.size(), 2u);
  EXPECT_FALSE(first.received[1]->getMyPoints().empty()) << "the metadata read's game took its ghost from the cache";
  EXPECT_TRUE(client.sync->synchronizedAtLeastOnce());

  Recorder second;
  client.sync->syncAllGames("me", &second);
  client.sync->waitUntilIdle();
  EXPECT_EQ(second.calls.front(), "remove 1") << "only the first sync of a run shows the cache first";
}

TEST_F(Syncronizer, CompletionTakesOnlyACachedGameWithEveryGhostAndTheSameTimes) {
  const auto read = gameWith("x");
  // Leaves the game as a metadata read does: the times are there and the ghost is not.
  read->minorTurn()->setCreatorPoints(DataPointsList{});
  const auto whole = gameWith("x");
  const auto otherTimes = gameWith("x");
  otherTimes->minorTurn()->creatorTime = 9.f;
  // Raced, but its samples never arrived.
  const auto missingGhost = std::make_shared<MultiplayerGame>(
      whole->getGameId(), whole->creatorUser(), whole->oponnentUser(),
      std::make_shared<GameTurn>(1, 1, 1, 10.f, 0.f, "me", 1, 1), nullptr, true, 2, 1, true, 8, 8, 0.0);
  EXPECT_FALSE(GameSyncronizer::hasGhost(*missingGhost));
  EXPECT_TRUE(GameSyncronizer::hasGhost(*whole));
  // The comparison looks past the missing ghost but not past a different time; otherwise a ghost
  // could be attached to a race it was not recorded in.
  EXPECT_TRUE(GameSyncronizer::gameSameAs(*read, *whole));
  EXPECT_FALSE(GameSyncronizer::gameSameAs(*read, *otherTimes));
  // The two unfit candidates come first, so both have to be passed over. The expected list holds
  // the cached object itself, not a copy of it.
  EXPECT_EQ(GameSyncronizer::complete({read}, {missingGhost, otherTimes, whole}), MultiplayerGameList{whole});
  // Without a fitting candidate the game that was read is kept as it is, still without its ghost.
  EXPECT_EQ(GameSyncronizer::complete({read}, {missingGhost, otherTimes}), MultiplayerGameList{read});
}

TEST_F(Syncronizer, TheCheckBeforeANewGameTellsTheFlowWhatToDo) {
  // "friend" is linked with me both ways and so already has a game. "stranger" is known only
  // through someone else, and "nobody" has no link at all.
  ASSERT_EQ(users.associateOpponent("me", "friend"), 0);
  ASSERT_EQ(users.associateOpponent("friend", "me"), 0);
  ASSERT_EQ(users.associateOpponent("stranger", "somebody"), 0);
  std::vector<std::string> completions;
  const auto complete = [&completions](const std::optional<SyncError>& e) {
    completions.push_back(e ? e->domain : "created");
  };
  for (const char* other : {"nobody", "friend", "stranger"}) client.sync->tryToCreateGameWithUser(other, "Name", "me", complete);
  client.sync->waitUntilIdle();
  flushMain();
  EXPECT_EQ(client.flow.calls, (std::vector<std::string>{"error No user found.", "current friend", "recover", "finished",
                                                         "create stranger Name", "finished"}));
  // Three checks give two completions: "nobody" is reported to the flow alone, while an existing
  // game reaches the completion as an error.
  EXPECT_EQ(completions, (std::vector<std::string>{"Already has game with this user", "created"}));

  // A second client on the same cloud, but offline. "friend" does exist, and the flow is still
  // told that no user was found.
  Client offline(cloud, main, true);
  offline.sync->tryToCreateGameWithUser("friend", "Name", "me", complete);
  offline.sync->waitUntilIdle();
  flushMain();
  EXPECT_EQ(offline.flow.calls, std::vector<std::string>{"error No user found."});
  EXPECT_EQ(completions.size(), 2u) << "no completion while offline";
}

TEST_F(Syncronizer, AnswersGoToTheMainQueueOnlyForCallersInsideAnOperationQueue) {
  Client offline(cloud, main, true);
  Answers answers;
  fromOperation([&] { offline.sync->checkIfUserExists("friend", &answers); });
  // The same question from a plain thread. Two checks are made and only one "exists" line is
  // expected, so this caller gets no answer on the main queue.
  std::thread([&] { offline.sync->checkIfUserExists("friend", &answers); }).join();
  fromOperation([&] {
    offline.sync->requestMigrateGuest(std::make_shared<User>("bguest", "G"), std::make_shared<User>("555", "F"), &answers);
  });
  offline.sync->waitUntilIdle();
  // This one goes to the client that is online. "lonely" has no opponents, so the answer is a real
  // no and not a failure.
  fromOperation([&] { client.sync->requestIfUserHasGames("lonely", &answers); });
  client.sync->waitUntilIdle();
  flushMain();
  EXPECT_EQ(answers.calls, (std::vector<std::string>{"exists YES -1009", "migrated NO", "has games NO"}));
  EXPECT_TRUE(offline.store->selectAllPendingUploadsByUserId("555").empty()) << "a failed migration queues nothing";
}

TEST_F(Syncronizer, DeletingAGameRaisesEachSidesErasedWins) {
  // Passes the erased wins back to the synchroniser as the indicator "werased", which lets the
  // test read the result from the users table.
  struct Forward final : WinsErasedRecorder {
    explicit Forward(GameSyncronizer& s) : sync(s) {}
    void addWinsErased(int count, const std::string& userId) override { sync.increaseIndicator("werased", count, userId); }
    GameSyncronizer& sync;
  } forward(*client.sync);
  client.sync->setWinsErasedRecorder(&forward);
  const auto game = gameWith("other", 3);
  putOnServer(*game);
  // The status changes after the put, so the server still has the active game when the deletion is
  // synchronised.
  game->setStatus(false);
  client.sync->syncDeleteGame(game);
  client.sync->waitUntilIdle();
  // gameWith() gives me 2 wins and the other player 1, and each side's own number is added to that
  // side's indicator.
  EXPECT_EQ(users.getIndicator("werased", "me"), 2);
  EXPECT_EQ(users.getIndicator("werased", "other"), 1);
  const auto item = games.selectWithGameId(game->getGameId());
  ASSERT_TRUE(item);
  // Deleting keeps the item in the table and marks it as inactive.
  EXPECT_EQ(item->at("gia").value, "0");
}

TEST_F(Syncronizer, ARaceResultHoldsTheSyncWorkWaitingWhenItIsQueuedAndNoLaterWork) {
  test::Gate syncBusy, uploadsBusy;
  std::mutex orderLock;
  std::vector<std::string> order;
  // Called from the blocks on the sync queue while the test thread polls the list, hence the lock.
  const auto note = [&](const std::string& what) {
    std::lock_guard lock(orderLock);
    order.push_back(what);
  };
  auto& queues = client.queues;
  // Both queues are kept busy first, so that everything added below is still waiting when the race
  // result arrives.
  queues.addBlock(platform::BlockOperation::make([&] { syncBusy.waitFor(); }), GameSyncronizer::kSyncQueueId);
  queues.addBlock(platform::BlockOperation::make([&] { uploadsBusy.waitFor(); }), GameSyncronizer::kUploadsQueueId);
  queues.addBlock(platform::BlockOperation::make([&] {
                    // The outbox is looked at when the block runs, not when it is queued, so the
                    // note shows whether the put was already there.
                    const bool queued = !client.store->selectAllPendingUploadsByUserId("me").empty();
                    note(queued ? "waiting work after the put" : "waiting work before the put");
                  }),
                  GameSyncronizer::kSyncQueueId);
  const auto game = gameWith("other", 0);
  // The put goes to the blocked uploads queue, and the sync work already waiting is held until it
  // has run. Work added after this call is not held.
  client.sync->syncSendPointsGame(game, 12.5f, DataPointsList{{1, 2, 3}}, 4, 0, std::nullopt, false);
  queues.addBlock(platform::BlockOperation::make([&] { note("later work"); }), GameSyncronizer::kSyncQueueId);
  // Only the sync queue is released. The held block cannot start yet, so the later one overtakes
  // it.
  syncBusy.open();
  // The later work runs while the put is still held behind the busy uploads queue.
  while (true) {
    {
      // The lock ends with this inner block, before the yield, so that note() can get in between
      // two looks.
      std::lock_guard lock(orderLock);
      if (!order.empty()) break;
    }
    std::this_thread::yield();
  }
  // Opened only after the later work has left its note. Opened earlier, the put could finish first
  // and the order would be left to chance.
  uploadsBusy.open();
  client.sync->waitUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"later work", "waiting work after the put"}));
  EXPECT_FLOAT_EQ(game->minorTurn()->creatorTime, 12.5f) << "the race changed the game on the caller's thread";
  flushMain();
  EXPECT_EQ(client.flow.calls, (std::vector<std::string>{"replace " + game->getGameId(), "redraw"}));
}

TEST_F(Syncronizer, BothQueuesStopFromARaceStartToItsEnd) {
  auto& sync = client.queues.getOperationById(GameSyncronizer::kSyncQueueId).operationQueue();
  auto& uploads = client.queues.getOperationById(GameSyncronizer::kUploadsQueueId).operationQueue();
  client.queues.isGoingToGame();
  EXPECT_TRUE(sync.isSuspended());
  EXPECT_TRUE(uploads.isSuspended());
  // Sent while the queues are suspended, so the push is queued and waits. The count of 1 shows
  // that it was neither dropped nor sent.
  client.sync->sendPush(std::make_shared<User>("me", "Me"), std::make_shared<User>("you", ""), 0);
  EXPECT_EQ(sync.operationCount(), 1u);
  client.queues.isGoingBackToMenu();
  EXPECT_FALSE(sync.isSuspended());
  EXPECT_FALSE(uploads.isSuspended());
  client.sync->waitUntilIdle();
  std::lock_guard lock(client.pushLock);
  ASSERT_EQ(client.pushes.size(), 1u);
  // Neither user is called "You": one is "Me" and the other has an empty name. The word is put in
  // when the push is built.
  EXPECT_NE(client.pushes[0].find("\"fn\": \"You\""), std::string::npos) << client.pushes[0];
  EXPECT_NE(client.pushes[0].find("\"mt\": \"nudge\""), std::string::npos) << client.pushes[0];
}
