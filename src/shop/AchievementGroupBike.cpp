#include "shop/AchievementGroupBike.hpp"

#include <algorithm>
#include <iterator>

namespace velkor {
namespace {

const AchievementGroupBike kBikes[] = {
    {"kAchivGroupRetroBike", 6, "shop_retro.png", "Retro Bike", true, false, ""},
    {"kAchivGroupNinjaBike", 4, "shop_ninja.png", "Ninja Bike", true, false, "kAchivUnlockNinjaBike"},
    {"kAchivGroupPoliceBike", 5, "shop_police.png", "Police Bike", true, false, ""},
    {"kAchivGroupGhostBike", 3, "fantasma.png", "Ghost Bike", true, false, ""},
    {"kAchivGroupBronzeBike", 7, "shop_3bronze.png", "Bronze Bike", true, false, ""},
    {"kAchivGroupSilverBike", 8, "shop_2prata.png", "Silver Bike", false, false, "kAchivUnlockSilverBike"},
    {"kAchivGroupZombieBike", 15, "shop_zumbi.png", "Zombie Bike", true, false, ""},
    {"kAchivGroupConstructorBike", 16, "shop_constructor.png", "Army Bike", false, false, "kAchivUnlockArmyBike"},
    {"kAchivGroupGoldBike", 9, "shop_1ouro.png", "Gold Bike", true, false, ""},
    {"kAchivGroupEasyBike", 10, "shop_girl.png", "Girl Bike", true, false, ""},
    {"kAchivGroupCreateGameBike", 13, "shop_future.png", "High Tech Bike", true, false, ""},
    {"kAchivGroupAcrobaticBike", 11, "shop_acrobat.png", "Acrobatic Bike", true, false, ""},
    {"kAchivGroupBeatOthersBike", 12, "shop_harley.png", "Hog Bike", false, false, "kAchivUnlockHogBike"},
    {"kAchivGroupHalloweenBike", 17, "jack_store.png", "Halloween Bike", true, true, ""},
    {"kAchivGroupThanskgivingBike", 18, "thanks_store.png", "Thanskgiving Bike", true, true, ""},
    {"kAchivGroupXmasBike", 19, "santa_store.png", "Santa's Bike", true, true, ""},
    {"kAchivGroupEasterBike", 20, "bunny_store.png", "Easter Bike", true, true, ""},
    {"kAchivGroupTouchdownBike", 72, "superbowlbike_store.png", "Touchdown Bike", true, true, ""},
    {"kAchivGroup4thJulyBike", 73, "4thjulybike_store.png", "4thjulybike", false, true, ""},
};

}  // namespace

const AchievementGroupBike* AchievementGroupBike::forGroup(const std::string& groupId) {
  auto it = std::find_if(std::begin(kBikes), std::end(kBikes), [&](const AchievementGroupBike& b) { return groupId == b.groupId; });
  return it == std::end(kBikes) ? nullptr : &*it;
}

}  // namespace velkor
