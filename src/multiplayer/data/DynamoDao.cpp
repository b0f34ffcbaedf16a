/*
 * Carries out queued multiplayer writes and holds the key and batch helpers that the table classes
 * share. `execute` hands a record to `run`, which picks the table operation by action and returns
 * a result code; that code then decides between finishing the record, leaving it queued and
 * counting a failure. The collaborators are resolved at each use, so a pointer left null follows
 * the shared object. The outbox is touched in two cases: expiring the user's games after a failed
 * guard, and storing a raised failure count.
 */
#include "multiplayer/data/DynamoDao.hpp"

#include <algorithm>
#include <iterator>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/cloud/CloudErrors.hpp"

namespace velkor {

AmazonClientManager& CloudTablesCollaborators::clients() const {
  return manager ? *manager : AmazonClientManager::shared();
}
const platform::ServiceSettings& CloudTablesCollaborators::serviceSettings() const {
  return settings ? *settings : platform::ServiceSettings::shared();
}
PerformanceManager& CloudTablesCollaborators::timing() const {
  return performance ? *performance : PerformanceManager::sharedPerformanceManager();
}
MultiplayerDBManager& CloudTablesCollaborators::outbox() const {
  return database ? *database : MultiplayerDBManager::sharedMultiplayerDBManager();
}
const MultiplayerConfiguration& CloudTablesCollaborators::multiplayer() const {
  return configuration ? *configuration : MultiplayerConfiguration::sharedMultiplayerConfiguration();
}

std::optional<std::string> DynamoDao::md5FromString(const std::string& text) {
  return MultiplayerUtils::md5FromString(text);
}

platform::Item DynamoDao::dynamoDBKeyWithHashName(const std::string& hashName, const std::string& hashValue,
                                                  const std::string& rangeName, const std::string& rangeValue) {
  return {{hashName, platform::AttributeValue::string(hashValue)},
          {rangeName, platform::AttributeValue::string(rangeValue)}};
}

std::vector<platform::Item> DynamoDao::batchGetAll(const platform::DynamoDbClient& ddb, const std::string& table,
                                                   const platform::DynamoDbClient::KeysAndAttributes& keys) {
  std::vector<platform::Item> items;
  // With 250 keys the batches start at 0, 100 and 200, and the last one holds 50. An empty key
  // list sends no request at all.
  for (std::size_t from = 0; from < keys.keys.size(); from += kMaxKeysPerBatch) {
    // The copy keeps the other settings of the request, such as the attributes to get; just its
    // key list is replaced, here and after a round with unprocessed keys.
    auto batch = keys;
    const auto to = std::min(keys.keys.size(), from + kMaxKeysPerBatch);
    batch.keys.assign(keys.keys.begin() + static_cast<std::ptrdiff_t>(from),
                      keys.keys.begin() + static_cast<std::ptrdiff_t>(to));
    // The first request counts as one of the eight rounds. Keys still unprocessed after the last
    // one are absent from the result, with no error.
    for (int round = 0; round < kUnprocessedRounds && !batch.keys.empty(); ++round) {
      auto result = ddb.batchGetItem({{table, batch}});
      // Indexing gives an empty list when the answer holds nothing for the table, so such a round
      // adds no items.
      auto& answered = result.responses[table];
      std::move(answered.begin(), answered.end(), std::back_inserter(items));
      const auto left = result.unprocessedKeys.find(table);
      if (left == result.unprocessedKeys.end()) break;
      batch.keys = left->second.keys;
    }
  }
  return items;
}

int DynamoDao::addTo(const std::string& hashValue, const std::string& hashName, const std::string& rangeName,
                     const std::string& tableName,
                     const std::map<std::string, platform::AttributeValueUpdate>& attributesToAdd) const {
  auto& manager = collaborators_.clients();
  try {
    const platform::DynamoDbClient::UpdateItemRequest request{
        tableName, dynamoDBKeyWithHashName(hashName, hashValue, rangeName, md5FromString(hashValue).value_or("")),
        attributesToAdd, {}, ""};
    manager.ddb()->updateItem(request);
    return GenericDynamoRequest::kSuccess;
  } catch (const platform::CloudClientException& e) {
    // These two codes return before any report, so being offline is not handed to the client
    // manager; other codes are reported and end as a failure.
    if (e.code() == -1009 || e.code() == -1005) return GenericDynamoRequest::kNetworkProblem;
    manager.exceptionHappened(e);
  } catch (const std::exception& e) {
    manager.exceptionHappened(e);
  }
  return GenericDynamoRequest::kFailure;
}

void DynamoDao::sendPushNotificationByRequest(const GenericDynamoRequest& request, const GameList* gameList,
                                              const std::string& /*currentUser*/, SendPushServiceProtocol* service) {
  if (!gameList || !service) return;
  for (const auto& game : *gameList) {
    // Null entries are skipped, and the first game with the record's id settles it: in a state
    // other than 1 the search ends without a push.
    if (!game || game->getGameId() != request.hashKey()) continue;
    if (game->getCurrentState() == 1) {
      service->sendPush(game->getCurrentUser(), game->getOtherUser(), SendPushServiceProtocol::kChallenge);
    }
    return;
  }
}

int DynamoDao::run(const GenericDynamoRequest& request, const std::string& userId) const {
  const DynamoGameSessionDao games(collaborators_.manager, collaborators_.settings);
  const DynamoUserDao users(collaborators_);
  const auto& hashKey = request.hashKey();
  const auto rangeKey = request.rangeKey().value_or("");
  switch (request.action()) {
    case GenericDynamoRequest::kPutGame:
      // The guard is asked for only once the list has been synchronised; `put` may still send
      // none, depending on the item.
      return games.put(hashKey, rangeKey, request.getDynamoPropertiesDictionary(), userId,
                       collaborators_.multiplayer().hasSyncronizedAtLeastOnce(), false);
    case GenericDynamoRequest::kPutGameUnguarded:
      return games.put(hashKey, rangeKey, request.getDynamoPropertiesDictionary(), userId, false, false);
    case GenericDynamoRequest::kDeleteGame:
      return games.remove(hashKey, rangeKey);
    case GenericDynamoRequest::kAddOpponent:
      return users.associateOpponent(hashKey, rangeKey);
    case GenericDynamoRequest::kRemoveOpponent:
      return users.diassociateBaseId(hashKey, rangeKey);
    case GenericDynamoRequest::kUpdateGame:
      return games.update(hashKey, rangeKey, request.getDynamoPropertiesDictionaryToUpdate());
    case GenericDynamoRequest::kAddToCounters:
      return addTo(hashKey, "id", "md5", users.tableName(), request.getDynamoPropertiesDictionaryToAdd());
    default:
      return -1;  // no write: a counted failure
  }
}

bool DynamoDao::execute(GenericDynamoRequest& request, const std::string& userId, const GameList* gameList,
                        SendPushServiceProtocol* service) const {
  const int result = run(request, userId);
  if (result == GenericDynamoRequest::kSuccess) {
    // Of the finished writes only `kPutGame` can lead to a push; `kPutGameUnguarded` sends none.
    if (request.action() == GenericDynamoRequest::kPutGame) {
      sendPushNotificationByRequest(request, gameList, userId, service);
    }
    return true;
  }
  // Returned before the count is raised, so a long time offline cannot use up the record's tries.
  if (result == GenericDynamoRequest::kNetworkProblem) return false;
  if (result == GenericDynamoRequest::kConditionalCheckFailed) {
    // The server's copy moved on: the next synchronisation reads every game afresh.
    collaborators_.outbox().expireAllGames(userId);
    return true;
  }
  // A count of 2 becomes 3, is stored and the record stays; a count of 3 becomes 4, which is above
  // the limit, and the record is given up as finished.
  ++request.errorCount;
  if (request.errorCount > kMaxErrorCount) return true;
  collaborators_.outbox().updatePendingUpload(request);
  return false;
}

}  // namespace velkor
