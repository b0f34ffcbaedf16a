#include "support/CloudProvisioning.hpp"

#include <stdexcept>

#include "platform/cloud/CloudErrors.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/cloud/SqsClient.hpp"

namespace velkor::test {

namespace {

using nlohmann::json;

// The local servers check no signature, but want one of the right shape.
const platform::CloudCredentials kLocalCredentials{"LOCALACCESSKEY", "local-secret-key", ""};
constexpr const char* kRegion = "us-east-1";

void makeTable(const platform::DynamoDbClient& client, const std::string& name, const std::string& hash,
               const std::string& range) {
  const json body = {
      {"TableName", name},
      {"AttributeDefinitions", {{{"AttributeName", hash}, {"AttributeType", "S"}}, {{"AttributeName", range}, {"AttributeType", "S"}}}},
      {"KeySchema", {{{"AttributeName", hash}, {"KeyType", "HASH"}}, {{"AttributeName", range}, {"KeyType", "RANGE"}}}},
      {"ProvisionedThroughput", {{"ReadCapacityUnits", 5}, {"WriteCapacityUnits", 5}}},
  };
  try {
    client.call("CreateTable", body);
  } catch (const platform::CloudServiceException& e) {
    if (e.errorCode() != "ResourceInUseException") throw std::runtime_error("table " + name + ": " + e.what());
  } catch (const platform::CloudClientException& e) {
    throw std::runtime_error("table " + name + ": " + e.what());
  }
}

std::string makeQueue(const platform::SqsClient& client, const std::string& name) {
  try {
    const json answer = client.call("CreateQueue", json{{"QueueName", name}});
    const auto url = answer.find("QueueUrl");
    if (url == answer.end() || !url->is_string()) throw std::runtime_error("queue " + name + ": no address in the answer");
    return url->get<std::string>();
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("queue " + name + ": " + e.what());
  }
}

}  // namespace

CloudProvisioning::Queues CloudProvisioning::provision(const std::string& tableEndpoint,
                                                       const std::string& queueEndpoint) {
  const platform::DynamoDbClient tables(tableEndpoint, kRegion, kLocalCredentials);
  makeTable(tables, kGameSessionsTable, "id", "md5");
  makeTable(tables, kUsersTable, "id", "md5");
  makeTable(tables, kBestTimesTable, "player_id", "best_time_id");
  makeTable(tables, kLapRecordsTable, "tournament_id_track", "player_id");
  const platform::SqsClient queues(queueEndpoint, kRegion, kLocalCredentials);
  return {makeQueue(queues, kPushQueue), makeQueue(queues, kRandomOpponentsQueue)};
}

}  // namespace velkor::test
