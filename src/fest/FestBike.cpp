#include "fest/FestBike.hpp"

#include "fest/FestUtils.hpp"

namespace velkor {

namespace {

std::optional<std::string> textOf(const platform::Json& value) {
  if (!value.isString()) return std::nullopt;
  return value.stringValue();
}

}  // namespace

std::string FestBike::imageForType(const std::string& type) {
  return FestUtils::isSafeImageName(type) ? type + "_bike" : std::string();
}

FestBike::FestBike(std::optional<std::string> uid, std::string type, std::uint64_t xp)
    : uid_(std::move(uid)), type_(std::move(type)), xp_(xp) {}

std::shared_ptr<FestBike> FestBike::bikeWithDictionary(const platform::Json& item) {
  return initWithId(textOf(item["item_id"]), textOf(item["bike_id"]).value_or(""), item["xp"].unsignedIntegerValue());
}

bool FestBike::isEqual(const ItemProtocol& other) const {
  const auto* bike = dynamic_cast<const FestBike*>(&other);
  return bike && uid_ && bike->uid_ && *uid_ == *bike->uid_;
}

std::optional<std::string> festBike_type(const FestBike* bike) {
  if (!bike) return std::nullopt;
  return bike->type();
}

}  // namespace velkor
