// The game-session logic against the local cloud: creating a game, the conditional read of one
// game, a record stuck in the outbox keeping its game out of the reads, the periodic emptying of a
// rebuilt list, and items of other players' writing that cannot be games.
#include <gtest/gtest.h>

#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/CloudTablesTestbed.hpp"
#include "support/MultiplayerGames.hpp"

using namespace velkor;
using Attributes = GenericDynamoRequest::Attributes;

namespace {

// The members are built in the order they are declared, and the helpers hand out raw pointers to
// them. The store needs the database, configuration and queues first, and the logic needs the
// store, so moving a declaration up would pass on a pointer to something not yet built.
class SessionLogic : public testing::Test {
 protected:
  std::unique_ptr<MultiplayerDBManager> makeStore() {
    MultiplayerDBManager::Environment e;
    e.database = database.get();
    e.configuration = &configuration;
    e.performance = &cloud.performance;
    e.queues = &queues;
    e.mainQueue = &main;
    return std::make_unique<MultiplayerDBManager>(e);
  }
  CloudTablesCollaborators collaborators() {
    return {cloud.manager.get(), &cloud.settings, &cloud.performance, {}, store.get(), &configuration};
  }
  std::unique_ptr<GameSessionLogic> makeLogic() {
    GameSessionLogic::Environment e;
    e.cloud = collaborators();
    e.store = store.get();
    e.configuration = &configuration;
    // The callback keeps this fixture's address and writes to `logged`, which is declared before
    // `logic` and so is still there when `logic` is destroyed.
    e.log = [this](const std::string& line) { logged.push_back(line); };
    return std::make_unique<GameSessionLogic>(e);
  }
  /// Puts `game`'s item straight into the table, as the other player's device left it.
  void putOnServer(const MultiplayerGame& game, const Attributes& changes = {}) {
    auto item = *SerializedClassesHelper::createDictionaryFromGame(game, nullptr);
    // The changes go in after the game's own attributes, so a name in both ends up with the
    // changed value. That is how a test gives the server another turn than the game object has.
    for (const auto& [name, value] : changes) item[name] = value;
    platform::Item attributes;
    for (const auto& [name, value] : item) attributes[name] = platform::AttributeValue::string(value);
    // The put is sent without a guard, so it is stored whatever last turn the table holds. A
    // failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_EQ(games.put(game.getGameId(), item["md5"], attributes, "me", false, false), 0);
  }

  test::CloudTablesTestbed cloud;
  test::TempDir dir;
  std::unique_ptr<MultiplayerLocalDB> database =
      std::make_unique<MultiplayerLocalDB>(MultiplayerLocalDB::Folders{dir / "Documents", dir / "Caches"});
  MultiplayerConfiguration configuration;
  GameThreadManager queues;
  platform::SerialQueue main{"test.main"};
  std::unique_ptr<MultiplayerDBManager> store = makeStore();
  std::vector<std::string> logged;
  std::unique_ptr<GameSessionLogic> logic = makeLogic();
  DynamoGameSessionDao games{cloud.manager.get(), &cloud.settings};
  DynamoUserDao users{collaborators()};
};

std::shared_ptr<MultiplayerGame> gameWith(const std::string& other, int state = 1) {
  return test::makeGame({.state = state, .otherId = other});
}

}  // namespace

TEST_F(SessionLogic, ACreatedGameReachesBothTablesAndAGameAgainstOneselfQueuesNothing) {
  NewTurnLevel levels;
  levels.achievementWins = [] { return 0; };
  // The opponent has a first and a second name, because the item is expected to hold the shortened
  // form: "You Two" becomes "You T.".
  auto game = GameSessionLogic::newGame(std::make_shared<User>("me", "Me"), std::make_shared<User>("you", "You Two"), {},
                                        levels);
  ASSERT_TRUE(game);
  EXPECT_TRUE(logic->createGame(game, nullptr));
  EXPECT_TRUE(store->selectAllPendingUploadsByUserId("me").empty()) << "the three writes went out at once";
  // This reads the table itself through a separate DAO, so a copy held only in the local store
  // could not make the test pass.
  const auto item = games.selectWithGameId(game->getGameId());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->at("ltn").value, "1");
  EXPECT_EQ(item->at("ona").value, "You T.");
  // A turn nobody has raced has no ghost, and the item says so with the text "null" rather than by
  // leaving the attribute out.
  EXPECT_EQ(item->at("ltcd").value, "null");
  // The link between the players is written in both directions, so each one finds the other.
  EXPECT_EQ(users.findOpponentIds("me"), std::vector<std::string>{"you"});
  EXPECT_EQ(users.findOpponentIds("you"), std::vector<std::string>{"me"});
  bool expired = false;
  EXPECT_EQ(store->selectMultiplayerGameById(game->getGameId(), &expired)->getGameId(), game->getGameId());

  // This game is built by hand because newGame() gives nothing for two equal users, as checked
  // below. createGame() has to refuse such a game by itself.
  const auto self = std::make_shared<MultiplayerGame>("me_me", std::make_shared<User>("me", "Me"),
                                                      std::make_shared<User>("me", "Me"), game->minorTurn(), nullptr,
                                                      true, 0, 0, true, 8, 0, 0.0);
  EXPECT_FALSE(logic->createGame(self, nullptr));
  EXPECT_FALSE(GameSessionLogic::newGame(std::make_shared<User>("me", "Me"), std::make_shared<User>("me", "Me"), {}));
  EXPECT_TRUE(store->selectAllPendingUploadsByUserId("me").empty());
  EXPECT_FALSE(games.selectWithGameId("me_me"));
}

TEST_F(SessionLogic, AConditionalReadAsksTheServersTurnFirst) {
  struct Case {
    int serverTurn;
    int notPlayed;
    bool read;
  };
  // Local turn 3: the server holds something newer from turn 4, or from turn 3 when the local
  // player has not raced it; a server at turn 1 is always read.
  for (const Case c : {Case{3, 0, false}, Case{4, 0, true}, Case{3, 1, true}, Case{2, 1, false}, Case{1, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "server turn " << c.serverTurn << ", not played " << c.notPlayed);
    // Each case gets an opponent name made of its own numbers, such as "other31", so no case reads
    // an item that an earlier one left in the table.
    const auto game = gameWith("other" + std::to_string(c.serverTurn) + std::to_string(c.notPlayed), 2);
    putOnServer(*game, {{"ctn", std::to_string(c.serverTurn)}});
    // The arguments stand for a local turn 3 and the case's count of turns not played. With {3, 1}
    // the server's equal turn is read; with {2, 1} the server is behind and the answer is null.
    const auto read = logic->getGameFromDatabase(game->getGameId(), "me", true, 3, c.notPlayed);
    EXPECT_EQ(read != nullptr, c.read);
    if (read) {
      EXPECT_EQ(read->biggerTurn()->turn, c.serverTurn);
    }
  }
  // A game the server does not have gives null even without the condition.
  EXPECT_FALSE(logic->getGameFromDatabase("nobody_me", "me", false, 0, 0));
}

TEST_F(SessionLogic, AStuckRecordKeepsItsGameOutOfTheReadsUntilADrainFinishesIt) {
  for (const char* other : {"stuck", "fine"}) {
    putOnServer(*gameWith(other));
    ASSERT_EQ(users.associateOpponent("me", other), 0);
  }
  const std::string stuckId = MultiplayerUtils::getTableItemKey("me", "stuck");
  // An action the executor does not know fails, counted, without reaching a table.
  ASSERT_TRUE(store->insertPendingUpload({stuckId, std::string("M"), 9, Attributes{{"a", "1"}}, 0}, "me"));
  // The drain answers false because a record is still in the outbox, and the record's game id goes
  // on the list of games not synchronised.
  EXPECT_FALSE(logic->uploadAllGamesInDBByUserId("me", nullptr));
  EXPECT_EQ(logic->gameNotSyncronizedList(), std::vector<std::string>{stuckId});

  // The metadata read comes first and the whole read second. Both must leave out "stuck", although
  // its item is in the table and the players are linked.
  for (const bool whole : {false, true}) {
    const auto read = whole ? logic->getGamesOfUser("me", {"stuck", "fine"}) : logic->getGameMetadataOfUser("me", {"stuck", "fine"});
    ASSERT_EQ(read.size(), 1u) << whole;
    EXPECT_EQ(read[0]->getOtherUser()->getUserId(), "fine");
  }
  bool expired = false;
  EXPECT_TRUE(store->selectMultiplayerGameById(MultiplayerUtils::getTableItemKey("me", "fine"), &expired)->isActive());
  EXPECT_FALSE(expired) << "the whole read stored the game";

  // The record would fail in every drain, so it is taken out by hand. The next drain then has
  // nothing to fail on, answers true, and both games are read again.
  ASSERT_TRUE(store->deletePendingUpload(store->selectAllPendingUploadsByUserId("me").at(0)));
  EXPECT_TRUE(logic->uploadAllGamesInDBByUserId("me", nullptr));
  EXPECT_EQ(logic->getGameMetadataOfUser("me", {"stuck", "fine"}).size(), 2u);
}

TEST_F(SessionLogic, EveryFifthRebuildEmptiesTheListButTheCurrentGame) {
  const auto current = gameWith("a");
  MultiplayerGameList list{current, gameWith("b")};
  MultiplayerGameList withoutCurrent{gameWith("c")};
  for (int call = 1; call <= 5; ++call) {
    // It starts as true so that the check below passes only if the call itself writes false.
    bool problem = true;
    logic->selectWithFacebookId("me", list, current, false, &problem, nullptr);
    EXPECT_FALSE(problem) << call;
    // Calls 1 to 4 leave both games in the list. Call 5 empties it and keeps the current game, so
    // the size goes from 2 to 1.
    EXPECT_EQ(list.size(), call < 5 ? 2u : 1u) << call;
  }
  EXPECT_EQ(list.at(0), current);
  // Five calls in a row are enough to include an emptying. Without a current game nothing is kept,
  // and the null problem pointer shows that the flag is optional.
  for (int call = 1; call <= 5; ++call) logic->selectWithFacebookId("me", withoutCurrent, nullptr, false, nullptr, nullptr);
  EXPECT_TRUE(withoutCurrent.empty());
  EXPECT_TRUE(configuration.hasSyncronizedAtLeastOnce()) << "an empty list counts as synchronised";
}

TEST_F(SessionLogic, ItemsThatCannotBeGamesAreLeftOutWithALineNamingTheGame) {
  const auto good = gameWith("good");
  struct Case {
    const char* other;
    const char* attribute;
    platform::AttributeValue value;
  };
  // Each row spoils one attribute of an otherwise good item: a set in place of a string, text that
  // is no date or number, a ghost that cannot be unpacked, and a blank opponent id.
  const Case cases[] = {
      {"set", "cwc", platform::AttributeValue::stringSet({"1", "2"})},
      {"date", "ua", platform::AttributeValue::string("yesterday")},
      {"number", "ltn", platform::AttributeValue::string("one")},
      {"time", "ltct", platform::AttributeValue::string("fast")},
      {"ghost", "ltcd", platform::AttributeValue::string("not packed")},
      {"nobody", "opu", platform::AttributeValue::string(" ")},
  };
  std::vector<platform::Item> items;
  const auto itemOf = [](const MultiplayerGame& g) {
    platform::Item item;
    // The dictionary needs a name of its own. Before C++23 a temporary dereferenced in the
    // range-for would be destroyed before the first pass.
    const auto attributes = SerializedClassesHelper::createDictionaryFromGame(g, nullptr);
    for (const auto& [name, value] : *attributes) {
      item[name] = platform::AttributeValue::string(value);
    }
    return item;
  };
  items.push_back(itemOf(*good));
  for (const auto& c : cases) {
    auto item = itemOf(*gameWith(c.other));
    item[c.attribute] = c.value;
    items.push_back(std::move(item));
  }
  // The good item stands before and after the bad ones, so a reader that stopped at the first bad
  // item would return one game and not two.
  items.push_back(itemOf(*good));
  const auto read = logic->deserializeGames(items, "me");
  ASSERT_EQ(read.size(), 2u) << "the well-formed items still arrive, in order";
  EXPECT_EQ(read[0]->getGameId(), good->getGameId());
  // There is one line for each bad item, in item order. The loop below depends on it, as it pairs
  // line i with case i.
  ASSERT_EQ(logged.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NE(logged[i].find(MultiplayerUtils::getTableItemKey("me", cases[i].other)), std::string::npos) << logged[i];
    EXPECT_NE(logged[i].find(cases[i].attribute), std::string::npos) << logged[i];
  }
}

TEST_F(SessionLogic, ARaceResultWhoseItemCannotBeBuiltLogsTheGameAndTheErrorOnly) {
  const auto game = std::make_shared<MultiplayerGame>("broken_id", std::make_shared<User>("me", "Me"),
                                                      std::make_shared<User>("secret-id", "Other"),
                                                      test::turnOn(1, 0, 10.f, 0.f), nullptr, true, 0, 0, true, 8, 0, 0.0);
  logic->updateGame(game, false);
  EXPECT_TRUE(store->selectAllPendingUploadsByUserId("me").empty());
  ASSERT_EQ(logged.size(), 1u);
  // rfind() with position 0 can match only at the start, so a result of 0 means that the line
  // begins with these words.
  EXPECT_EQ(logged[0].rfind("updateGame line ", 0), 0u) << logged[0];
  EXPECT_NE(logged[0].find("$ Multiplayer error: game broken_id: "), std::string::npos) << logged[0];
  EXPECT_EQ(logged[0].find("secret-id"), std::string::npos) << "no player id in the crash log";

  const auto fine = gameWith("other");
  logic->updateGame(fine, false);
  // The second call hands in the same turn again as a retry. Nothing drains the outbox here, so a
  // put added beside the first would make the count 2.
  logic->updateGame(fine, true);
  ASSERT_EQ(store->selectAllPendingUploadsByUserId("me").size(), 1u) << "a retry replaces the queued put of its turn";
}
