// One garage bike: an owned one with its experience points, or a bike type of the catalogue shown
// for display (no id).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fest/ItemProtocol.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class FestBike final : public ItemProtocol {
 public:
  FestBike(std::optional<std::string> uid, std::string type, std::uint64_t xp);
  static std::shared_ptr<FestBike> initWithId(std::optional<std::string> uid, std::string type, std::uint64_t xp) {
    return std::make_shared<FestBike>(std::move(uid), std::move(type), xp);
  }
  /// From an item object: "item_id", "bike_id", "xp" (missing: no id, no type, 0).
  static std::shared_ptr<FestBike> bikeWithDictionary(const platform::Json& item);

  /// "<type>_bike"; empty for a type that could not be part of a file name.
  static std::string imageForType(const std::string& type);

  const std::optional<std::string>& uid() const override { return uid_; }
  std::string imageName() const override { return imageForType(type_); }
  std::string bikeType() const override { return type_; }
  int category() const override { return categoryOfBikeType(type_); }
  const std::string& type() const override { return type_; }
  void setType(std::string type) override { type_ = std::move(type); }
  bool isEqual(const ItemProtocol& other) const override;

  std::uint64_t xp() const { return xp_; }
  void setXp(std::uint64_t xp) { xp_ = xp; }

 private:
  std::optional<std::string> uid_;
  std::string type_;
  std::uint64_t xp_;
};

/// The bike's type; none without a bike.
std::optional<std::string> festBike_type(const FestBike* bike);

}  // namespace velkor
