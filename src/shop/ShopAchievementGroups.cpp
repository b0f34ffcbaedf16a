// Which achievement groups of the shop bikes are worked on: at most three bikes in progress at a
// time besides the bought ones, the counts of unlocked bikes that other groups wait for, and the
// holiday bikes whose completed groups are granted only while their windows are open.
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

constexpr int kMaxGroupsInProgress = 3;

struct CountedGroup {
  const char* group;
  int bikeType;
};

// The order the refresh walks; the first three open first on a fresh install.
constexpr CountedGroup kCountedGroups[] = {
    {"kAchivGroupEasyBike", 10},       {"kAchivGroupRetroBike", 6},  {"kAchivGroupAcrobaticBike", 11},
    {"kAchivGroupBronzeBike", 7},      {"kAchivGroupNinjaBike", 4},  {"kAchivGroupCreateGameBike", 13},
    {"kAchivGroupPoliceBike", 5},      {"kAchivGroupSilverBike", 8}, {"kAchivGroupZombieBike", 15},
    {"kAchivGroupBeatOthersBike", 12}, {"kAchivGroupGhostBike", 3},  {"kAchivGroupConstructorBike", 16},
    {"kAchivGroupGoldBike", 9}};

struct UnlockCount {
  const char* group;
  int bikeType;
  const char* achievement;
};

constexpr UnlockCount kUnlockCounts[] = {{"kAchivGroupSilverBike", 8, "kAchivUnlockSilverBike"},
                                         {"kAchivGroupNinjaBike", 4, "kAchivUnlockNinjaBike"},
                                         {"kAchivGroupBeatOthersBike", 12, "kAchivUnlockHogBike"}};

}  // namespace

bool ShopViewController::checkAchievementForGroup(const std::string& groupId, bool alreadyBought,
                                                  int numberOfBikesUnlocked) {
  const std::shared_ptr<AchievementGroup> group = installedAchievements()->getAchievementGroup(groupId);
  if (!group) return false;
  if ((numberOfBikesUnlocked < kMaxGroupsInProgress || alreadyBought) && !group->isActive()) group->setActive(true);
  const bool completed = group->isCompleted();
  if (!completed && alreadyBought) {
    ++numberOfBikesBought_;
    dictionaryOfBikesBought_[groupId] = "bought";
  }
  return group->isActive() && !completed;
}

bool ShopViewController::groupCompleted(const std::string& groupId) const {
  AchievementsManager* manager = installedAchievements();
  const std::shared_ptr<AchievementGroup> group = manager ? manager->getAchievementGroup(groupId) : nullptr;
  return group && group->isCompleted();
}

AchievementsManager* ShopViewController::installedAchievements() const {
  return announce_.achievements ? announce_.achievements : AchievementsManager::installedAchievementsManager();
}

void ShopViewController::updateAchievementsActive() {
  // Without achievements (a tool, a test of the purchases alone) no group can open.
  AchievementsManager* manager = installedAchievements();
  if (!manager) return;
  numberOfBikesBought_ = 0;
  int inProgress = 0;
  for (const CountedGroup& g : kCountedGroups) {
    const bool bought = isOwned(g.bikeType);
    if (checkAchievementForGroup(g.group, bought, inProgress) && !bought) ++inProgress;
  }
  for (const UnlockCount& u : kUnlockCounts) {
    if (!groupCompleted(u.group) && !isOwned(u.bikeType)) continue;
    for (const auto& a : manager->getPendingAchievement(u.achievement)) a->addNumber();
  }
  // Holiday bikes: a group completed outside its window stays waiting until the window opens.
  const auto grantInsideWindow = [this](const char* group, int bikeType, const SpecialBikeAvailabilityManager* window) {
    if (isOwned(bikeType) || !groupCompleted(group)) return;
    if (window && window->isBikeExpired()) return;
    setOwned(bikeType, true);
  };
  grantInsideWindow("kAchivGroupHalloweenBike", 17, &HalloweenBikeAvailabilityManager::getInstance());
  grantInsideWindow("kAchivGroupThanskgivingBike", 18, &ThanksgivingBikeAvailabilityManager::getInstance());
  grantInsideWindow("kAchivGroupXmasBike", 19, &XmasBikeAvailabilityManager::getInstance());
  grantInsideWindow("kAchivGroupEasterBike", 20, nullptr);
  const auto touchdown = SpecialBikeAvailabilityManager::managerTouchdown([this] { return comprouTouchdownBike(); });
  grantInsideWindow("kAchivGroupTouchdownBike", 72, &touchdown);
  const auto fourthJuly = SpecialBikeAvailabilityManager::manager4thJuly([this] { return comprou4thJulyBike(); });
  grantInsideWindow("kAchivGroup4thJulyBike", 73, &fourthJuly);
}

}  // namespace velkor
