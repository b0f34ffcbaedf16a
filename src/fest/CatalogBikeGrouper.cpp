/*
 * Builds the whole list in the constructor, and nothing changes it afterwards. The owned types and
 * the catalogue types pass the same star filter, then the descriptors are sorted. A null catalogue
 * leaves a named but empty list.
 */
#include "fest/CatalogBikeGrouper.hpp"

#include <algorithm>

namespace velkor {

CatalogBikeGrouper::CatalogBikeGrouper(const FestResourcesFactory* catalog, std::optional<int> category)
    : name_(category ? std::to_string(*category) + " STAR BIKES" : "ALL BIKES") {
  if (!catalog) return;
  // An owned type the catalogue no longer lists has no card to show it on.
  for (const auto& type : catalog->ownedBikes()) {
    if (!catalog->hasBikeType(type)) continue;
    auto bike = catalog->bikeWithType(type);
    if (category && FestBikeDescriptor(bike, *catalog).stars() != *category) continue;
    // Reached only after both filters, so no type is left with an empty entry.
    auto& bikes = playerBikesByType_[type];
    // One bike stands for the type, however often it is owned.
    if (bikes.empty()) bikes.push_back(bike);
  }
  for (const auto& type : catalog->catalogueBikeTypes()) {
    auto descriptor = std::make_shared<FestBikeDescriptor>(FestBike::bikeWithDictionary(catalog->entryForBikeType(type)),
                                                           *catalog);
    if (category && descriptor->stars() != *category) continue;
    descriptors_.push_back(std::move(descriptor));
  }
  // Stable, so descriptors that compare equal keep catalogue order.
  std::stable_sort(descriptors_.begin(), descriptors_.end(),
                   [](const auto& a, const auto& b) { return FestBikeDescriptor::listsBefore(*a, *b); });
}

}  // namespace velkor
