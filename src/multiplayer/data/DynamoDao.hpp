// What every multiplayer table operation shares: the MD5 range key of an id and the key of an item.
#pragma once

#include <optional>
#include <string>

#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor {

class DynamoDao {
 public:
  /// The range key `md5` of an id (the same as MultiplayerUtils::md5FromString); none for "".
  static std::optional<std::string> md5FromString(const std::string& text);
  /// The two key attributes as text values.
  static platform::Item dynamoDBKeyWithHashName(const std::string& hashName, const std::string& hashValue,
                                                const std::string& rangeName, const std::string& rangeValue);
};

}  // namespace velkor
