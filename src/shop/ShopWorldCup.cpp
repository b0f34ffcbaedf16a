// The World Cup country bikes as the shop rides them, and the cloud items of every earned bike.
#include <algorithm>
#include <set>

#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/AchievementGroupBike.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "social/VelkorCloud.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor {

namespace {

constexpr int kDailyBike = 21;
constexpr int kWorldTourKind = 3;

// Searches the table by item name rather than by its key, then builds the bike id as edition
// prefix plus suffix; `paid` must go to both calls so that prefix and lookup agree. A name outside
// the table, such as a country bike's item, gives kNoBikeType.
int bikeTypeOfCloudItem(const std::string& item, bool paid) {
  if (item == "dailybonus") return kDailyBike;
  for (const auto& [suffix, name] : ShopCatalogue::cloudItems()) {
    if (name == item) return BikeCatalogue::bikeTypeBasedOnId(ShopCatalogue::prefix(paid) + suffix, paid);
  }
  return BikeCatalogue::kNoBikeType;
}

}  // namespace

// The general clear comes before the new choice, which it would otherwise undo. An unknown country
// therefore leaves just the clear, with 0 as the recent bike.
void ShopViewController::setUseWorldCupBike(bool use, const std::string& country) {
  setAllUseItemToNo();
  const WorldCupBike* bike = WorldCupBike::bikeWithCountry(country);
  if (bike) setInUse(bike->country().bikeType, use);
  setRecentBike(use && bike ? bike->country().bikeType : 0);
  refresh();
}

bool ShopViewController::isUsingWorldCupBike(const std::string& country) const {
  const WorldCupBike* bike = WorldCupBike::bikeWithCountry(country);
  return bike && isInUse(bike->country().bikeType);
}

// The item is handed to the cloud before the closing sync, so that the sync comes after it. An
// unknown country skips the item alone: the unlock and the sync still run.
void ShopViewController::earnedWorldCupBike(const std::string& country) {
  const WorldCupBike* bike = WorldCupBike::bikeWithCountry(country);
  if (bike && wiring_.c.cloud) wiring_.c.cloud->earnedItem(bike->country().cloudItem, "bikes");
  bikeUnlocked(country, kWorldTourKind);
  if (wiring_.c.cloud) wiring_.c.cloud->sync();
}

// Gathers from three sources into a set, so an item found by two of them is listed once and the
// result comes out sorted by name.
std::vector<std::string> ShopViewController::bikesOwned() {
  std::set<std::string> items;
  const bool paid = paidEdition();
  for (const auto& [suffix, item] : ShopCatalogue::cloudItems()) {
    const int type = bikeTypeOfCloudItem(item, paid);
    if (type != BikeCatalogue::kNoBikeType && isOwned(type)) items.insert(item);
  }
  for (const WorldCupBike::Country& c : WorldCupBike::countries()) {
    // A country bike counts by its completeness, not by the shop's owned flag.
    if (WorldCupBike::bikeWithType(c.bikeType)->complete()) items.insert(c.cloudItem);
  }
  // A group's bike counts as earned even where the group leaves the owned flag alone.
  for (const auto& group : achievements().allAchievementGroups()) {
    if (!group || !group->isCompleted()) continue;
    // An empty cloudItem means there is nothing to report for that group's bike.
    if (const AchievementGroupBike* bike = AchievementGroupBike::forGroup(group->getGroupId()); bike && *bike->cloudItem) {
      items.insert(bike->cloudItem);
    }
  }
  return {items.begin(), items.end()};
}

// Only the collection "bikes" is ever delivered; whether the items were recovered is the analytics'.
void ShopViewController::acquiredItems(const std::vector<std::string>& items, const std::string&, bool) {
  const bool paid = paidEdition();
  for (const std::string& item : items) {
    const int type = bikeTypeOfCloudItem(item, paid);
    if (type != BikeCatalogue::kNoBikeType) {
      // Sets the flag that bikesOwned reads back through isOwned.
      setOwned(type, true);
      continue;
    }
    for (const WorldCupBike::Country& c : WorldCupBike::countries()) {
      if (item != c.cloudItem) continue;
      WorldCupBike* bike = WorldCupBike::bikeWithType(c.bikeType);
      // Country bikes are restored part by part, since bikesOwned asks them for complete(). The
      // loop does not stop at the first match, so countries sharing an item all get their parts.
      for (const auto& part : bike->partsByRarity()) bike->partPicked(*part);
    }
  }
  if (wiring_.c.saveRecords) wiring_.c.saveRecords();
  update(false);
}

}  // namespace velkor
