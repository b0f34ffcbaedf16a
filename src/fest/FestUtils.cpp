#include "fest/FestUtils.hpp"

#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"

namespace velkor {

std::string FestUtils::getPrefixForChestsWithBike(const ItemProtocol& item, const FestResourcesFactory& resources) {
  const int score = resources.rarityForBikeType(item.bikeType()) + (dynamic_cast<const FestBike*>(&item) ? 1 : 0);
  if (score > 2) return "OURO";
  if (score < 2) return "PRETO";
  return "SILVER";
}

}  // namespace velkor
