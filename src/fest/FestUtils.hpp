// The chest image family of a prize: its bike type's catalogue rarity, one more for a whole bike.
#pragma once

#include <string>

#include "fest/ItemProtocol.hpp"

namespace velkor {

class FestResourcesFactory;

class FestUtils {
 public:
  /// "OURO" above 2, "PRETO" below 2, "SILVER" at 2.
  static std::string getPrefixForChestsWithBike(const ItemProtocol& item, const FestResourcesFactory& resources);
};

}  // namespace velkor
