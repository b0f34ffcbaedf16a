// What every multiplayer table operation shares (the MD5 range key of an id, the key of an item,
// the batch read past the service's limit), and the executor of the outbox: one queued write
// mapped to its table operation, its result deciding whether the record is done, stays, or counts
// a failure (the fourth counted failure drops it; network problems never count).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/GenericDynamoRequest.hpp"
#include "multiplayer/data/SendPushServiceProtocol.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor {

class AmazonClientManager;
class MultiplayerConfiguration;
class MultiplayerDBManager;
class MultiplayerGame;
class PerformanceManager;
namespace platform {
class ServiceSettings;
}

/// What the multiplayer tables work with; each one left unset is the application's (the free
/// edition).
struct CloudTablesCollaborators {
  AmazonClientManager* manager = nullptr;
  const platform::ServiceSettings* settings = nullptr;
  PerformanceManager* performance = nullptr;
  /// Asked at each device-token write.
  std::function<bool()> paidEdition;
  /// The outbox.
  MultiplayerDBManager* database = nullptr;
  /// Whether the game list has been synchronised once (the guard of a game put).
  const MultiplayerConfiguration* configuration = nullptr;

  AmazonClientManager& clients() const;
  const platform::ServiceSettings& serviceSettings() const;
  PerformanceManager& timing() const;
  MultiplayerDBManager& outbox() const;
  const MultiplayerConfiguration& multiplayer() const;
};

class DynamoDao {
 public:
  using GameList = std::vector<std::shared_ptr<MultiplayerGame>>;
  /// A record is given up at this many counted failures.
  static constexpr int kMaxErrorCount = 3;

  DynamoDao() = default;
  explicit DynamoDao(CloudTablesCollaborators collaborators) : collaborators_(std::move(collaborators)) {}

  /// The range key `md5` of an id (the same as MultiplayerUtils::md5FromString); none for "".
  static std::optional<std::string> md5FromString(const std::string& text);
  /// The two key attributes as text values.
  static platform::Item dynamoDBKeyWithHashName(const std::string& hashName, const std::string& hashValue,
                                                const std::string& rangeName, const std::string& rangeValue);

  /// The service takes at most this many keys in one batch read.
  static constexpr std::size_t kMaxKeysPerBatch = 100;
  /// Rounds of asking again for the keys the service left unprocessed before leaving them.
  static constexpr int kUnprocessedRounds = 8;
  /// Every item the batch reads of `keys` answer for `table`, in the service's order: keys past a
  /// request's limit go in further requests, unprocessed keys are asked again. Throws what the
  /// client throws.
  static std::vector<platform::Item> batchGetAll(const platform::DynamoDbClient& ddb, const std::string& table,
                                                 const platform::DynamoDbClient::KeysAndAttributes& keys);

  /// One UpdateItem of the item {hashName: hashValue, rangeName: its MD5 key}; a result code
  /// (-1009 and -1005 are network problems).
  int addTo(const std::string& hashValue, const std::string& hashName, const std::string& rangeName,
            const std::string& tableName,
            const std::map<std::string, platform::AttributeValueUpdate>& attributesToAdd) const;
  /// Asks for the "challenge" push when the record's game is in the list and waits for the
  /// opponent (state 1).
  static void sendPushNotificationByRequest(const GenericDynamoRequest& request, const GameList* gameList,
                                            const std::string& currentUser, SendPushServiceProtocol* service);
  /// Runs the record; true when it is finished and leaves the outbox. A counted failure that
  /// keeps the record is written back to the outbox with its new count.
  bool execute(GenericDynamoRequest& request, const std::string& userId, const GameList* gameList,
               SendPushServiceProtocol* service) const;

 private:
  int run(const GenericDynamoRequest& request, const std::string& userId) const;

  CloudTablesCollaborators collaborators_;
};

}  // namespace velkor
