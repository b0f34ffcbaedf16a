/*
 * Reads and writes the rows of two-player games, each addressed by the game id and its MD5 key.
 * The writes build a request, add a guard on `ltn` where one applies, and pass through `write`,
 * which turns an exception into a result code by `resultFor`. Single reads go through `firstItem`,
 * list reads through `gameSessionKeys` and the shared batch read; both report a failure and answer
 * none. The guard lets the server refuse a write that was built on a different last turn from the
 * one it holds.
 */
#include "multiplayer/data/DynamoGameSessionDao.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/cloud/CloudErrors.hpp"

namespace velkor {

namespace {

using platform::AttributeValue;
using platform::DynamoDbClient;

// The service's error code as text; the result code of the same name in `GenericDynamoRequest` is
// the number that `resultFor` returns for it.
constexpr const char* kConditionalCheckFailed = "ConditionalCheckFailedException";


// A whole decimal number, as a number formatter reads it: nothing before or after it.
std::optional<double> decimalNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  // Fixed format stops at an exponent, so "1e3" leaves characters over and is refused, as are " 0"
  // and "0s"; "0" and "0.00" both give 0.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string asInteger(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

DynamoGameSessionDao::DynamoGameSessionDao(AmazonClientManager* manager, const platform::ServiceSettings* settings)
    : manager_(manager), settings_(settings) {}

AmazonClientManager& DynamoGameSessionDao::manager() const {
  return manager_ ? *manager_ : AmazonClientManager::shared();
}

const platform::ServiceSettings& DynamoGameSessionDao::settings() const {
  return settings_ ? *settings_ : platform::ServiceSettings::shared();
}

std::string DynamoGameSessionDao::tableName() const { return settings().value("game_sessions_table"); }

platform::Item DynamoGameSessionDao::dynamoDBKeyForGame(const std::string& gameId, const std::string& rangeKey) {
  return {{"id", AttributeValue::string(gameId)}, {"md5", AttributeValue::string(rangeKey)}};
}

const std::vector<std::string>& DynamoGameSessionDao::gameFields() {
  // A name added here is also asked for by the metadata read, unless `gameDataFields` lists it
  // too.
  static const std::vector<std::string> fields = {
      "id",   "md5",  "pids", "cru",  "crv",   "cna",  "cwc",  "opu",  "opv",  "ona",   "owc",
      "gia",  "ctn",  "ctw",  "ctl",  "ctcid", "ctct", "ctcd", "ctot", "ctod", "ctcm",  "ctom",
      "ctccm", "ctocm", "ltn", "ltw", "ltl",   "ltcid", "ltct", "ltcd", "ltot", "ltod", "ltcm",
      "ltom", "ltccm", "ltocm", "uuu", "ua",  "crav", "opav", "crdp", "opdp"};
  return fields;
}

const std::vector<std::string>& DynamoGameSessionDao::gameDataFields() {
  static const std::vector<std::string> fields = {"ctcd", "ctod", "ltcd", "ltod"};
  return fields;
}

std::vector<std::string> DynamoGameSessionDao::metadataFields() {
  std::vector<std::string> fields;
  const auto& ghosts = gameDataFields();
  for (const auto& name : gameFields()) {
    if (std::find(ghosts.begin(), ghosts.end(), name) == ghosts.end()) fields.push_back(name);
  }
  return fields;
}

std::optional<std::string> DynamoGameSessionDao::expectedLastTurn(const platform::Item& item, bool canUseCondition,
                                                                  bool replaceLast) {
  if (!canUseCondition || !item.count("ctn")) return std::nullopt;
  const auto value = [&item](const char* name) -> DataHelper::Value {
    const auto it = item.find(name);
    if (it == item.end()) return std::nullopt;
    return it->second;
  };
  // A missing `ltn` reads as 0, so the guard is then "0" rather than left out.
  int lastTurn = DataHelper::getInt(value("ltn"));
  const auto creatorTime = DataHelper::getString(value("ctct"));
  const auto opponentTime = DataHelper::getString(value("ctot"));
  // With `ltn` 3 and both times "0" the guard is "2"; with one time at "41.5", or with
  // `replaceLast`, it stays "3". The test for at least 1 keeps a turn of 0 from becoming "-1". A
  // time that is missing or not a plain number counts as not zero.
  if (creatorTime && opponentTime && lastTurn >= 1 && !replaceLast) {
    const auto creator = decimalNumber(*creatorTime);
    const auto opponent = decimalNumber(*opponentTime);
    if (creator && opponent && *creator == 0.0 && *opponent == 0.0) --lastTurn;
  }
  return asInteger(lastTurn);
}

int DynamoGameSessionDao::resultFor(Write write, const std::exception& exception) {
  if (const auto* service = dynamic_cast<const platform::CloudServiceException*>(&exception)) {
    // Deletes send no guard, so this code has no special meaning for them and ends as a failure.
    if (write != Write::Delete && service->errorCode() == kConditionalCheckFailed) {
      return GenericDynamoRequest::kConditionalCheckFailed;
    }
    return GenericDynamoRequest::kFailure;
  }
  if (const auto* client = dynamic_cast<const platform::CloudClientException*>(&exception)) {
    const int code = client->code();
    bool network = false;
    // Code -1001 is a network problem for a put or a delete but a failure for an update; -1000 is
    // one for a delete only. The difference matters for queued records, since failures are counted
    // and network problems are not.
    switch (write) {
      case Write::Put: network = code <= -1001 && code >= -1099; break;
      case Write::Delete: network = code <= -1000 && code >= -1099; break;
      case Write::Update: network = code == -1009 || code == -1005; break;
    }
    if (network) return GenericDynamoRequest::kNetworkProblem;
  }
  return GenericDynamoRequest::kFailure;
}

int DynamoGameSessionDao::write(Write kind, const std::function<void(const DynamoDbClient&)>& call) const {
  try {
    // Getting the client is inside the try as well, so an exception there is classified like one
    // from the call.
    call(*manager().ddb());
    return GenericDynamoRequest::kSuccess;
  } catch (const std::exception& e) {
    const int result = resultFor(kind, e);
    // Only plain failures are reported; a failed guard and a network problem are results that
    // `DynamoDao::execute` handles.
    if (result == GenericDynamoRequest::kFailure) manager().exceptionHappened(e);
    return result;
  }
}

int DynamoGameSessionDao::put(const std::string& /*gameId*/, const std::string& /*rangeKey*/,
                              const platform::Item& attributes, const std::string& /*currentUser*/,
                              bool canUseCondition, bool replaceLast) const {
  // The key parameters are not used here: `attributes` has to hold `id` and `md5` itself, and it
  // replaces the whole stored item.
  DynamoDbClient::PutItemRequest request{tableName(), attributes, {}, ""};
  if (const auto expected = expectedLastTurn(attributes, canUseCondition, replaceLast)) {
    // Sent as text, so it matches only where the server holds `ltn` as a string too; the same turn
    // stored as a number fails the guard.
    request.expected["ltn"] = platform::ExpectedAttributeValue::equals(AttributeValue::string(*expected));
  }
  return write(Write::Put, [&request](const DynamoDbClient& ddb) { ddb.putItem(request); });
}

int DynamoGameSessionDao::update(const std::string& gameId, const std::string& rangeKey,
                                 const std::map<std::string, platform::AttributeValueUpdate>& attributes) const {
  DynamoDbClient::UpdateItemRequest request{tableName(), dynamoDBKeyForGame(gameId, rangeKey), attributes, {}, ""};
  // An update that carries `ltn` goes through only if the server already shows that same turn, so
  // it cannot move the turn on. Without `ltn` there is no guard.
  if (const auto it = attributes.find("ltn"); it != attributes.end()) {
    const DataHelper::Value value = it->second.value;
    request.expected["ltn"] =
        platform::ExpectedAttributeValue::equals(AttributeValue::string(asInteger(DataHelper::getInt(value))));
  }
  return write(Write::Update, [&request](const DynamoDbClient& ddb) { ddb.updateItem(request); });
}

int DynamoGameSessionDao::remove(const std::string& gameId, const std::string& rangeKey) const {
  const DynamoDbClient::DeleteItemRequest request{tableName(), dynamoDBKeyForGame(gameId, rangeKey), {}};
  return write(Write::Delete, [&request](const DynamoDbClient& ddb) { ddb.deleteItem(request); });
}

DynamoDbClient::QueryRequest DynamoGameSessionDao::queryRequestWithHashAndRangeKeys(const std::string& gameId) const {
  DynamoDbClient::QueryRequest request;
  request.tableName = tableName();
  request.keyConditions["id"] = {"EQ", {AttributeValue::string(gameId)}};
  // Hash and range key together name at most one item, which is why `firstItem` can take the front
  // one.
  request.keyConditions["md5"] = {"EQ", {AttributeValue::string(MultiplayerUtils::md5FromString(gameId).value_or(""))}};
  return request;
}

std::optional<platform::Item> DynamoGameSessionDao::firstItem(const std::string& gameId,
                                                              std::vector<std::string> attributes) const {
  try {
    auto request = queryRequestWithHashAndRangeKeys(gameId);
    // An empty list asks for every attribute, as `selectWithGameId` does.
    request.attributesToGet = std::move(attributes);
    auto result = manager().ddb()->query(request);
    if (result.items.empty()) return std::nullopt;
    return std::move(result.items.front());
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
    return std::nullopt;
  }
}

std::optional<platform::Item> DynamoGameSessionDao::selectTurnWithGameId(const std::string& gameId) const {
  return firstItem(gameId, {"ctn"});
}

std::optional<platform::Item> DynamoGameSessionDao::selectWithGameId(const std::string& gameId) const {
  return firstItem(gameId, {});
}

DynamoDbClient::KeysAndAttributes DynamoGameSessionDao::gameSessionKeys(const std::vector<std::string>& opponents,
                                                                        const std::string& userId) {
  DynamoDbClient::KeysAndAttributes keys;
  for (const auto& opponent : opponents) {
    // Each opponent should appear once: a repeated one gives the same key twice, which the service
    // rejects within one batch.
    const auto gameId = MultiplayerUtils::getTableItemKey(userId, opponent);
    keys.keys.push_back(dynamoDBKeyForGame(gameId, MultiplayerUtils::md5FromString(gameId).value_or("")));
  }
  return keys;
}

std::optional<std::vector<platform::Item>> DynamoGameSessionDao::selectMetadataFromGameList(
    const std::vector<std::string>& opponents, const std::string& userId) const {
  auto keys = gameSessionKeys(opponents, userId);
  keys.attributesToGet = metadataFields();
  return executeBatchWithKeysAndAttributes(keys);
}

std::optional<std::vector<platform::Item>> DynamoGameSessionDao::selectGamesFromGameList(
    const std::vector<std::string>& opponents, const std::string& userId) const {
  return executeBatchWithKeysAndAttributes(gameSessionKeys(opponents, userId));
}

std::optional<std::vector<platform::Item>> DynamoGameSessionDao::executeBatchWithKeysAndAttributes(
    const DynamoDbClient::KeysAndAttributes& keys) const {
  try {
    // All or nothing: if a later batch throws, the items of the earlier ones are dropped and the
    // answer is none.
    return DynamoDao::batchGetAll(*manager().ddb(), tableName(), keys);
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
    return std::nullopt;
  }
}

}  // namespace velkor
