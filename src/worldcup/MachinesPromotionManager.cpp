#include "worldcup/MachinesPromotionManager.hpp"

namespace velkor {

namespace {
std::function<MachinesPromotionManager(const WorldCupAvailabilityManager&)>& maker() {
  static std::function<MachinesPromotionManager(const WorldCupAvailabilityManager&)> installed;
  return installed;
}
}  // namespace

void WorldCupMachinesPromotionFactory::setMaker(
    std::function<MachinesPromotionManager(const WorldCupAvailabilityManager&)> m) {
  maker() = std::move(m);
}

MachinesPromotionManager WorldCupMachinesPromotionFactory::createMachinesPromotionManager() const {
  return maker() ? maker()(manager_) : MachinesPromotionManager();
}

}  // namespace velkor
