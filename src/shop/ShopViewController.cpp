#include "shop/ShopViewController.hpp"

namespace velkor {

void ShopViewController::setInUse(int bikeType, bool inUse) {
  if (bikeType >= 0 && bikeType < kTipos) inUse_[static_cast<std::size_t>(bikeType)] = inUse;
}

}  // namespace velkor
