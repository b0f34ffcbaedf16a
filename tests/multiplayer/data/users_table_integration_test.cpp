// The users table against the local cloud table and our token server: opponent sets, device
// tokens by edition, the wins value and the counters, and what each call answers on failure.
#include <gtest/gtest.h>

#include <algorithm>

#include "multiplayer/data/DynamoUserDao.hpp"
#include "support/CloudTablesTestbed.hpp"

using namespace velkor;
using platform::AttributeValue;

namespace {

// 64 lower-case hex digits, the one form that counts as a device token.
const std::string kToken(64, 'a');

class UsersTable : public testing::Test {
 protected:
  // The stored item, read around the table class.
  platform::Item stored(const std::string& userId) {
    // A failed read and a missing item both come back as an empty item here, so emptiness alone
    // does not tell them apart.
    return manager->ddb()
        ->getItem({settings.value("users_table"), DynamoUserDao::dynamoDBKeyForUser(userId), true, {}})
        .value_or(platform::Item());
  }
  std::vector<std::string> set(const std::string& userId, const std::string& name) {
    const auto item = stored(userId);
    const auto it = item.find(name);
    if (it == item.end()) return {};
    // The table promises no order for the members of a set, so they are sorted before a test
    // compares them.
    auto members = it->second.values;
    std::sort(members.begin(), members.end());
    return members;
  }

  test::CloudTablesTestbed cloud;
  AmazonClientManager* manager = cloud.manager.get();
  test::LocalServer* table = cloud.table.get();
  platform::ServiceSettings& settings = cloud.settings;
  PerformanceManager& performance = cloud.performance;
  // The table class asks for the edition through a function that reads this flag, so a test can
  // switch editions without building a new one.
  bool paid = false;
  // Built last, because it takes the pointers and references initialized above it.
  std::unique_ptr<DynamoUserDao> dao = std::make_unique<DynamoUserDao>(
      DynamoUserDao::Collaborators{manager, &settings, &performance, [this] { return paid; }});
};

}  // namespace

TEST(UsersTableTokens, OnlySixtyFourLowerCaseHexDigitsAreADeviceToken) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {kToken, true},
      {std::string(64, 'A'), false},
      {std::string(63, 'a'), false},
      {std::string(65, 'a'), false},
      {std::string(63, 'a') + "g", false},
      {" " + kToken, false},
      {"", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(DynamoUserDao::validateDeviceToken(text), valid) << text;
}

TEST_F(UsersTable, TokensGoToTheEditionsSetTrimmedAndBadOnesWriteNothing) {
  // The spaces and the line break are trimmed before the check; validateDeviceToken itself refuses
  // a token with a space in front.
  dao->associateFacebookId("1", "  " + kToken + "\n");
  // From here on tokens go to dtp; the one written before went to dts.
  paid = true;
  const std::string paidToken(64, 'b');
  dao->associateFacebookId("1", paidToken);
  EXPECT_EQ(set("1", "dts"), std::vector<std::string>{kToken});
  EXPECT_EQ(set("1", "dtp"), std::vector<std::string>{paidToken});

  // One token in capitals, one a digit short and one a digit long.
  for (const auto& bad : {std::string(64, 'C'), std::string(63, 'c'), std::string(65, 'c')}) {
    dao->associateFacebookId("2", bad);
  }
  dao->associateFacebookId(std::nullopt, kToken);
  dao->associateFacebookId("2", std::nullopt);
  EXPECT_TRUE(stored("2").empty()) << "no refused token reaches the table";
  EXPECT_TRUE(performance.unitFor(DynamoUserDao::kUpdateDeviceTokenMeasure).has_value());

  dao->disassociateFacebookId("1", paidToken);
  EXPECT_TRUE(set("1", "dtp").empty());
  EXPECT_EQ(set("1", "dts"), std::vector<std::string>{kToken}) << "the other edition's set is untouched";
}

TEST_F(UsersTable, OpponentSetsGrowAndShrinkAndAPlayerIsNeverHisOwnOpponent) {
  // An empty list and no list mean different things: no list is the answer when the read failed.
  auto none = dao->findOpponentIds("10");
  ASSERT_TRUE(none.has_value()) << "a player without an item has an empty list, not a failure";
  EXPECT_TRUE(none->empty());

  EXPECT_EQ(dao->associateOpponent("10", "20"), 0);
  EXPECT_EQ(dao->associateOpponent("10", "30"), 0);
  // 0 means done and 2 that the player was named as his own opponent; the set below shows that
  // nothing was written for it.
  EXPECT_EQ(dao->associateOpponent("10", "10"), 2);
  EXPECT_EQ(set("10", "ops"), (std::vector<std::string>{"20", "30"}));
  EXPECT_EQ(dao->diassociateBaseId("10", "20"), 0);
  auto opponents = dao->findOpponentIds("10");
  ASSERT_TRUE(opponents.has_value());
  EXPECT_EQ(*opponents, std::vector<std::string>{"30"});

  EXPECT_EQ(dao->associateOpponent("11", "11"), 2);
  // The refusal comes before any write, so not even an empty item is left behind, and the user
  // check below finds no such player.
  EXPECT_TRUE(stored("11").empty());
  EXPECT_FALSE(dao->checkIfUserExists("11"));
  EXPECT_TRUE(dao->checkIfUserExists("10"));
}

TEST_F(UsersTable, TheWinsValueAndTheCountersReadBackAndMissingOnesReadNeutral) {
  EXPECT_EQ(dao->getPoorPlayerIndicator("5"), 0);
  EXPECT_EQ(dao->getIndicator("werased", "5"), -1);
  // The first increase starts from no item at all and creates it; the second brings the count to
  // 2.
  dao->increasePoorPlayerCount("5");
  dao->increasePoorPlayerCount("5");
  EXPECT_EQ(dao->getPoorPlayerIndicator("5"), 2);
  EXPECT_EQ(dao->getIndicator("werased", "5"), -1) << "an item without the counter";
  EXPECT_EQ(stored("5").at("bad"), AttributeValue::number("2"));

  std::vector<std::string> users;
  for (int i = 0; i < 130; ++i) {
    users.push_back(std::to_string(500 + i));
    // Player 500 + i gets value i, so 629 has 129.
    dao->setGeneralRankingValue(i, users.back());
  }
  // An id without an item is left out of the answer: 131 are asked for and 130 come back.
  users.push_back("nobody");
  const auto values = dao->getGeneralRankingValueForListOfUsers(users);
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->size(), 130u) << "past the service's 100 keys a batch";
  EXPECT_EQ(values->at("629"), 129);
  // When none of the ids has a value the answer is no map, not an empty one.
  EXPECT_FALSE(dao->getGeneralRankingValueForListOfUsers({"nobody"}).has_value());
}

TEST_F(UsersTable, FailedReadsAnswerTheirNeutralValuesAndTheUserCheckRaises) {
  // The client is obtained before the table stops, so the failures below come from the calls
  // themselves.
  manager->ddb();
  table->stop();
  EXPECT_EQ(dao->getIndicator("werased", "5"), -1);
  EXPECT_EQ(dao->getPoorPlayerIndicator("5"), 0);
  EXPECT_FALSE(dao->findOpponentIds("5").has_value());
  EXPECT_FALSE(dao->getGeneralRankingValueForListOfUsers({"5"}).has_value());
  EXPECT_EQ(dao->associateOpponent("5", "6"), 4) << "a refused connection is a network problem";
  // A plain false would say that the user does not exist, so this check throws when it cannot
  // know.
  EXPECT_THROW(dao->checkIfUserExists("5"), std::exception);
}
