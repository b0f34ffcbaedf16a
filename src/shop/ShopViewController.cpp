#include "shop/ShopViewController.hpp"

#include "raceflow/AchievementGroup.hpp"

namespace velkor {

void ShopViewController::setInUse(int bikeType, bool inUse) {
  if (bikeType >= 0 && bikeType < kTipos) inUse_[static_cast<std::size_t>(bikeType)] = inUse;
}

void ShopViewController::reset() {
  saved_.clear();
  completedGroups_.clear();
}

void ShopViewController::hasCompletedAchievementGroup(AchievementGroup& group) {
  completedGroups_.push_back(group.getGroupId());
}

}  // namespace velkor
