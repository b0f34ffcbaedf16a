/*
 * Turns typed table requests into JSON bodies, sends them through the shared `client_`, and reads
 * the answers back into items. Optional parts of a request are mostly left out of the body when
 * unset, so that the service's own default applies. Answers are read leniently: an absent field
 * gives an empty result or none, while failures arrive as exceptions from `client_.call`. Nothing
 * is kept between calls, so the caller carries paging keys and leftover batch keys from one result
 * into the next request.
 */
#include "platform/cloud/DynamoDbClient.hpp"

namespace velkor::platform {

namespace {

using nlohmann::json;

// An action outside the three enumerators falls past the switch and is sent as a PUT.
const char* actionName(AttributeValueUpdate::Action action) {
  switch (action) {
    case AttributeValueUpdate::Action::Put: return "PUT";
    case AttributeValueUpdate::Action::Add: return "ADD";
    case AttributeValueUpdate::Action::Delete: return "DELETE";
  }
  return "PUT";
}

// Adds nothing for an empty map, so callers need no check of their own. A guard of
// equals(number("3")) on `rev` becomes {"rev": {"Value": {"N": "3"}}}.
void putExpected(json& body, const DynamoDbClient::Expected& expected) {
  if (expected.empty()) return;
  json out = json::object();
  for (const auto& [name, guard] : expected) {
    json one = json::object();
    if (guard.value) one["Value"] = guard.value->toJson();
    // Tests whether the optional is set, not the bool inside it: absent() holds `false`, which
    // must still be sent.
    if (guard.exists) one["Exists"] = *guard.exists;
    out[name] = one;
  }
  body["Expected"] = out;
}

void putAttributesToGet(json& body, const std::vector<std::string>& names) {
  if (!names.empty()) body["AttributesToGet"] = names;
}

json keysAndAttributesToJson(const DynamoDbClient::KeysAndAttributes& keys) {
  json out = json::object();
  json list = json::array();
  for (const auto& key : keys.keys) list.push_back(itemToJson(key));
  out["Keys"] = list;
  putAttributesToGet(out, keys.attributesToGet);
  if (keys.consistentRead) out["ConsistentRead"] = true;
  return out;
}

// Reverses keysAndAttributesToJson, so that keys the service left over can go straight into
// another batchGetItem. A field that is absent or of the wrong type keeps its default.
DynamoDbClient::KeysAndAttributes keysAndAttributesFromJson(const json& in) {
  DynamoDbClient::KeysAndAttributes out;
  if (auto it = in.find("Keys"); it != in.end() && it->is_array()) {
    for (const auto& key : *it) out.keys.push_back(itemFromJson(key));
  }
  if (auto it = in.find("AttributesToGet"); it != in.end() && it->is_array()) {
    for (const auto& name : *it) {
      if (name.is_string()) out.attributesToGet.push_back(name.get<std::string>());
    }
  }
  if (auto it = in.find("ConsistentRead"); it != in.end() && it->is_boolean()) out.consistentRead = it->get<bool>();
  return out;
}

Item attributesOf(const json& answer) {
  const auto it = answer.find("Attributes");
  return it == answer.end() ? Item{} : itemFromJson(*it);
}

}  // namespace

DynamoDbClient::DynamoDbClient(std::string endpoint, std::string region, CloudCredentials credentials,
                               HttpSession& session, const Clock& clock)
    : client_({"dynamodb", "DynamoDB_20120810", "application/x-amz-json-1.0"}, std::move(endpoint), std::move(region),
              std::move(credentials), session, clock) {}

Item DynamoDbClient::putItem(const PutItemRequest& request) const {
  // nlohmann reads a braced list as an object only when each element is a pair starting with a
  // string; one element of another shape would turn the body into an array.
  json body = {{"TableName", request.tableName}, {"Item", itemToJson(request.item)}};
  putExpected(body, request.expected);
  if (!request.returnValues.empty()) body["ReturnValues"] = request.returnValues;
  return attributesOf(client_.call("PutItem", body));
}

Item DynamoDbClient::updateItem(const UpdateItemRequest& request) const {
  json updates = json::object();
  for (const auto& [name, update] : request.attributeUpdates) {
    json one = {{"Action", actionName(update.action)}};
    if (update.value) one["Value"] = update.value->toJson();
    updates[name] = one;
  }
  json body = {{"TableName", request.tableName}, {"Key", itemToJson(request.key)}, {"AttributeUpdates", updates}};
  putExpected(body, request.expected);
  if (!request.returnValues.empty()) body["ReturnValues"] = request.returnValues;
  return attributesOf(client_.call("UpdateItem", body));
}

// Adds nothing to the body, so it must already hold TableName and Key.
json DynamoDbClient::updateItemWithBody(const std::string& body) const { return client_.call("UpdateItem", body); }

void DynamoDbClient::deleteItem(const DeleteItemRequest& request) const {
  json body = {{"TableName", request.tableName}, {"Key", itemToJson(request.key)}};
  putExpected(body, request.expected);
  client_.call("DeleteItem", body);
}

std::optional<Item> DynamoDbClient::getItem(const GetItemRequest& request) const {
  json body = {{"TableName", request.tableName}, {"Key", itemToJson(request.key)},
               {"ConsistentRead", request.consistentRead}};
  putAttributesToGet(body, request.attributesToGet);
  const json answer = client_.call("GetItem", body);
  const auto it = answer.find("Item");
  // An `Item` that is present but empty gives an empty Item, not nullopt.
  if (it == answer.end() || !it->is_object()) return std::nullopt;
  return itemFromJson(*it);
}

// Fetches one page. To read on, put `lastEvaluatedKey` into the next request's
// `exclusiveStartKey`, keep the other fields, and stop when the key comes back empty.
DynamoDbClient::QueryResult DynamoDbClient::query(const QueryRequest& request) const {
  json conditions = json::object();
  for (const auto& [name, condition] : request.keyConditions) {
    // The order of the values matters: BETWEEN takes the lower bound first, then the upper.
    json values = json::array();
    for (const auto& v : condition.values) values.push_back(v.toJson());
    conditions[name] = {{"ComparisonOperator", condition.comparisonOperator}, {"AttributeValueList", values}};
  }
  json body = {{"TableName", request.tableName}, {"KeyConditions", conditions}};
  if (!request.indexName.empty()) body["IndexName"] = request.indexName;
  putAttributesToGet(body, request.attributesToGet);
  if (request.limit) body["Limit"] = *request.limit;
  // Ascending order and eventually consistent reads are the service's defaults, so only a
  // departure from them is sent.
  if (!request.scanIndexForward) body["ScanIndexForward"] = false;
  if (request.consistentRead) body["ConsistentRead"] = true;
  if (!request.exclusiveStartKey.empty()) body["ExclusiveStartKey"] = itemToJson(request.exclusiveStartKey);
  const json answer = client_.call("Query", body);
  QueryResult result;
  if (auto it = answer.find("Items"); it != answer.end() && it->is_array()) {
    for (const auto& item : *it) result.items.push_back(itemFromJson(item));
  }
  if (auto it = answer.find("LastEvaluatedKey"); it != answer.end()) result.lastEvaluatedKey = itemFromJson(*it);
  return result;
}

// Does not ask again for keys left over. `unprocessedKeys` has the type of `requestItems`, so the
// caller can pass it back in until it is empty, merging the responses.
DynamoDbClient::BatchGetResult DynamoDbClient::batchGetItem(
    const std::map<std::string, KeysAndAttributes>& requestItems, const CloudCallOptions& options) const {
  json items = json::object();
  for (const auto& [table, keys] : requestItems) items[table] = keysAndAttributesToJson(keys);
  const json answer = client_.call("BatchGetItem", json{{"RequestItems", items}}.dump(), options);
  BatchGetResult result;
  if (auto it = answer.find("Responses"); it != answer.end() && it->is_object()) {
    for (const auto& [table, list] : it->items()) {
      // Made before the check on `list`, so a table named in the answer has an entry even when no
      // item came with it.
      auto& out = result.responses[table];
      if (list.is_array()) {
        for (const auto& item : list) out.push_back(itemFromJson(item));
      }
    }
  }
  if (auto it = answer.find("UnprocessedKeys"); it != answer.end() && it->is_object()) {
    for (const auto& [table, keys] : it->items()) result.unprocessedKeys[table] = keysAndAttributesFromJson(keys);
  }
  return result;
}

}  // namespace velkor::platform
