// What every multiplayer table operation shares: the MD5 range key of an id and the key of an item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor {

class DynamoDao {
 public:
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
};

}  // namespace velkor
