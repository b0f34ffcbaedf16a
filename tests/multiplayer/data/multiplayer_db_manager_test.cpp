// The game cache and the outbox over the local database on disk: freshness, the active-game lists,
// keeping current games, the outbox order, replacement of a retried turn, per-user reads and
// damaged rows.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/sqlite/Database.hpp"
#include "support/MultiplayerGames.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using Attributes = GenericDynamoRequest::Attributes;

// Members are built in declaration order and destroyed in reverse. manager comes last because
// make() takes the addresses of everything above it; it is therefore also destroyed first, while
// the database, clock and queues it points to are still alive. A member the manager needs has to
// be declared above it.
struct Store {
  test::TempDir dir;
  MultiplayerLocalDB::Folders folders{dir / "Documents", dir / "Library" / "Caches"};
  std::unique_ptr<MultiplayerLocalDB> database = std::make_unique<MultiplayerLocalDB>(folders);
  // Time moves only when a test calls advance(), so ages are exact and no test has to sleep.
  platform::ManualClock clock{800000000.0};
  MultiplayerConfiguration settings;  // the lifetime default, 2.0 s
  PerformanceManager performance{clock};
  GameThreadManager queues;
  platform::SerialQueue main{"test.main"};
  std::unique_ptr<MultiplayerDBManager> manager = make();

  // The environment holds raw pointers: the Store keeps ownership, and the manager must not
  // outlive what it was given.
  std::unique_ptr<MultiplayerDBManager> make() {
    MultiplayerDBManager::Environment e;
    e.database = database.get();
    e.configuration = &settings;
    e.performance = &performance;
    e.queues = &queues;
    e.mainQueue = &main;
    e.clock = &clock;
    return std::make_unique<MultiplayerDBManager>(e);
  }
  // As after a restart: the file opened afresh, a new manager.
  void restart() {
    // The manager goes first because it points to the database that the next line destroys. The
    // folders are unchanged, so the new database opens the same file, while the clock, the
    // measurements and the queues carry on as before.
    manager.reset();
    database = std::make_unique<MultiplayerLocalDB>(folders);
    manager = make();
  }
  // Lists only the rows that could be read back as requests; damaged rows are missing here and
  // have to be looked up through readOutbox().
  std::vector<int> rowIds(const std::string& user) {
    std::vector<int> ids;
    for (const auto& r : manager->selectAllPendingUploadsByUserId(user)) ids.push_back(r.genericId);
    return ids;
  }
  // Writes to the file over a second connection, past the manager, and closes it on return. A
  // failed ASSERT leaves only this helper and not the calling test, so the test goes on with the
  // row undamaged.
  void damageRow(int id, const platform::Bytes& blob) {
    platform::Database db(database->MultiplayerLocalDBPath());
    ASSERT_TRUE(db.run("UPDATE pending_uploads SET blob_string = ? WHERE id = ?", blob, id));
  }
};

std::shared_ptr<MultiplayerGame> gameWith(const std::string& other, int state = 0) {
  return test::makeGame({.state = state, .otherId = other});
}

// A turn number passed as nullopt leaves its key out altogether instead of storing an empty text,
// so a write with no "ctn" can be told from one that has it. The marker plays no part in matching;
// it shows which write survived.
GenericDynamoRequest put(const std::string& hash, std::optional<std::string> ltn, std::optional<std::string> ctn,
                         const std::string& marker = "") {
  Attributes a{{"marker", marker}};
  if (ltn) a["ltn"] = *ltn;
  if (ctn) a["ctn"] = *ctn;
  return GenericDynamoRequest(hash, "MD5", GenericDynamoRequest::kPutGame, a, 0);
}

// The game is stored at 800000000 with a lifetime of 2.0 s. At age 2.0 it is still fresh, and at
// 2.1 it has expired. Storing it again stamps it with the current time, so its age starts again
// from zero.
TEST(GameCache, FreshUntilTheLifetimePassesOrTheUserExpiresItAndItSurvivesARestart) {
  Store s;
  const auto game = gameWith("ana");
  ASSERT_TRUE(s.manager->insertMultiplayerGame(game));
  EXPECT_FALSE(s.manager->hasGameExpired(game->getGameId()));
  s.clock.advance(2.0);
  EXPECT_FALSE(s.manager->hasGameExpired(game->getGameId())) << "exactly the lifetime is still fresh";
  s.clock.advance(0.1);
  EXPECT_TRUE(s.manager->hasGameExpired(game->getGameId()));
  ASSERT_TRUE(s.manager->updateInsertMultiplayerGame(game));
  EXPECT_FALSE(s.manager->hasGameExpired(game->getGameId()));
  // The clock does not move here, so the expiry comes from the stored time being changed for the
  // games of "me" and not from age.
  ASSERT_TRUE(s.manager->expireAllGames("me"));
  EXPECT_TRUE(s.manager->hasGameExpired(game->getGameId()));
  EXPECT_TRUE(s.manager->hasGameExpired("never_cached"));
  EXPECT_FALSE(s.manager->insertMultiplayerGame(nullptr));

  // The clock stands still across the restart too, so the game can be reported as expired only
  // because that was written to the file.
  s.restart();
  bool expired = false;
  // An expired game is still returned in full; the flag alone tells the caller that it is stale.
  const auto back = s.manager->selectMultiplayerGameById(game->getGameId(), &expired);
  EXPECT_TRUE(expired);
  EXPECT_EQ(back->getGameId(), game->getGameId());
  EXPECT_EQ(back->getOtherUser()->getUserId(), "ana");
  EXPECT_EQ(back->getCurrentState(), 0);
  EXPECT_TRUE(s.performance.unitFor("DB: selectMultiplayerGameById"));

  // An unknown id gives a placeholder game and no null pointer. Callers recognise it by its empty
  // id, since it otherwise looks like an active game with a "Racing Buddy" as creator.
  const auto none = s.manager->selectMultiplayerGameById("never_cached", &expired);
  EXPECT_TRUE(expired);
  EXPECT_EQ(none->getGameId(), "");
  EXPECT_EQ(none->creatorUser()->getName(), "Racing Buddy");
  EXPECT_TRUE(none->isActive());
}

// The lists hold active games only, but the clean-up goes by the other player and ignores the
// status. Keeping "bia" therefore deletes the active game with "ana" and leaves the inactive one.
TEST(GameCache, ListsHoldTheUsersActiveGamesAndKeepingCurrentGamesDeletesTheRest) {
  Store s;
  const auto active = gameWith("ana");
  const auto inactive = gameWith("bia");
  inactive->setStatus(false);
  for (const auto& g : {active, inactive}) ASSERT_TRUE(s.manager->insertMultiplayerGame(g));
  const auto list = s.manager->selectAllMultiplayerGamesUserId("me");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->getGameId(), active->getGameId());
  EXPECT_TRUE(s.manager->hasActiveMultiplayerGames("me"));
  EXPECT_FALSE(s.manager->hasActiveMultiplayerGames("nobody"));

  // The ids to keep are those of the other players, not game ids.
  ASSERT_TRUE(s.manager->deleteMultiplayerGamesNotIn({"bia"}, "me"));
  EXPECT_FALSE(s.manager->hasActiveMultiplayerGames("me"));
  // A missing game counts as expired, so a fresh answer also proves that the row is still there.
  EXPECT_FALSE(s.manager->hasGameExpired(inactive->getGameId()));

  // Another user's game goes too when nobody is listed.
  MultiplayerGame theirs("x_y", std::make_shared<User>("x", "X"), std::make_shared<User>("y", "Y"),
                         std::make_shared<GameTurn>(1, 1, 1, 0.f, 0.f, "x", 0, 0), nullptr, true, 0, 0, true, 8, 8, 0);
  ASSERT_TRUE(s.manager->insertMultiplayerGame(std::make_shared<MultiplayerGame>(theirs)));
  // With an empty list the user id does not narrow the deletion: "x_y" goes although "me" plays no
  // part in it.
  ASSERT_TRUE(s.manager->deleteMultiplayerGamesNotIn({}, "me"));
  EXPECT_TRUE(s.manager->hasGameExpired("x_y"));
  EXPECT_TRUE(s.manager->hasGameExpired(inactive->getGameId()));
  EXPECT_FALSE(s.manager->deleteMultiplayerGame(std::make_shared<MultiplayerGame>()));
}

// The callback captures locals by reference. That holds because get() blocks this thread until the
// callback has set the value, so the promise and the Store are still alive when it runs.
TEST(GameCache, TheAsynchronousListArrivesOnTheMainQueue) {
  Store s;
  ASSERT_TRUE(s.manager->insertMultiplayerGame(gameWith("ana")));
  std::promise<std::pair<std::size_t, bool>> answered;
  s.manager->selectAsyncAllMultiplayerGamesUserId("me", [&](std::vector<std::shared_ptr<MultiplayerGame>> games) {
    answered.set_value({games.size(), s.main.isCurrent()});
  });
  EXPECT_EQ(answered.get_future().get(), std::make_pair(std::size_t{1}, true));
  // A null callback is accepted. Waiting for the queue lets this second read end before the Store
  // and its database are destroyed.
  s.manager->selectAsyncAllMultiplayerGamesUserId("me", nullptr);
  s.queues.getOperationById(MultiplayerDBManager::kQueueId).operationQueue().waitUntilAllOperationsAreFinished();
  EXPECT_TRUE(s.performance.unitFor("DB: selectAllMultiplayerGamesUserId"));
}

// Rows get the ids 1, 2 and 3. After row 1 is deleted the others keep their ids, so the list after
// the restart starts at 2, with the raised error count stored along with it.
TEST(Outbox, RequestsComeBackInOrderWithTheirRowIdsAcrossUpdatesAndRestarts) {
  Store s;
  for (const char* m : {"a", "b", "c"}) ASSERT_TRUE(s.manager->insertPendingUpload(put("g", m, std::nullopt, m), "me"));
  EXPECT_EQ(s.rowIds("me"), (std::vector<int>{1, 2, 3}));
  // This is a copy: raising its errorCount changes nothing on disk until updatePendingUpload()
  // writes it back to the row named by its genericId.
  auto second = s.manager->selectAllPendingUploadsByUserId("me")[1];
  second.errorCount = 3;
  ASSERT_TRUE(s.manager->updatePendingUpload(second));
  ASSERT_TRUE(s.manager->deletePendingUpload(s.manager->selectAllPendingUploadsByUserId("me")[0]));

  s.restart();
  const auto list = s.manager->selectAllPendingUploadsByUserId("me");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].genericId, 2);
  EXPECT_EQ(list[0].errorCount, 3);
  EXPECT_EQ(list[0].attributtes()->at("marker"), "b");
  EXPECT_EQ(list[1].attributtes()->at("marker"), "c");
}

// The packed samples travel as a std::string attribute with zero bytes inside. Any step that
// handled them as a C string would cut them at the first zero, so the test compares the whole
// string before it unpacks the 300 samples.
TEST(Outbox, APackedGhostComesBackByteForByteAcrossARestart) {
  Store s;
  DataPointsList samples;
  // Every seventh sample, starting with the first, has -0.5 as its last value and the rest have 0.
  for (int i = 0; i < 300; ++i) samples.emplace_back(static_cast<float>(i) * 0.1f, 0.42f, i % 7 ? 0.f : -0.5f);
  const std::string packed = SerializedClassesHelper::convertDataPointsArrayToData(samples);
  ASSERT_NE(packed.find('\0'), std::string::npos) << "gzip bytes hold zeros: the case that was mangled";
  auto write = put("g", "1", std::nullopt);
  GenericDynamoRequest::Attributes attributes = *write.attributtes();
  attributes["ltcd"] = packed;
  ASSERT_TRUE(s.manager->insertPendingUpload({"g", std::string("M"), 0, attributes, 0}, "me"));
  s.restart();
  const auto list = s.manager->selectAllPendingUploadsByUserId("me");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].attributtes()->at("ltcd"), packed);
  EXPECT_EQ(SerializedClassesHelper::convertStringToDataPoint(list[0].attributtes()->at("ltcd"))->size(), 300u);
}

// A retry takes over the row of the same game with the same "ltn" and no "ctn", and keeps that
// row's place in the order. "first" finds no such row and is appended; "retry" and then "retry
// again" overwrite it. The row with "ltn" 4 and "ctn" 5 belongs to a later turn and stays, as does
// turn 4 of the other game.
TEST(Outbox, ARetryOfTheSameTurnReplacesItsWriteAndANewTurnAppends) {
  Store s;
  ASSERT_TRUE(s.manager->insertPendingUpload(put("other", "4", std::nullopt, "other game"), "me"));
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", "4", std::nullopt, "first"), "me"));
  ASSERT_TRUE(s.manager->insertPendingUpload(put("g", "4", "5", "later turn"), "me"));
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", "4", std::nullopt, "retry"), "me"));
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", "4", std::nullopt, "retry again"), "me"));
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", "5", std::nullopt, "new turn"), "me"));
  // Without a turn number there is nothing to match on, so both of these writes are appended, even
  // though they look alike.
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", std::nullopt, std::nullopt, "no turn"), "me"));
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", std::nullopt, std::nullopt, "no turn again"), "me"));
  std::vector<std::string> markers;
  for (const auto& r : s.manager->selectAllPendingUploadsByUserId("me")) markers.push_back(r.attributtes()->at("marker"));
  EXPECT_EQ(markers, (std::vector<std::string>{"other game", "retry again", "later turn", "new turn", "no turn",
                                               "no turn again"}));
}

// The reads alternate between two users with nothing written in between, so a list kept from the
// previous read would show up as the wrong game.
TEST(Outbox, AReadAnswersTheUserItIsAskedForEvenRightAfterAnotherUsersRead) {
  Store s;
  ASSERT_TRUE(s.manager->insertPendingUpload(put("guest game", "1", std::nullopt), "bguest"));
  ASSERT_TRUE(s.manager->insertPendingUpload(put("facebook game", "1", std::nullopt), "555"));
  ASSERT_EQ(s.manager->selectAllPendingUploadsByUserId("bguest").size(), 1u);
  const auto facebook = s.manager->selectAllPendingUploadsByUserId("555");
  ASSERT_EQ(facebook.size(), 1u);
  EXPECT_EQ(facebook[0].hashKey(), "facebook game");
  EXPECT_EQ(s.manager->selectAllPendingUploadsByUserId("bguest")[0].hashKey(), "guest game");
}

// Rows 1 and 2 are spoiled in different ways: one is no archive at all, the other is a valid
// archive of the wrong class. The plain list skips both and still delivers row 3 behind them.
TEST(Outbox, ADamagedRowIsSkippedNeverReplacedAndLeftInPlace) {
  Store s;
  for (const char* m : {"a", "b", "c"}) ASSERT_TRUE(s.manager->insertPendingUpload(put("g", m, std::nullopt, m), "me"));
  s.damageRow(1, platform::Bytes{'j', 'u', 'n', 'k'});
  // A well-formed archive naming a class the dictionary never holds.
  s.damageRow(2, platform::KeyedArchiver::archivedData(std::make_shared<PerformanceUnit>()).value());
  s.restart();
  EXPECT_EQ(s.rowIds("me"), (std::vector<int>{3}));
  // The write for turn "a" was in row 1, which can no longer be read and so cannot be matched. The
  // retry is appended as row 4 and row 1 stays untouched.
  ASSERT_TRUE(s.manager->replacePendingUpload(put("g", "a", std::nullopt, "retry a"), "me"));
  // readOutbox() also reports the damaged rows, with an empty request and a text in problem, so
  // four rows come back where the plain list would give two.
  const auto rows = s.manager->readOutbox("me");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[0].request);
  EXPECT_FALSE(rows[0].problem.empty());
  EXPECT_FALSE(rows[1].request);
  EXPECT_EQ(rows[3].id, 4);
  EXPECT_EQ(rows[3].request->attributtes()->at("marker"), "retry a");
}

}  // namespace
}  // namespace velkor
