// One list of the bike catalogue (every bike, or the bikes of one star category): a descriptor per
// catalogue bike type in list order, and the owned types with their catalogue bike.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestBikeDescriptor.hpp"

namespace velkor {

class CatalogBikeGrouper {
 public:
  using Descriptors = std::vector<std::shared_ptr<FestBikeDescriptor>>;
  using BikesByType = std::map<std::string, std::vector<std::shared_ptr<FestBike>>>;

  /// "ALL BIKES".
  explicit CatalogBikeGrouper(const FestResourcesFactory* catalog) : CatalogBikeGrouper(catalog, std::nullopt) {}
  /// "<c> STAR BIKES".
  CatalogBikeGrouper(const FestResourcesFactory* catalog, int category)
      : CatalogBikeGrouper(catalog, std::optional<int>(category)) {}

  const std::string& name() const { return name_; }
  const Descriptors& descriptors() const { return descriptors_; }
  const BikesByType& playerBikesByType() const { return playerBikesByType_; }

 private:
  CatalogBikeGrouper(const FestResourcesFactory* catalog, std::optional<int> category);

  std::string name_;
  Descriptors descriptors_;
  BikesByType playerBikesByType_;
};

}  // namespace velkor
