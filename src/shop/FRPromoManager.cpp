#include "shop/FRPromoManager.hpp"

namespace velkor {

FRPromoManager& FRPromoManager::getInstance() {
  static auto* manager = new FRPromoManager();
  return *manager;
}

}  // namespace velkor
