// The one reader and writer of the cloud table of two-player games (the table name is the
// `game_sessions_table` setting). Writes answer the result codes of GenericDynamoRequest; reads
// answer the client's items, or none for no item and for a failure alike. Nothing here throws:
// what a call throws is classified, and what is neither a guard failure nor a network problem is
// handed to the client manager first.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/GenericDynamoRequest.hpp"
#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

class DynamoGameSessionDao {
 public:
  /// The three writes count different client error codes as network problems.
  enum class Write { Put, Update, Delete };

  /// Unset: the application's manager and settings.
  explicit DynamoGameSessionDao(AmazonClientManager* manager = nullptr,
                                const platform::ServiceSettings* settings = nullptr);

  static platform::Item dynamoDBKeyForGame(const std::string& gameId, const std::string& rangeKey);
  /// Every attribute a full read asks for, in order.
  static const std::vector<std::string>& gameFields();
  /// The four ghost-data attributes.
  static const std::vector<std::string>& gameDataFields();
  /// `gameFields` without `gameDataFields`, in order.
  static std::vector<std::string> metadataFields();

  /// The `ltn` a guarded put expects on the server, or none when no guard is sent. An item whose
  /// current turn nobody has raced carries a turn the server has not seen yet, so the server must
  /// still show the one before (unless the write replaces the last turn).
  static std::optional<std::string> expectedLastTurn(const platform::Item& item, bool canUseCondition,
                                                     bool replaceLast);
  /// The result code of a write that threw (no reporting).
  static int resultFor(Write write, const std::exception& exception);

  int put(const std::string& gameId, const std::string& rangeKey, const platform::Item& attributes,
          const std::string& currentUser, bool canUseCondition, bool replaceLast) const;
  int update(const std::string& gameId, const std::string& rangeKey,
             const std::map<std::string, platform::AttributeValueUpdate>& attributes) const;
  int remove(const std::string& gameId, const std::string& rangeKey) const;

  platform::DynamoDbClient::QueryRequest queryRequestWithHashAndRangeKeys(const std::string& gameId) const;
  /// The item with only `ctn`, or none.
  std::optional<platform::Item> selectTurnWithGameId(const std::string& gameId) const;
  std::optional<platform::Item> selectWithGameId(const std::string& gameId) const;

  /// One key per opponent, in list order, for the games of `userId` with each.
  static platform::DynamoDbClient::KeysAndAttributes gameSessionKeys(const std::vector<std::string>& opponents,
                                                                     const std::string& userId);
  /// The user's games without ghost data; none on failure.
  std::optional<std::vector<platform::Item>> selectMetadataFromGameList(const std::vector<std::string>& opponents,
                                                                        const std::string& userId) const;
  std::optional<std::vector<platform::Item>> selectGamesFromGameList(const std::vector<std::string>& opponents,
                                                                     const std::string& userId) const;
  /// The items the batch reads return, in the service's order; keys beyond a batch's limit go in
  /// further batches and keys the service leaves unprocessed are asked again. None on failure.
  std::optional<std::vector<platform::Item>> executeBatchWithKeysAndAttributes(
      const platform::DynamoDbClient::KeysAndAttributes& keys) const;

  std::string tableName() const;

 private:
  AmazonClientManager& manager() const;
  const platform::ServiceSettings& settings() const;
  int write(Write kind, const std::function<void(const platform::DynamoDbClient&)>& call) const;
  std::optional<platform::Item> firstItem(const std::string& gameId, std::vector<std::string> attributes) const;

  AmazonClientManager* manager_;
  const platform::ServiceSettings* settings_;
};

}  // namespace velkor
