/*
 * Holds the fixed table of bikes that achievement groups earn and finds a row by its group id. The
 * rows have static lifetime, so a pointer handed out stays valid for the whole run and must not be
 * freed.
 */
#include "shop/AchievementGroupBike.hpp"

#include <algorithm>
#include <iterator>

namespace velkor {
namespace {

// Rows are filled by position, so a member added in the middle of the struct shifts the values of
// every row. Read the ninja row as: bike type 4, sets the owned flag, not a holiday bike, counts
// on kAchivUnlockNinjaBike, analytics name "Ninja", cloud item "ninja", no announcement event.
const AchievementGroupBike kBikes[] = {
    {"kAchivGroupRetroBike", 6, "shop_retro.png", "Retro Bike", true, false, "", "Retro", "retro", "Shop Completed Achievement - Retro"},
    {"kAchivGroupNinjaBike", 4, "shop_ninja.png", "Ninja Bike", true, false, "kAchivUnlockNinjaBike", "Ninja", "ninja", ""},
    {"kAchivGroupPoliceBike", 5, "shop_police.png", "Police Bike", true, false, "", "Police", "cop", ""},
    {"kAchivGroupGhostBike", 3, "fantasma.png", "Ghost Bike", true, false, "", "Ghost", "ghost", ""},
    {"kAchivGroupBronzeBike", 7, "shop_3bronze.png", "Bronze Bike", true, false, "", "Bronze", "bronze", "Shop Completed Achievement - Bronze"},
    {"kAchivGroupSilverBike", 8, "shop_2prata.png", "Silver Bike", false, false, "kAchivUnlockSilverBike", "Silver", "silver", ""},
    {"kAchivGroupZombieBike", 15, "shop_zumbi.png", "Zombie Bike", true, false, "", "Zombie", "zombie", ""},
    {"kAchivGroupConstructorBike", 16, "shop_constructor.png", "Army Bike", false, false, "kAchivUnlockArmyBike", "Army", "army", ""},
    {"kAchivGroupGoldBike", 9, "shop_1ouro.png", "Gold Bike", true, false, "", "Gold", "gold", ""},
    {"kAchivGroupEasyBike", 10, "shop_girl.png", "Girl Bike", true, false, "", "Girl", "girl", "Shop Completed Achievement - Girl"},
    {"kAchivGroupCreateGameBike", 13, "shop_future.png", "High Tech Bike", true, false, "", "High Tech", "high_tech", ""},
    {"kAchivGroupAcrobaticBike", 11, "shop_acrobat.png", "Acrobatic Bike", true, false, "", "Acro", "acrobatic", "Shop Completed Achievement - Acrobatic"},
    {"kAchivGroupBeatOthersBike", 12, "shop_harley.png", "Hog Bike", false, false, "kAchivUnlockHogBike", "Hog", "hog", ""},
    {"kAchivGroupHalloweenBike", 17, "jack_store.png", "Halloween Bike", true, true, "", "Halloween", "halloween", ""},
    {"kAchivGroupThanskgivingBike", 18, "thanks_store.png", "Thanskgiving Bike", true, true, "", "Thanksgiving", "thanksgiving", ""},
    {"kAchivGroupXmasBike", 19, "santa_store.png", "Santa's Bike", true, true, "", "Santa", "santa", ""},
    {"kAchivGroupEasterBike", 20, "bunny_store.png", "Easter Bike", true, true, "", "Easter", "easter", ""},
    {"kAchivGroupTouchdownBike", 72, "superbowlbike_store.png", "Touchdown Bike", true, true, "", "Touchdown", "touchdown", ""},
    {"kAchivGroup4thJulyBike", 73, "4thjulybike_store.png", "4thjulybike", false, true, "", "", "4thjuly", ""},
};

}  // namespace

const AchievementGroupBike* AchievementGroupBike::forGroup(const std::string& groupId) {
  // The std::string on the left makes this a comparison of contents, exact and case-sensitive, not
  // of pointers. The first match wins, so a second row with the same id would not be reached.
  auto it = std::find_if(std::begin(kBikes), std::end(kBikes), [&](const AchievementGroupBike& b) { return groupId == b.groupId; });
  // An id without a row ends the search at the end of the table and becomes nullptr, which callers
  // must test before reading a field.
  return it == std::end(kBikes) ? nullptr : &*it;
}

}  // namespace velkor
