// What the bike catalogue shows of one bike type, read once from the item catalogue when made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"

namespace velkor {

class FestBikeDescriptor {
 public:
  FestBikeDescriptor(std::shared_ptr<FestBike> bike, const FestResourcesFactory& catalog);

  const std::shared_ptr<FestBike>& bike() const { return bike_; }
  const std::string& name() const { return name_; }
  std::int32_t stars() const { return stars_; }
  std::int32_t rarity() const { return rarity_; }
  const std::string& rarityName() const { return rarityName_; }
  FestResourcesFactory::Rgb rarityColor() const { return rarityColor_; }
  const std::string& starImageName() const { return starImageName_; }
  const std::vector<std::string>& powers() const { return powers_; }
  const std::vector<std::string>& powerImageNames() const { return powerImageNames_; }

  /// Stars, then rarity, ascending, then the name by its bytes (upper case before lower case).
  static bool listsBefore(const FestBikeDescriptor& a, const FestBikeDescriptor& b);

 private:
  std::shared_ptr<FestBike> bike_;
  std::string name_;
  std::int32_t stars_;
  std::int32_t rarity_;
  std::string rarityName_;
  FestResourcesFactory::Rgb rarityColor_;
  std::string starImageName_;
  std::vector<std::string> powers_;
  std::vector<std::string> powerImageNames_;
};

}  // namespace velkor
