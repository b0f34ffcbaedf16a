// The cloud table and queue clients against the local servers, one operation at a time.
#include <gtest/gtest.h>

#include "platform/cloud/CloudErrors.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/cloud/SqsClient.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"

using namespace velkor;
using namespace velkor::platform;
using test::CloudProvisioning;
using test::LocalServer;

namespace {

// The error test below searches messages for the secret's text, so change it in both places
// together.
const CloudCredentials kCredentials{"AKIDLOCAL", "local-secret", "local-session-token"};

// Builds the full two-part key from one id: "1_2" gives md5 "MD5-1_2". Tests use it both as a key
// and as the start of a whole item.
Item gameKey(const std::string& id) {
  return {{"id", AttributeValue::string(id)}, {"md5", AttributeValue::string("MD5-" + id)}};
}

// Both servers are started once and shared by every test of the suite, so what a test stores stays
// visible to the later ones. The tests keep apart by each writing to its own table or queue.
class CloudTableClient : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The suite takes over ownership with release(), since the servers must outlive each test
    // object. TearDownTestSuite deletes them.
    server_ = LocalServer::cloudTable().release();
    queue_ = LocalServer::queue().release();
    // Needs both endpoints, so it runs after both servers are up. The queue URLs it returns are
    // kept for the queue test.
    queues_ = CloudProvisioning::provision(server_->endpoint(), queue_->endpoint());
  }
  static void TearDownTestSuite() {
    delete server_;
    delete queue_;
  }
  DynamoDbClient client() const { return DynamoDbClient(server_->endpoint(), "us-east-1", kCredentials); }
  // An absent item comes back as an empty optional, so a test can compare the result directly with
  // the item it expects.
  static std::optional<Item> get(const DynamoDbClient& c, const std::string& id) {
    return c.getItem({CloudProvisioning::kGameSessionsTable, gameKey(id), true, {}});
  }

  static LocalServer* server_;
  static LocalServer* queue_;
  static CloudProvisioning::Queues queues_;
};
LocalServer* CloudTableClient::server_ = nullptr;
LocalServer* CloudTableClient::queue_ = nullptr;
CloudProvisioning::Queues CloudTableClient::queues_;

}  // namespace

TEST_F(CloudTableClient, PutsAndGetsWithTheLegacyGuard) {
  const auto c = client();
  Item item = gameKey("1_2");
  item["ltn"] = AttributeValue::string("3");
  // The guard lets the put through only while no item has this key, so an item left by another
  // test would make it throw.
  c.putItem({CloudProvisioning::kGameSessionsTable, item, {{"id", ExpectedAttributeValue::absent()}}, ""});
  EXPECT_EQ(get(c, "1_2"), item);

  // A put guarded by a value the item no longer has fails with the service's code.
  item["ltn"] = AttributeValue::string("5");
  // The stored value is "3" and the guard asks for "4", so the service must refuse and leave the
  // item alone. The next put, guarded by "3", succeeds only if that held.
  try {
    c.putItem({CloudProvisioning::kGameSessionsTable, item,
               {{"ltn", ExpectedAttributeValue::equals(AttributeValue::string("4"))}}, ""});
    FAIL() << "a stale guard must fail";
  } catch (const CloudServiceException& e) {
    EXPECT_EQ(e.errorCode(), "ConditionalCheckFailedException");
    EXPECT_EQ(e.status(), 400);
  }
  const Item old = c.putItem({CloudProvisioning::kGameSessionsTable, item,
                              {{"ltn", ExpectedAttributeValue::equals(AttributeValue::string("3"))}}, "ALL_OLD"});
  // ALL_OLD returns the item as it was before the put, hence "3" here, while the read below sees
  // the new "5".
  EXPECT_EQ(old.at("ltn").value, "3");
  EXPECT_EQ(get(c, "1_2")->at("ltn").value, "5");
  EXPECT_FALSE(get(c, "no_such").has_value());
}

TEST_F(CloudTableClient, UpdatesInBothFormsAndDeletes) {
  const auto c = client();
  // The item doesn't exist yet, so the update creates it. Adding to a missing number counts from
  // zero, and adding to a missing set creates the set.
  c.updateItem({CloudProvisioning::kUsersTable,
                gameKey("user"),
                {{"name", AttributeValueUpdate::put(AttributeValue::string("Ana"))},
                 {"werased", AttributeValueUpdate::add(AttributeValue::number("3"))},
                 {"ops", AttributeValueUpdate::add(AttributeValue::stringSet({"7", "8", "9"}))}},
                {},
                ""});
  const Item updated = c.updateItem({CloudProvisioning::kUsersTable,
                                     gameKey("user"),
                                     {{"werased", AttributeValueUpdate::add(AttributeValue::number("2"))},
                                      {"ops", AttributeValueUpdate::remove(AttributeValue::stringSet({"8"}))}},
                                     {},
                                     "ALL_NEW"});
  // 3 from the first update plus 2 from the second.
  EXPECT_EQ(updated.at("werased"), AttributeValue::number("5"));
  EXPECT_EQ(updated.at("ops").type, AttributeValue::Type::SS);
  auto members = updated.at("ops").values;
  // A string set has no order, so the members are sorted before comparing. {7, 8, 9} without {8}
  // leaves 7 and 9.
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<std::string>{"7", "9"}));

  // The second form passes a ready request body with an update expression. The name goes through
  // the #n alias because NAME is a reserved word in DynamoDB expressions.
  const nlohmann::json body = {
      {"TableName", CloudProvisioning::kUsersTable},
      {"Key", itemToJson(gameKey("user"))},
      {"UpdateExpression", "SET #n = :n"},
      {"ExpressionAttributeNames", {{"#n", "name"}}},
      {"ExpressionAttributeValues", {{":n", AttributeValue::string("Bia").toJson()}}},
      {"ReturnValues", "UPDATED_NEW"},
  };
  const nlohmann::json answer = c.updateItemWithBody(body.dump());
  // The answer is the service's raw JSON, so the value sits under its type tag, S for a string.
  EXPECT_EQ(answer["Attributes"]["name"]["S"], "Bia") << answer.dump();

  c.deleteItem({CloudProvisioning::kUsersTable, gameKey("user"), {}});
  EXPECT_FALSE(c.getItem({CloudProvisioning::kUsersTable, gameKey("user"), true, {}}).has_value());
}

TEST_F(CloudTableClient, QueriesAndBatchGets) {
  const auto c = client();
  // Three items under one player, told apart by the range key. The ghost attribute is there only
  // so that the query can show it is left out.
  for (const char* range : {"a", "b", "c"}) {
    c.putItem({CloudProvisioning::kBestTimesTable,
               {{"player_id", AttributeValue::string("p1")},
                {"best_time_id", AttributeValue::string(range)},
                {"time", AttributeValue::number("12.5")},
                {"ghost", AttributeValue::string("large")}},
               {},
               ""});
  }
  // The range condition is "b" or greater, which matches b and c but not a. Results come in range
  // key order, so b is first.
  const auto result = c.query({CloudProvisioning::kBestTimesTable,
                               "",
                               {{"player_id", {"EQ", {AttributeValue::string("p1")}}},
                                {"best_time_id", {"GE", {AttributeValue::string("b")}}}},
                               {"best_time_id", "time"},
                               std::nullopt,
                               true,
                               false,
                               {}});
  ASSERT_EQ(result.items.size(), 2u);
  EXPECT_EQ(result.items[0].at("best_time_id").value, "b");
  EXPECT_EQ(result.items[0].count("ghost"), 0u) << "only the attributes asked for";
  // An empty last key means that the whole result fitted in one page.
  EXPECT_TRUE(result.lastEvaluatedKey.empty());

  // Asks for one key that exists and one that doesn't. The missing one is simply absent from the
  // responses, without an error and without being listed as unprocessed, so one item comes back.
  const auto batch = c.batchGetItem(
      {{CloudProvisioning::kBestTimesTable,
        {{{{"player_id", AttributeValue::string("p1")}, {"best_time_id", AttributeValue::string("a")}},
          {{"player_id", AttributeValue::string("p1")}, {"best_time_id", AttributeValue::string("zz")}}},
         {"time"},
         true}}});
  ASSERT_EQ(batch.responses.at(CloudProvisioning::kBestTimesTable).size(), 1u);
  EXPECT_EQ(batch.responses.at(CloudProvisioning::kBestTimesTable)[0].at("time"), AttributeValue::number("12.5"));
  EXPECT_TRUE(batch.unprocessedKeys.empty());
}

TEST_F(CloudTableClient, FailuresAreClientOrServiceErrors) {
  // The server is reached and answers that the table is unknown, so this is a service error. The
  // cases after it fail before any service answers and must raise the client error instead.
  try {
    client().getItem({"no_such_table", gameKey("x"), true, {}});
    FAIL();
  } catch (const CloudServiceException& e) {
    EXPECT_EQ(e.errorCode(), "ResourceNotFoundException");
  }
  struct Case {
    std::string endpoint;
    int code;
  };
  const Case cases[] = {
      {"", UrlError::kNotConnectedToInternet},  // off: nothing is sent
      {"http://127.0.0.1:" + std::to_string(LocalServer::freePort()), UrlError::kCannotConnectToHost},
      {"http://cloud.example.org", UrlError::kInsecureConnectionRefused},
  };
  for (const auto& c : cases) {
    try {
      DynamoDbClient(c.endpoint, "us-east-1", kCredentials).getItem({"t", gameKey("x"), true, {}});
      FAIL() << c.endpoint;
    } catch (const CloudClientException& e) {
      EXPECT_EQ(e.code(), c.code) << c.endpoint << ": " << e.what();
      // Error text may end up in logs, so it must not carry the secret key.
      EXPECT_EQ(std::string(e.what()).find("local-secret"), std::string::npos);
    }
  }
}

TEST_F(CloudTableClient, QueueSendsReceivesAndDeletes) {
  const SqsClient sqs(queue_->endpoint(), "us-east-1", kCredentials);
  // Has to come before the send: it relies on no other test having put a message in this queue.
  EXPECT_FALSE(sqs.receiveMessage(queues_.pushQueueUrl).has_value()) << "an empty queue answers none";
  const std::string id = sqs.sendMessage(queues_.pushQueueUrl, R"({"to":"42","text":"your turn"})");
  EXPECT_FALSE(id.empty());
  const auto message = sqs.receiveMessage(queues_.pushQueueUrl);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->messageId, id);
  EXPECT_EQ(message->body, R"({"to":"42","text":"your turn"})");
  // Deleting takes the receipt handle from this receive, not the message id.
  sqs.deleteMessage(queues_.pushQueueUrl, message->receiptHandle);
  try {
    // The server is real and only the queue name is unknown, so the failure must come back as a
    // service error with its code.
    sqs.sendMessage(queue_->endpoint() + "/000000000000/no_such_queue", "x");
    FAIL();
  } catch (const CloudServiceException& e) {
    EXPECT_EQ(e.errorCode(), "QueueDoesNotExist");
  }
}
