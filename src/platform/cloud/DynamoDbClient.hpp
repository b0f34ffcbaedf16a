// The cloud table client (DynamoDB JSON protocol, version 2012-08-10), in the operations the game
// makes: PutItem with the legacy `Expected` guard, UpdateItem with legacy `AttributeUpdates` or
// with a body its caller built (expression form), DeleteItem, GetItem, Query with
// `KeyConditions`, and BatchGetItem. Every call blocks and answers, or throws a
// CloudClientException (no answer) or a CloudServiceException ("ConditionalCheckFailedException"
// when a guard failed).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CloudJsonClient.hpp"
#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor::platform {

class DynamoDbClient {
 public:
  using Expected = std::map<std::string, ExpectedAttributeValue>;

  struct PutItemRequest {
    std::string tableName;
    Item item;
    Expected expected;
    /// "NONE" or "ALL_OLD" (empty: not sent).
    std::string returnValues;
  };
  struct UpdateItemRequest {
    std::string tableName;
    Item key;
    std::map<std::string, AttributeValueUpdate> attributeUpdates;
    Expected expected;
    /// "NONE", "ALL_OLD", "UPDATED_OLD", "ALL_NEW", "UPDATED_NEW" (empty: not sent).
    std::string returnValues;
  };
  struct DeleteItemRequest {
    std::string tableName;
    Item key;
    Expected expected;
  };
  struct GetItemRequest {
    std::string tableName;
    Item key;
    bool consistentRead = true;
    /// Empty: every attribute.
    std::vector<std::string> attributesToGet;
  };
  struct QueryRequest {
    std::string tableName;
    std::string indexName;
    std::map<std::string, Condition> keyConditions;
    std::vector<std::string> attributesToGet;
    std::optional<int> limit;
    bool scanIndexForward = true;
    bool consistentRead = false;
    /// Where a paged query goes on (the last answer's `lastEvaluatedKey`).
    Item exclusiveStartKey;
  };
  struct QueryResult {
    std::vector<Item> items;
    /// Empty when the query is complete.
    Item lastEvaluatedKey;
  };
  struct KeysAndAttributes {
    std::vector<Item> keys;
    std::vector<std::string> attributesToGet;
    bool consistentRead = false;
  };
  struct BatchGetResult {
    std::map<std::string, std::vector<Item>> responses;
    /// What the service left for another call (too much at once).
    std::map<std::string, KeysAndAttributes> unprocessedKeys;
  };

  DynamoDbClient(std::string endpoint, std::string region, CloudCredentials credentials,
                 HttpSession& session = HttpSession::shared(), const Clock& clock = Clock::shared());

  /// The attributes ReturnValues asked for (none when it asked for nothing).
  Item putItem(const PutItemRequest& request) const;
  Item updateItem(const UpdateItemRequest& request) const;
  /// UpdateItem with a JSON body built by the caller (UpdateExpression and its names and values),
  /// sent as it is with its Content-Length. The answer's JSON.
  nlohmann::json updateItemWithBody(const std::string& body) const;
  void deleteItem(const DeleteItemRequest& request) const;
  /// The item, or none when there is no such item.
  std::optional<Item> getItem(const GetItemRequest& request) const;
  QueryResult query(const QueryRequest& request) const;
  BatchGetResult batchGetItem(const std::map<std::string, KeysAndAttributes>& requestItems,
                              const CloudCallOptions& options = {}) const;

  /// Any other operation ("CreateTable", "DescribeTable"…) with a JSON body of the caller.
  nlohmann::json call(const std::string& operation, const nlohmann::json& body) const {
    return client_.call(operation, body);
  }
  const std::string& endpoint() const { return client_.endpoint(); }

 private:
  CloudJsonClient client_;
};

}  // namespace velkor::platform
