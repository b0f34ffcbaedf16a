/*
 * Builds bike parts from item JSON, derives their image names and compares them by id.
 */
#include "fest/FestPart.hpp"

#include "fest/FestUtils.hpp"

namespace velkor {

std::string FestPart::imageForType(const std::string& type, const std::string& bikeType) {
  // Either name failing the check yields an empty string; otherwise type "front" with bike type
  // "x" gives "x_front".
  if (!FestUtils::isSafeImageName(type) || !FestUtils::isSafeImageName(bikeType)) return {};
  return bikeType + "_" + type;
}

FestPart::FestPart(std::optional<std::string> uid, std::string type, std::string bikeType)
    : uid_(std::move(uid)), type_(std::move(type)), bikeType_(std::move(bikeType)) {}

std::shared_ptr<FestPart> FestPart::partWithDictionary(const platform::Json& item) {
  std::optional<std::string> uid;
  // A missing or non-text id stays unset, while the other two fields become empty strings.
  if (item["item_id"].isString()) uid = item["item_id"].stringValue();
  const auto text = [](const platform::Json& v) { return v.isString() ? v.stringValue() : std::string(); };
  return initWithPartId(std::move(uid), text(item["part_id"]), text(item["bike_id"]));
}

// Parts without an id equal nothing, not even themselves.
bool FestPart::isEqual(const ItemProtocol& other) const {
  const auto* part = dynamic_cast<const FestPart*>(&other);
  return part && uid_ && part->uid_ && *uid_ == *part->uid_;
}

}  // namespace velkor
