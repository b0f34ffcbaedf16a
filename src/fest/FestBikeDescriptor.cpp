#include "fest/FestBikeDescriptor.hpp"

#include <tuple>

namespace velkor {

FestBikeDescriptor::FestBikeDescriptor(std::shared_ptr<FestBike> bike, const FestResourcesFactory& catalog)
    : bike_(std::move(bike)),
      name_(catalog.nameForBikeType(bike_->type()).value_or("")),
      stars_(catalog.categoryForBikeType(bike_->type())),
      rarity_(catalog.rarityForBikeType(bike_->type())),
      rarityName_(catalog.rarityNameForBikeType(bike_->type())),
      rarityColor_(catalog.rarityColorForBikeType(bike_->type())),
      starImageName_(catalog.starImageNameForBike(bike_->type())),
      powers_(catalog.powersForBikeType(bike_->type())) {
  for (const auto& power : powers_) powerImageNames_.push_back(FestResourcesFactory::imageNameForPowerType(power));
}

bool FestBikeDescriptor::listsBefore(const FestBikeDescriptor& a, const FestBikeDescriptor& b) {
  return std::tie(a.stars_, a.rarity_, a.name_) < std::tie(b.stars_, b.rarity_, b.name_);
}

}  // namespace velkor
