#include "shop/ShopViewController.hpp"

namespace velkor {

void ShopViewController::setInUse(int bikeType, bool inUse) {
  if (inUse) {
    inUse_.insert(bikeType);
  } else {
    inUse_.erase(bikeType);
  }
}

}  // namespace velkor
