/*
 * Turns the stored bike type numbers into sorted card values and keeps the result. The first call
 * to bikes resolves each type through infoForBikeType and sorts the list; bikeTypes is derived
 * from that list, so both share one order. Later calls return the same lists, so a change in the
 * stored bikes shows only in a new collection.
 */
#include "fest/hub/FestBikeCollection.hpp"

#include <algorithm>

#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"

namespace velkor {

ShopBikeCardInfo ShopBikeCardInfo::infoWithType(int type, std::string name, int rarity, std::string rarityName,
                                                int category, std::string image, std::vector<std::string> powers) {
  return {type, std::move(name), rarity, std::move(rarityName), category, std::move(image), std::move(powers)};
}

FestBikeCollection::FestBikeCollection(const FestStoredBikes& stored)
    : stored_(stored), catalog_(stored.restoreCatalog ? stored.restoreCatalog() : nullptr) {}

std::optional<ShopBikeCardInfo> FestBikeCollection::infoForBikeType(int bikeType, const FestResourcesFactory* catalog,
                                                                    const BikeInfoFactory& infos) {
  const std::optional<std::string> fest = infos.festTypeWithBikeType(bikeType);
  if (!fest) return std::nullopt;
  // The type string comes from the bike table, never from the catalogue, so it is a plain name.
  if (!catalog) return ShopBikeCardInfo::infoWithType(bikeType, "", 0, "", 0, FestBike::imageForType(*fest), {});
  return ShopBikeCardInfo::infoWithType(bikeType, catalog->nameForBikeType(*fest).value_or(""), catalog->rarityForBikeType(*fest),
                                        catalog->rarityNameForBikeType(*fest), catalog->categoryForBikeType(*fest),
                                        FestBike::imageForType(*fest),
                                        catalog->powerNamesForBikeType(*fest));
}

const std::vector<ShopBikeCardInfo>& FestBikeCollection::bikes() {
  // The optional tells "not built yet" from "built and empty", so a player without bikes does not
  // cause a new restore on each call.
  if (bikes_) return *bikes_;
  std::vector<ShopBikeCardInfo> list;
  for (int type : stored_.restoreBikes ? stored_.restoreBikes() : std::vector<int>{}) {
    // A type missing from the bike table is left out, so the list can be shorter than the stored
    // one.
    if (auto info = infoForBikeType(type, catalog_.get(), infos_)) list.push_back(std::move(*info));
  }
  // For example, (3, "Viper"), (5, "Storm"), (3, "Comet") becomes Storm, Comet, Viper. Bikes equal
  // in both category and name keep their stored order.
  std::stable_sort(list.begin(), list.end(), [](const ShopBikeCardInfo& a, const ShopBikeCardInfo& b) {
    if (a.category != b.category) return a.category > b.category;
    return a.name < b.name;
  });
  bikes_ = std::move(list);
  return *bikes_;
}

const std::vector<int>& FestBikeCollection::bikeTypes() {
  if (bikeTypes_) return *bikeTypes_;
  std::vector<int> types;
  for (const ShopBikeCardInfo& b : bikes()) types.push_back(b.type);
  bikeTypes_ = std::move(types);
  return *bikeTypes_;
}

}  // namespace velkor
