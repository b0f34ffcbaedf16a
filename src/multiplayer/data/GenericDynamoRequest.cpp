#include "multiplayer/data/GenericDynamoRequest.hpp"

namespace velkor {

using platform::AttributeValue;
using platform::AttributeValueUpdate;

GenericDynamoRequest::GenericDynamoRequest(std::string hashKey, std::optional<std::string> rangeKey, int action,
                                           std::optional<Attributes> attributtes, int errorCount)
    : errorCount(errorCount),
      hashKey_(std::move(hashKey)),
      rangeKey_(std::move(rangeKey)),
      action_(action),
      attributtes_(std::move(attributtes)) {}

platform::Item GenericDynamoRequest::getDynamoPropertiesDictionary() const {
  platform::Item out;
  if (attributtes_) {
    for (const auto& [name, value] : *attributtes_) out.emplace(name, AttributeValue::string(value));
  }
  return out;
}

std::map<std::string, AttributeValueUpdate> GenericDynamoRequest::getDynamoPropertiesDictionaryToUpdate() const {
  std::map<std::string, AttributeValueUpdate> out;
  if (attributtes_) {
    for (const auto& [name, value] : *attributtes_) out.emplace(name, AttributeValueUpdate::put(AttributeValue::string(value)));
  }
  return out;
}

std::map<std::string, AttributeValueUpdate> GenericDynamoRequest::getDynamoPropertiesDictionaryToAdd() const {
  std::map<std::string, AttributeValueUpdate> out;
  if (attributtes_) {
    for (const auto& [name, value] : *attributtes_) out.emplace(name, AttributeValueUpdate::add(AttributeValue::number(value)));
  }
  return out;
}

}  // namespace velkor
