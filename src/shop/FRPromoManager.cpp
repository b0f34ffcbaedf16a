#include "shop/FRPromoManager.hpp"

#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

FRPromoManager& FRPromoManager::getInstance() { return ApplicationInstance<FRPromoManager>::get(); }

}  // namespace velkor
