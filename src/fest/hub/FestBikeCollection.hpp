// The player's tournament bikes as regular play sees them: one card's worth of values per stored
// bike type, from the stored catalogue, best category first and then by name. Nothing is asked
// of the tournaments server.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/hub/FestHubContext.hpp"
#include "progress/BikeInfoFactory.hpp"

namespace velkor {

struct ShopBikeCardInfo {
  int type = 0;
  std::string name;
  int rarity = 0;
  std::string rarityName;
  int category = 0;
  std::string imageName;
  std::vector<std::string> powers;

  static ShopBikeCardInfo infoWithType(int type, std::string name, int rarity, std::string rarityName, int category,
                                       std::string image, std::vector<std::string> powers);
};

class FestBikeCollection {
 public:
  explicit FestBikeCollection(const FestStoredBikes& stored);

  const std::shared_ptr<FestResourcesFactory>& catalog() const { return catalog_; }
  const std::vector<ShopBikeCardInfo>& bikes();
  const std::vector<int>& bikeTypes();

  /// The card values of one stored bike type; none for a type the bike table does not know.
  static std::optional<ShopBikeCardInfo> infoForBikeType(int bikeType, const FestResourcesFactory* catalog,
                                                         const BikeInfoFactory& infos);

 private:
  FestStoredBikes stored_;
  std::shared_ptr<FestResourcesFactory> catalog_;
  BikeInfoFactory infos_;
  std::optional<std::vector<ShopBikeCardInfo>> bikes_;
  std::optional<std::vector<int>> bikeTypes_;
};

}  // namespace velkor
