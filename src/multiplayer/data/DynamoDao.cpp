#include "multiplayer/data/DynamoDao.hpp"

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

}  // namespace velkor
