// The game sessions table against the local cloud table and our token server: the guard of a put,
// the result codes of the three writes, the single and batch reads.
#include <gtest/gtest.h>

#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/cloud/CloudErrors.hpp"
#include "support/CloudTablesTestbed.hpp"
#include "support/TempDir.hpp"

using namespace velkor;
using platform::AttributeValue;
using platform::Item;
using Write = DynamoGameSessionDao::Write;

namespace {

// Builds an item with the table's key for the game, then adds the attributes as strings. The hash
// is dereferenced unchecked, so the id must be one that md5FromString() can hash.
Item gameItem(const std::string& gameId, const std::map<std::string, std::string>& attributes) {
  Item item = DynamoGameSessionDao::dynamoDBKeyForGame(gameId, *MultiplayerUtils::md5FromString(gameId));
  for (const auto& [name, value] : attributes) item[name] = AttributeValue::string(value);
  return item;
}

std::string text(const Item& item, const std::string& name) {
  const auto it = item.find(name);
  return it == item.end() ? "<none>" : it->second.value;
}

}  // namespace

TEST(GameSessionsTable, TheGuardOfAPutLowersTheLastTurnOnlyForAnUnracedCurrentTurn) {
  struct Case {
    const char* ctct;  // nullptr: absent
    const char* ctot;
    const char* ltn;
    bool withTurn;
    bool canUseCondition;
    bool replaceLast;
    // The last turn the server must still hold for the put to go through; nullopt means a put
    // without a guard.
    std::optional<std::string> expected;
  };
  // With both times zero and no replacing, the guard is one less than "ltn": 3 gives "2", 1 gives
  // "0", and 0 or an absent value stays at "0". Times count as numbers, so "0", "0.0" and "0.000"
  // are alike. A time that is set, absent or unreadable leaves "ltn" as it is. Without "ctn", or
  // with the condition switched off, there is no guard.
  const std::vector<Case> cases = {
      {"0.000", "0.000", "3", true, true, false, "2"},
      {"0.000", "0", "3", true, true, true, "3"},
      {"0.0", "0", "1", true, true, false, "0"},
      {"0.000", "0.000", "0", true, true, false, "0"},
      {"0.000", "0.000", nullptr, true, true, false, "0"},
      {"12.345", "0.000", "3", true, true, false, "3"},
      {"0.000", "12.345", "3", true, true, false, "3"},
      {"fast", "0.000", "3", true, true, false, "3"},
      {nullptr, "0.000", "3", true, true, false, "3"},
      {"0.000", "0.000", "3", false, true, false, std::nullopt},
      {"0.000", "0.000", "3", true, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::string> attributes;
    // A null field is left out of the item altogether, so the rows with nullptr test a missing
    // attribute and not an empty one.
    if (c.ctct) attributes["ctct"] = c.ctct;
    if (c.ctot) attributes["ctot"] = c.ctot;
    if (c.ltn) attributes["ltn"] = c.ltn;
    if (c.withTurn) attributes["ctn"] = "4";
    EXPECT_EQ(DynamoGameSessionDao::expectedLastTurn(gameItem("1_2", attributes), c.canUseCondition, c.replaceLast),
              c.expected)
        << (c.ctct ? c.ctct : "-") << " " << (c.ctot ? c.ctot : "-") << " ltn " << (c.ltn ? c.ltn : "-")
        << (c.replaceLast ? " replacing" : "");
  }
}

TEST(GameSessionsTable, EachWriteCountsItsOwnClientErrorCodesAsNetworkProblems) {
  // Wraps the code the way a failed connection reports it, as an underlying error of the URL
  // loading domain. A client error without one is tested at the end and gives the general failure
  // 2.
  const auto client = [](int code) { return platform::CloudClientException("x", {{"NSURLErrorDomain", code}}); };
  const platform::CloudServiceException conditional("ConditionalCheckFailedException", "guard", 400);
  const platform::CloudServiceException other("ValidationException", "bad", 400);
  struct Case {
    int code;
    int put, remove, update;
  };
  // 4 stands for a network problem and 2 for any other failure. The three writes differ at the
  // edges: -1000 counts for a delete only, and an update accepts just -1005 and -1009 of these
  // codes. -999 and -1100 lie outside for all three.
  const std::vector<Case> cases = {
      {-1000, 2, 4, 2}, {-1001, 4, 4, 2}, {-1004, 4, 4, 2}, {-1005, 4, 4, 4},
      {-1009, 4, 4, 4}, {-1099, 4, 4, 2}, {-1100, 2, 2, 2}, {-999, 2, 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Put, client(c.code)), c.put) << c.code;
    EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Delete, client(c.code)), c.remove) << c.code;
    EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Update, client(c.code)), c.update) << c.code;
  }
  // A failed guard has its own result 3, so a caller can tell a newer copy on the server from a
  // failure. Another service error with the same status 400 gives 2.
  EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Put, conditional), 3);
  EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Update, conditional), 3);
  EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Put, other), 2);
  EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Put, platform::CloudClientException("no error")), 2);
  EXPECT_EQ(DynamoGameSessionDao::resultFor(Write::Put, std::runtime_error("other")), 2);
}

TEST(GameSessionsTable, TheMetadataReadAsksEveryNameButTheGhostsInOrder) {
  const std::vector<std::string> expected = {
      "id",   "md5",  "pids", "cru",   "crv",   "cna",  "cwc",   "opu",   "opv",  "ona",  "owc",   "gia",  "ctn",
      "ctw",  "ctl",  "ctcid", "ctct", "ctot",  "ctcm", "ctom",  "ctccm", "ctocm", "ltn", "ltw",   "ltl",  "ltcid",
      "ltct", "ltot", "ltcm", "ltom",  "ltccm", "ltocm", "uuu", "ua",    "crav",  "opav", "crdp", "opdp"};
  // The comparison includes the order. The list has 38 names against the 42 of a whole read, and
  // the four left out are the ghosts, "ctcd" among them.
  EXPECT_EQ(DynamoGameSessionDao::metadataFields(), expected);
  EXPECT_EQ(DynamoGameSessionDao::gameFields().size(), 42u);
}

class GameSessionsTableServer : public testing::Test {
 protected:
  test::CloudTablesTestbed cloud;
  // Both pointers lead into `cloud`, which is declared first and so outlives them and the DAO.
  AmazonClientManager* manager = cloud.manager.get();
  test::LocalServer* table = cloud.table.get();
  std::unique_ptr<DynamoGameSessionDao> dao = std::make_unique<DynamoGameSessionDao>(manager, &cloud.settings);
};

TEST_F(GameSessionsTableServer, AStaleLastTurnFailsTheGuardAndTheServersCopyStays) {
  const std::string id = "100_200";
  const std::string md5 = *MultiplayerUtils::md5FromString(id);
  // Seeds the table without a guard: current turn 2, already raced, over last turn 1.
  ASSERT_EQ(dao->put(id, md5, gameItem(id, {{"ctn", "2"}, {"ltn", "1"}, {"ctct", "9.500"}, {"ctot", "0.000"}}), "100",
                     false, false),
            0);
  // A new, unraced turn 3 over last turn 2: the server must still show last turn 1.
  const auto next = gameItem(id, {{"ctn", "3"}, {"ltn", "2"}, {"ctct", "0.000"}, {"ctot", "0.000"}});
  EXPECT_EQ(dao->put(id, md5, next, "100", true, true), 3) << "replacing expects 2, the server holds 1";
  EXPECT_EQ(text(*dao->selectWithGameId(id), "ctn"), "2");
  // Without replacing, the unraced turn lowers the guard from 2 to 1. That is what the server
  // holds, so the same item now goes through.
  EXPECT_EQ(dao->put(id, md5, next, "100", true, false), 0);

  const auto turn = dao->selectTurnWithGameId(id);
  ASSERT_TRUE(turn.has_value());
  EXPECT_EQ(text(*turn, "ctn"), "3");
  EXPECT_EQ(turn->count("ctct"), 0u) << "the turn read asks for ctn only";

  using platform::AttributeValueUpdate;
  // An update that writes "ltn" is guarded by that same value. The table holds 2 after the put
  // above, so 5 is refused, and 2 passes and carries the chat text with it.
  EXPECT_EQ(dao->update(id, md5, {{"ltn", AttributeValueUpdate::put(AttributeValue::string("5"))}}), 3);
  EXPECT_EQ(dao->update(id, md5,
                        {{"ltn", AttributeValueUpdate::put(AttributeValue::string("2"))},
                         {"ctccm", AttributeValueUpdate::put(AttributeValue::string("gg"))}}),
            0);
  EXPECT_EQ(dao->update(id, md5, {{"ctocm", AttributeValueUpdate::put(AttributeValue::string("wp"))}}), 0)
      << "no ltn, no guard";
  const auto stored = *dao->selectWithGameId(id);
  EXPECT_EQ(text(stored, "ctccm"), "gg");
  EXPECT_EQ(text(stored, "ctocm"), "wp");

  EXPECT_EQ(dao->remove(id, md5), 0);
  EXPECT_FALSE(dao->selectWithGameId(id).has_value());
  EXPECT_EQ(dao->remove(id, md5), 0) << "deleting what is gone succeeds";
}

TEST_F(GameSessionsTableServer, BatchReadsGoPastTheServicesLimitAndTheMetadataReadLeavesTheGhostsOut) {
  std::vector<std::string> opponents;
  // DynamoDB takes at most 100 keys in one batch read, so 250 games need at least three requests
  // whose answers must be joined.
  for (int i = 0; i < 250; ++i) {
    opponents.push_back(std::to_string(1000 + i));
    const auto id = MultiplayerUtils::getTableItemKey("7", opponents.back());
    ASSERT_EQ(dao->put(id, *MultiplayerUtils::md5FromString(id), gameItem(id, {{"ctn", "1"}, {"ctcd", "ghost"}}), "7",
                       false, false),
              0);
  }
  const auto games = dao->selectGamesFromGameList(opponents, "7");
  ASSERT_TRUE(games.has_value());
  EXPECT_EQ(games->size(), 250u);
  EXPECT_EQ(text(games->front(), "ctcd"), "ghost");

  // The third opponent has no game in the table. It is simply missing from the answer and does not
  // make the whole read fail.
  const auto metadata = dao->selectMetadataFromGameList({"1000", "1001", "999999"}, "7");
  ASSERT_TRUE(metadata.has_value());
  ASSERT_EQ(metadata->size(), 2u) << "a game that does not exist is not answered";
  EXPECT_EQ(text(metadata->front(), "ctn"), "1");
  EXPECT_EQ(metadata->front().count("ctcd"), 0u);

  // No opponents give an empty list, not nullopt, which the batch read keeps for failure.
  EXPECT_TRUE(dao->selectGamesFromGameList({}, "7")->empty());
}

TEST_F(GameSessionsTableServer, WithTheTableUnreachableWritesAnswerTheirNetworkCodesAndReadsNothing) {
  manager->ddb();  // credentials first, so that only the table is missing
  table->stop();
  const std::string id = "1_2";
  const std::string md5 = *MultiplayerUtils::md5FromString(id);
  // The results 4, 4 and 2 match the rows for -1001, -1004 and -1099 in the table of codes above.
  EXPECT_EQ(dao->put(id, md5, gameItem(id, {{"ctn", "1"}}), "1", true, false), 4);
  EXPECT_EQ(dao->remove(id, md5), 4);
  EXPECT_EQ(dao->update(id, md5, {}), 2) << "a refused connection is no network problem to an update";
  // A single read answers nullopt both for a missing game and for a failed request, so the caller
  // cannot tell them apart. For a batch read, nullopt means failure.
  EXPECT_FALSE(dao->selectWithGameId(id).has_value());
  EXPECT_FALSE(dao->selectGamesFromGameList({"2"}, "1").has_value());
}

TEST(GameSessionsTable, WithDefaultSettingsEveryCallEndsInItsFailurePath) {
  test::TempDir dir;
  platform::Keychain keychain{dir / "Keychain"};
  platform::ServiceSettings settings;
  PerformanceManager performance;
  // The manager gets pointers to the locals above, so they must be declared before it and live
  // longer.
  AmazonClientManager::Collaborators c;
  c.keychain = &keychain;
  c.settings = &settings;
  c.performance = &performance;
  AmazonClientManager manager(c);
  manager.setCredentialValidationProblemHandler([] {});
  const DynamoGameSessionDao dao(&manager, &settings);
  EXPECT_EQ(dao.tableName(), "velkor_game_sessions_prod");
  EXPECT_EQ(dao.put("1_2", "M", gameItem("1_2", {}), "1", false, false), 4);
  // Here even an update answers 4, unlike with a stopped table, where it answers 2.
  EXPECT_EQ(dao.update("1_2", "M", {}), 4);
  EXPECT_EQ(dao.remove("1_2", "M"), 4);
  EXPECT_FALSE(dao.selectWithGameId("1_2").has_value());
}
