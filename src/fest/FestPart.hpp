// One part of a bike the player is still collecting: its kind ("front", "back", "helmet",
// "suit") and the bike type it belongs to.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fest/ItemProtocol.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class FestPart final : public ItemProtocol {
 public:
  FestPart(std::optional<std::string> uid, std::string type, std::string bikeType);
  static std::shared_ptr<FestPart> initWithPartId(std::optional<std::string> uid, std::string type,
                                                  std::string bikeType) {
    return std::make_shared<FestPart>(std::move(uid), std::move(type), std::move(bikeType));
  }
  /// From an item object: "item_id", "part_id", "bike_id".
  static std::shared_ptr<FestPart> partWithDictionary(const platform::Json& item);

  /// "<bike type>_<part type>"; empty when either could not be part of a file name.
  static std::string imageForType(const std::string& type, const std::string& bikeType);

  const std::optional<std::string>& uid() const override { return uid_; }
  std::string imageName() const override { return imageForType(type_, bikeType_); }
  std::string bikeType() const override { return bikeType_; }
  int category() const override { return categoryOfBikeType(bikeType_); }
  const std::string& type() const override { return type_; }
  void setType(std::string type) override { type_ = std::move(type); }
  bool isEqual(const ItemProtocol& other) const override;

 private:
  std::optional<std::string> uid_;
  std::string type_;
  std::string bikeType_;
};

}  // namespace velkor
