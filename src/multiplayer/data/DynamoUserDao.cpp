/*
 * Keeps the rows of the players' table: device tokens, opponents, the ranking value and counters.
 * Changes are sent as single-attribute updates that the service applies itself, so no row has to
 * be read first. Opponent changes return a result code for the outbox; `increaseValue` runs a
 * record through `DynamoDao` and queues it only when it is not finished. The other calls hand a
 * failure to the client manager and end with none or no change, except `checkIfUserExists`, which
 * lets the exception through.
 */
#include "multiplayer/data/DynamoUserDao.hpp"

#include <regex>
#include <stdexcept>

#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/GenericDynamoRequest.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/cloud/CloudErrors.hpp"

namespace velkor {

namespace {

using platform::AttributeValue;
using platform::AttributeValueUpdate;
using platform::DynamoDbClient;

std::string trimmed(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  const auto b = text.find_first_not_of(space);
  // Nothing but white space gives an empty text, which then fails the token check.
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(space) - b + 1);
}

DataHelper::Value attribute(const platform::Item& item, const std::string& name) {
  const auto it = item.find(name);
  if (it == item.end()) return std::nullopt;
  return it->second;
}

}  // namespace

DynamoUserDao::DynamoUserDao(Collaborators collaborators) : collaborators_(std::move(collaborators)) {}

AmazonClientManager& DynamoUserDao::manager() const { return collaborators_.clients(); }

const platform::ServiceSettings& DynamoUserDao::settings() const { return collaborators_.serviceSettings(); }

PerformanceManager& DynamoUserDao::performance() const { return collaborators_.timing(); }

std::string DynamoUserDao::tableName() const { return settings().value("users_table"); }

platform::Item DynamoUserDao::dynamoDBKeyForUser(const std::string& userId) {
  return {{"id", AttributeValue::string(userId)},
          {"md5", AttributeValue::string(MultiplayerUtils::md5FromString(userId).value_or(""))}};
}

DynamoDbClient::QueryRequest DynamoUserDao::queryRequestWithFacebookId(const std::string& userId) const {
  DynamoDbClient::QueryRequest request;
  request.tableName = tableName();
  request.keyConditions["id"] = {"EQ", {AttributeValue::string(userId)}};
  return request;
}

DynamoDbClient::QueryRequest DynamoUserDao::queryRequestWithHashAndRangeKeys(const std::string& userId) const {
  auto request = queryRequestWithFacebookId(userId);
  request.keyConditions["md5"] = {"EQ", {dynamoDBKeyForUser(userId).at("md5")}};
  return request;
}

bool DynamoUserDao::validateDeviceToken(const std::string& text) {
  // Compiled once, at the first call. The whole text has to match, so capital hex digits or a
  // length other than 64 are refused.
  static const std::regex pattern("[a-f0-9]{64}");
  return std::regex_match(text, pattern);
}

void DynamoUserDao::updateDeviceToken(const std::optional<std::string>& userId, const std::optional<std::string>& token,
                                      const std::string& action) const {
  if (!userId || !token) return;
  auto& timing = performance();
  timing.startMeasure(kUpdateDeviceTokenMeasure);
  try {
    timing.startMeasure("updateDeviceToken - Validation");
    const auto value = trimmed(*token);
    const bool valid = validateDeviceToken(value);
    timing.finishMeasure("updateDeviceToken - Validation");
    // Thrown to share the catch below: a bad token is reported like a failed call, and the total
    // measure is still finished.
    if (!valid) throw std::invalid_argument(kInvalidDeviceToken);

    timing.startMeasure("updateDeviceToken - Initialization");
    const bool paid = collaborators_.paidEdition && collaborators_.paidEdition();
    // A set of one: ADD merges the token into those already stored and DELETE takes out just this
    // one, so the tokens of the player's other devices stay. Any action text but "DELETE" adds.
    const auto set = AttributeValue::stringSet({value});
    const auto update = action == "DELETE" ? AttributeValueUpdate::remove(set) : AttributeValueUpdate::add(set);
    DynamoDbClient::UpdateItemRequest request{tableName(), dynamoDBKeyForUser(*userId), {{paid ? "dtp" : "dts", update}},
                                              {}, ""};
    timing.finishMeasure("updateDeviceToken - Initialization");

    timing.startMeasure("updateDeviceToken - Update");
    manager().ddb()->updateItem(request);
    timing.finishMeasure("updateDeviceToken - Update");
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
  }
  timing.finishMeasure(kUpdateDeviceTokenMeasure);
}

void DynamoUserDao::associateFacebookId(const std::optional<std::string>& userId,
                                        const std::optional<std::string>& token) const {
  updateDeviceToken(userId, token, "ADD");
}

void DynamoUserDao::disassociateFacebookId(const std::optional<std::string>& userId,
                                           const std::optional<std::string>& token) const {
  updateDeviceToken(userId, token, "DELETE");
}

int DynamoUserDao::changeOpponents(const std::string& userId, const std::string& opponentId,
                                   AttributeValueUpdate::Action action) const {
  try {
    // A player cannot be their own opponent; the throw is reported and ends as a failure, so a
    // queued record of this kind is counted and at last dropped.
    if (userId == opponentId) throw std::invalid_argument(kSelfAssociation);
    // Only the row of `userId` changes; the opponent's row needs a call of its own. Repeating a
    // set update changes nothing more, so a queued record that runs twice leaves the same
    // opponents.
    const DynamoDbClient::UpdateItemRequest request{
        tableName(), dynamoDBKeyForUser(userId), {{"ops", {action, AttributeValue::stringSet({opponentId})}}}, {}, ""};
    manager().ddb()->updateItem(request);
    return GenericDynamoRequest::kSuccess;
  } catch (const platform::CloudClientException& e) {
    // A wider range than in `DynamoDao::addTo`: a code of -1001 keeps the record uncounted here
    // but counts as a failure there.
    if (e.code() <= -1001 && e.code() >= -1099) return GenericDynamoRequest::kNetworkProblem;
    manager().exceptionHappened(e);
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
  }
  return GenericDynamoRequest::kFailure;
}

int DynamoUserDao::associateOpponent(const std::string& userId, const std::string& opponentId) const {
  return changeOpponents(userId, opponentId, AttributeValueUpdate::Action::Add);
}

int DynamoUserDao::diassociateBaseId(const std::string& userId, const std::string& opponentId) const {
  return changeOpponents(userId, opponentId, AttributeValueUpdate::Action::Delete);
}

std::optional<std::vector<std::string>> DynamoUserDao::findOpponentIds(const std::string& userId) const {
  try {
    const auto result = manager().ddb()->query(queryRequestWithFacebookId(userId));
    // No row and no opponents both answer an empty list; none is kept for a failed call, so
    // callers can tell the two apart.
    if (result.items.empty()) return std::vector<std::string>();
    const auto ops = attribute(result.items.front(), "ops");
    if (!ops || ops->type != AttributeValue::Type::SS) return std::vector<std::string>();
    return ops->values;
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
    return std::nullopt;
  }
}

bool DynamoUserDao::checkIfUserExists(const std::string& userId) const {
  // There is no catch here, so a failed call is not mistaken for a missing user; the caller has to
  // handle the exception.
  return !manager().ddb()->query(queryRequestWithHashAndRangeKeys(userId)).items.empty();
}

void DynamoUserDao::updateUser(const std::string& userId, const std::string& name, AttributeValueUpdate update) const {
  try {
    manager().ddb()->updateItem({tableName(), dynamoDBKeyForUser(userId), {{name, std::move(update)}}, {}, ""});
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
  }
}

void DynamoUserDao::setGeneralRankingValue(int value, const std::string& userId) const {
  updateUser(userId, "grk", AttributeValueUpdate::put(AttributeValue::number(std::to_string(value))));
}

std::optional<std::map<std::string, int>> DynamoUserDao::getGeneralRankingValueForListOfUsers(
    const std::vector<std::string>& userIds) const {
  std::map<std::string, int> values;
  try {
    DynamoDbClient::KeysAndAttributes keys;
    for (const auto& userId : userIds) keys.keys.push_back(dynamoDBKeyForUser(userId));
    for (const auto& item : DynamoDao::batchGetAll(*manager().ddb(), tableName(), keys)) {
      if (const auto id = DataHelper::getString(attribute(item, "id"))) {
        // A user whose row has no `grk` gets 0, while a user without a row is missing from the
        // map.
        values[*id] = DataHelper::getInt(attribute(item, "grk"));
      }
    }
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
    return std::nullopt;
  }
  // An empty map becomes none, the same answer as a failure; an empty id list ends here too,
  // without a request.
  if (values.empty()) return std::nullopt;
  return values;
}

void DynamoUserDao::increasePoorPlayerCount(const std::string& userId) const {
  // The service adds 1 to the stored number and starts from 0 when there is none, so counts from
  // several devices at once are all kept.
  updateUser(userId, "bad", AttributeValueUpdate::add(AttributeValue::number("1")));
}

// None stands for three cases alike: no row, a row without the attribute, and a failed call.
std::optional<AttributeValue> DynamoUserDao::readAttribute(const std::string& userId, const std::string& name) const {
  try {
    auto request = queryRequestWithHashAndRangeKeys(userId);
    request.attributesToGet = {name};
    const auto result = manager().ddb()->query(request);
    if (result.items.empty()) return std::nullopt;
    return attribute(result.items.front(), name);
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
    return std::nullopt;
  }
}

int DynamoUserDao::getPoorPlayerIndicator(const std::string& userId) const {
  return DataHelper::getInt(readAttribute(userId, "bad"));
}

void DynamoUserDao::increaseValue(int value, const std::string& name, const std::string& userId) const {
  try {
    GenericDynamoRequest request(userId, MultiplayerUtils::md5FromString(userId), GenericDynamoRequest::kAddToCounters,
                                 GenericDynamoRequest::Attributes{{name, std::to_string(value)}}, 0);
    // Tried at once and queued only if unfinished. A counted failure has already raised
    // `errorCount` by then, while a network problem leaves it as it was. The game list and push
    // service can be null, since this action does not lead to a push.
    if (!DynamoDao(collaborators_).execute(request, userId, nullptr, nullptr)) {
      collaborators_.outbox().insertPendingUpload(request, userId);
    }
  } catch (const std::exception& e) {
    manager().exceptionHappened(e);
  }
}

int DynamoUserDao::getIndicator(const std::string& name, const std::string& userId) const {
  const auto value = readAttribute(userId, name);
  // Separates a counter that was not read, -1, from one that is there but holds no number, 0;
  // `getPoorPlayerIndicator` answers 0 for both.
  return value ? DataHelper::getInt(value) : -1;
}

}  // namespace velkor
