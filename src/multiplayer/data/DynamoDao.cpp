#include "multiplayer/data/DynamoDao.hpp"

#include <algorithm>
#include <iterator>

#include "multiplayer/data/MultiplayerUtils.hpp"

namespace velkor {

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
  for (std::size_t from = 0; from < keys.keys.size(); from += kMaxKeysPerBatch) {
    auto batch = keys;
    const auto to = std::min(keys.keys.size(), from + kMaxKeysPerBatch);
    batch.keys.assign(keys.keys.begin() + static_cast<std::ptrdiff_t>(from),
                      keys.keys.begin() + static_cast<std::ptrdiff_t>(to));
    for (int round = 0; round < kUnprocessedRounds && !batch.keys.empty(); ++round) {
      auto result = ddb.batchGetItem({{table, batch}});
      auto& answered = result.responses[table];
      std::move(answered.begin(), answered.end(), std::back_inserter(items));
      const auto left = result.unprocessedKeys.find(table);
      if (left == result.unprocessedKeys.end()) break;
      batch.keys = left->second.keys;
    }
  }
  return items;
}

}  // namespace velkor
