// Which bikes the player owns, which one is in use, the recent bikes, and what a product id or an
// achievement group stands for.
#include <algorithm>
#include <iterator>

#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "worldcup/WorldCupBike.hpp"

namespace velkor {

namespace {

using F = ShopFlag;
// Marks a row that has no use flag of its own. It is not a real flag, so code that reads
// ShopBike::use compares with it before calling flag() or setFlag().
constexpr F kNone = F::count;

// One row ties a bike type to its saved flags, its product and its achievement group. Lookups by
// type, product id and group all walk the same table, so a new shop bike needs one row here rather
// than a change in each lookup.
struct ShopBike {
  int type;
  F owned;
  // kNone for type 72, which counts as in use when useBikeInfo() is on and selectedBikeInfoType_
  // is 72.
  F use;
  // Only part of the product id: ShopCatalogue::productId() builds the full one from it and the
  // paid or free edition.
  const char* suffix;
  // Empty, never null, for a bike without an achievement group (types 1, 14 and 2), so reading its
  // first character is enough to test for one.
  const char* group;
};

// Shop order.
constexpr ShopBike kShopBikes[] = {
    {10, F::comprouEasyBike, F::useEasyBike, "easybike", "kAchivGroupEasyBike"},
    {6, F::comprouRetroBike, F::useRetroBike, "retrobike", "kAchivGroupRetroBike"},
    {11, F::comprouAcrobaticBike, F::useAcrobaticBike, "acrobaticbike", "kAchivGroupAcrobaticBike"},
    {7, F::comprouBronzeBike, F::useBronzeBike, "bronzebike", "kAchivGroupBronzeBike"},
    {4, F::comprouNinjaBike, F::useNinjaBike, "ninjabike", "kAchivGroupNinjaBike"},
    {13, F::comprouSpamBike, F::useSpamBike, "spambike", "kAchivGroupCreateGameBike"},
    {5, F::comprouCopBike, F::useCopBike, "copbike", "kAchivGroupPoliceBike"},
    {8, F::comprouSilverBike, F::useSilverBike, "silverbike", "kAchivGroupSilverBike"},
    {15, F::comprouZombieBike, F::useZombieBike, "zombiebike", "kAchivGroupZombieBike"},
    {12, F::comprouBeatBike, F::useBeatBike, "beatbike", "kAchivGroupBeatOthersBike"},
    {9, F::comprouGoldBike, F::useGoldBike, "goldbike", "kAchivGroupGoldBike"},
    {16, F::comprouConstructorBike, F::useConstructorBike, "constructorbike", "kAchivGroupConstructorBike"},
    {17, F::comprouHalloweenBike, F::useHalloweenBike, "halloweenbike", "kAchivGroupHalloweenBike"},
    {18, F::comprouThanksgivingBike, F::useThanksgivingBike, "thanksgivingbike", "kAchivGroupThanskgivingBike"},
    {19, F::comprouXmasBike, F::useXmasBike, "xmasbike", "kAchivGroupXmasBike"},
    {20, F::comprouEasterBike, F::useEasterBike, "easterbike", "kAchivGroupEasterBike"},
    {72, F::comprouTouchdownBike, kNone, "touchdownbike", "kAchivGroupTouchdownBike"},
    {73, F::comprou4thJulyBike, F::use4thJulyBike, "4thjulybike", "kAchivGroup4thJulyBike"},
    {1, F::comprouSuperNivlo, F::useSuperNivlo, "superBike", ""},
    {3, F::comprouMagicNivlo, F::useMagicNivlo, "ghostBike", "kAchivGroupGhostBike"},
    {14, F::comprouUltraBike, F::useUltraBike, "ultraBike", ""},
    {2, F::comprouKidsMode, F::useKidsMode, "kidsMode", ""},
};

// Other products that stand for a shop bike when ownership is asked.
constexpr std::pair<const char*, int> kVariants[] = {
    {"superoffer40off", 1}, {"superoffer50off", 1}, {"superGift5", 1},      {"superGift10", 1},
    {"ghostoffer40off", 3}, {"ghostoffer50off", 3}, {"ghostGift5", 3},      {"ghostGift10", 3},
    {"ultraoffer40off", 14}, {"ultraoffer50off", 14}, {"ultraGift5", 14},  {"ultraGift10", 14},
    {"kidsGift5", 2},       {"kidsGift10", 2}};

// World Cup bike types 22–34, in type order.
constexpr F kWorldCupFlags[] = {F::useUSABike,     F::useUKBike,      F::useAustraliaBike, F::useNetherlandsBike,
                                F::useFranceBike,  F::useGermanyBike, F::useBrazilBike,    F::useSpainBike,
                                F::useJapanBike,   F::useBelgiumBike, F::useMexicoBike,    F::useItalyBike,
                                F::useArgentinaBike};

// The pointer leads into the constant table and stays valid for the whole run. Types without a
// row, such as 0, 21 and 22 to 34, give nullptr.
const ShopBike* shopBike(int type) {
  for (const ShopBike& b : kShopBikes) {
    if (b.type == type) return &b;
  }
  return nullptr;
}

constexpr std::size_t kMaxRecent = 6;
constexpr const char* kRecentKey = "recent_bikes";

}  // namespace

// Leaves flag untouched when it returns false, so callers read it only after a true result. Type
// 21 has no table row and is answered first; World Cup types have no owned flag and give false.
bool ownedFlagOfBikeType(int bikeType, ShopFlag& flag) {
  if (bikeType == 21) {
    flag = F::comprouDailyBike;
    return true;
  }
  const ShopBike* b = shopBike(bikeType);
  if (!b) return false;
  flag = b->owned;
  return true;
}

// Types 35 to 72 give false, because they share one switch instead of having a flag each;
// isInUse() and setInUse() handle them after this lookup fails.
bool useFlagOfBikeType(int bikeType, ShopFlag& flag) {
  if (bikeType == 21) {
    flag = F::useDailyBike;
    return true;
  }
  if (bikeType >= 22 && bikeType <= 34) {
    // The range test above keeps the index within the 13 entries: type 22 reads index 0, type 28
    // reads index 6 (useBrazilBike) and type 34 reads index 12.
    flag = kWorldCupFlags[bikeType - 22];
    return true;
  }
  const ShopBike* b = shopBike(bikeType);
  if (!b || b->use == kNone) return false;
  flag = b->use;
  return true;
}

const std::vector<int>& ShopViewController::bikeTypes() {
  // Built on the first call and kept, so the returned reference stays valid and the order stays
  // that of the table.
  static const std::vector<int> types = [] {
    std::vector<int> t;
    for (const ShopBike& b : kShopBikes) t.push_back(b.type);
    return t;
  }();
  return types;
}

// Type 0 is owned without any flag. For other types the lookup must come first in the condition,
// since f has no value until it succeeds.
bool ShopViewController::isOwned(int bikeType) const {
  if (bikeType == 0) return true;
  ShopFlag f;
  return ownedFlagOfBikeType(bikeType, f) && flag(f);
}

// Does nothing for a type without an owned flag, for example 0 or 28.
void ShopViewController::setOwned(int bikeType, bool owned) {
  if (ShopFlag f; ownedFlagOfBikeType(bikeType, f)) setFlag(f, owned);
}

bool ShopViewController::isInUse(int bikeType) const {
  if (ShopFlag f; useFlagOfBikeType(bikeType, f)) return flag(f);
  // These types share one switch and one stored type number, so at most one of them is in use at a
  // time.
  return bikeType >= 35 && bikeType <= 72 && useBikeInfo() && selectedBikeInfoType_ == bikeType;
}

void ShopViewController::setInUse(int bikeType, bool inUse) {
  if (ShopFlag f; useFlagOfBikeType(bikeType, f)) {
    setFlag(f, inUse);
  } else if (bikeType >= 35 && bikeType <= 72) {
    // Switching off clears the shared switch whichever type in the range was passed, and leaves
    // the stored type number as it was.
    setUseBikeInfo(inUse);
    if (inUse) selectedBikeInfoType_ = bikeType;
  }
}

std::vector<int> ShopViewController::worldCupCompleted() const {
  return wiring_.c.worldCupBikeTypesCompleted ? wiring_.c.worldCupBikeTypesCompleted() : WorldCupBike::bikeTypesCompleted();
}

// Type 0 comes first, then the bought bikes in shop order, the fest bikes and the completed World
// Cup bikes. loadRecentBikes() relies on this order when it seeds the recent list.
std::vector<int> ShopViewController::ownedBikes() const {
  std::vector<int> bikes{0};
  for (const ShopBike& b : kShopBikes) {
    if (flag(b.owned)) bikes.push_back(b.type);
  }
  if (wiring_.c.festBikeTypes) {
    for (int t : wiring_.c.festBikeTypes()) bikes.push_back(t);
  }
  for (int t : worldCupCompleted()) bikes.push_back(t);
  return bikes;
}

// The first match wins: shop rows, then completed World Cup bikes, then the shared switch. With
// useBikeInfo() on and type 40 selected, no row matches through the switch and the later test
// returns 40. Type 0 means nothing was found in use.
int ShopViewController::equippedBike() const {
  for (const ShopBike& b : kShopBikes) {
    const bool on = b.use == kNone ? useBikeInfo() && selectedBikeInfoType_ == 72 : flag(b.use);
    if (on) return b.type;
  }
  // A World Cup bike whose use flag is set counts here only while its type is in the completed
  // list.
  for (int t : worldCupCompleted()) {
    if (isInUse(t)) return t;
  }
  if (useBikeInfo()) return selectedBikeInfoType_;
  return 0;
}

// Clears every use setting before setting the new one, so two bikes are not left in use together.
// Type 0 therefore sets nothing and only moves to the front of the recent list. Unlike
// equipBike(), this does not refresh the screen.
void ShopViewController::equip(int t) {
  setAllUseItemToNo();
  const std::vector<int> fest = wiring_.c.festBikeTypes ? wiring_.c.festBikeTypes() : std::vector<int>{};
  // The fest list is tested before the number ranges, so a type it contains goes through the
  // shared switch whatever its number.
  if (t == 72 || std::find(fest.begin(), fest.end(), t) != fest.end()) {
    setUseBikeInfo(true);
    selectedBikeInfoType_ = t;
  } else if (t == 73 || (t >= 1 && t <= 20) || (t >= 22 && t <= 34)) {
    setInUse(t, true);
  }
  setRecentBike(t);
}

void ShopViewController::equipBike(bool on, const std::string& productId) {
  setAllUseItemToNo();
  const bool paid = paidEdition();
  const std::pair<const char*, F> cards[] = {{"ghostBike", F::useMagicNivlo},
                                             {"superBike", F::useSuperNivlo},
                                             {"ultraBike", F::useUltraBike},
                                             {"kidsMode", F::useKidsMode}};
  for (const auto& [suffix, f] : cards) {
    // The ids depend on the edition, so the comparison uses the id built for the current one.
    if (productId == ShopCatalogue::productId(suffix, paid)) setFlag(f, on);
  }
  // Switching off records type 0 as the latest bike, matching the cleared use flags.
  setRecentBike(on ? BikeCatalogue::bikeTypeBasedOnId(productId, paid) : 0);
  refresh();
}

void ShopViewController::shouldUseItem(const std::string& groupId, bool use) {
  setAllUseItemToNo();
  const ShopBike* bike = nullptr;
  for (const ShopBike& b : kShopBikes) {
    // The second test keeps an empty groupId from matching the rows whose group is empty.
    if (groupId == b.group && *b.group) bike = &b;
  }
  if (bike && bike->use != kNone) setFlag(bike->use, use);
  // Switching off ends here, so no selection event is logged for it.
  if (!use) {
    setRecentBike(0);
    refresh();
    return;
  }
  const std::pair<const char*, const char*> selected[] = {{"kAchivGroupRetroBike", "Retro"},
                                                          {"kAchivGroupEasyBike", "Girl"},
                                                          {"kAchivGroupBronzeBike", "Bronze"},
                                                          {"kAchivGroupAcrobaticBike", "Acrobatic"}};
  for (const auto& [g, name] : selected) {
    if (groupId == g) generalEvent(std::string("Shop Selected - ") + name);
  }
  // Goes from group to product id to bike type. A group without a product leaves the recent list
  // as it is.
  if (const auto id = getProductIdOfAchievementGroup(groupId)) {
    setRecentBike(BikeCatalogue::bikeTypeBasedOnId(*id, paidEdition()));
  }
  refresh();
}

void ShopViewController::setUseDailyBike2(bool on) {
  setAllUseItemToNo();
  setUseDailyBike(on);
  setRecentBike(on ? 21 : 0);
  refresh();
}

// Ownership and use change together: false withdraws the bike and also takes it out of use. The
// last call updates the recent list and refreshes.
void ShopViewController::setComprouDailyBike2(bool on) {
  setAllUseItemToNo();
  setComprouDailyBike(on);
  setUseDailyBike2(on);
}

// Keeps selectedBikeInfoType_, so switching on brings back the type chosen last.
void ShopViewController::setUseBikeInfo2(bool on) {
  setAllUseItemToNo();
  setUseBikeInfo(on);
  refresh();
}

// Type 0 means no fest bike: the switch goes off and 0 is stored as the selected type.
void ShopViewController::setUseFestBike(int bikeType) {
  setAllUseItemToNo();
  setUseBikeInfo(bikeType != 0);
  selectedBikeInfoType_ = bikeType;
  refresh();
  if (wiring_.c.saveRecords) wiring_.c.saveRecords();
}

void ShopViewController::loadRecentBikes() {
  // A filled optional means the list was loaded already; later calls work on the copy in memory.
  if (recentlyEquippedBikes_) return;
  std::vector<int> list;
  for (const auto& v : defaults().array(kRecentKey)) list.push_back(static_cast<int>(v.intValue()));
  if (list.empty()) {
    list = ownedBikes();
    const int equipped = equippedBike();
    // Moves the equipped bike to the front before the cut to six, so the cut cannot drop it. Owned
    // {0, 10, 6} with 6 equipped becomes {6, 0, 10}. An equipped type missing from the owned list
    // is not added.
    if (auto it = std::find(list.begin(), list.end(), equipped); it != list.end()) {
      list.erase(it);
      list.insert(list.begin(), equipped);
    }
    if (list.size() > kMaxRecent) list.resize(kMaxRecent);
    recentlyEquippedBikes_ = list;
    platform::PlistValue::Array stored(list.begin(), list.end());
    defaults().set(kRecentKey, platform::PlistValue(std::move(stored)));
    return;
  }
  recentlyEquippedBikes_ = list;
}

// The reference is to the live list, which setRecentBike() changes in place.
const std::vector<int>& ShopViewController::recentlyEquippedBikes() {
  loadRecentBikes();
  return *recentlyEquippedBikes_;
}

void ShopViewController::setRecentBike(int bikeType) {
  loadRecentBikes();
  std::vector<int>& list = *recentlyEquippedBikes_;
  // Removing the old entry first makes this a move to the front without duplicates: {10, 6, 0}
  // with 6 becomes {6, 10, 0}.
  list.erase(std::remove(list.begin(), list.end(), bikeType), list.end());
  list.insert(list.begin(), bikeType);
  if (list.size() > kMaxRecent) list.resize(kMaxRecent);
  platform::PlistValue::Array stored(list.begin(), list.end());
  defaults().set(kRecentKey, platform::PlistValue(std::move(stored)));
}

// Filters a copy only. A bike that is not owned now stays in the saved list and shows again if it
// becomes owned before newer bikes push it out.
std::vector<int> ShopViewController::recentBikes() {
  const std::vector<int> owned = ownedBikes();
  std::vector<int> recent;
  for (int t : recentlyEquippedBikes()) {
    if (std::find(owned.begin(), owned.end(), t) != owned.end()) recent.push_back(t);
  }
  return recent;
}

std::optional<std::string> ShopViewController::getAchievementGroupBasedOnProductId(const std::string& productId) const {
  for (const ShopBike& b : kShopBikes) {
    if (*b.group && productId == ShopCatalogue::productId(b.suffix, paidEdition())) return std::string(b.group);
  }
  return std::nullopt;
}

std::optional<std::string> ShopViewController::getProductIdOfAchievementGroup(const std::string& groupId) const {
  for (const ShopBike& b : kShopBikes) {
    if (*b.group && groupId == b.group) return ShopCatalogue::productId(b.suffix, paidEdition());
  }
  return std::nullopt;
}

bool ShopViewController::hasBoughtProductWithId(const std::string& productId) const {
  if (const auto group = getAchievementGroupBasedOnProductId(productId)) {
    // A completed active group counts as bought even when the owned flag is off. An incomplete one
    // decides nothing, and the flags below are asked.
    if (auto g = achievements().getAchievementGroup(*group); g && g->isActive() && g->isCompleted()) return true;
  }
  const bool paid = paidEdition();
  for (const ShopBike& b : kShopBikes) {
    if (productId == ShopCatalogue::productId(b.suffix, paid)) return flag(b.owned);
  }
  // An offer or gift answers for its bike: "superoffer40off" asks for type 1, the same flag as
  // "superBike".
  for (const auto& [suffix, type] : kVariants) {
    if (productId == ShopCatalogue::productId(suffix, paid)) return isOwned(type);
  }
  return false;
}

bool ShopViewController::worldPackBought(int world) const {
  static constexpr ShopFlag kPacks[] = {ShopFlag::comprouHill,    ShopFlag::comprouBeach,  ShopFlag::comprouSavana,
                                        ShopFlag::comprouDesert2, ShopFlag::comprouArctic2, ShopFlag::comprouDunes2,
                                        ShopFlag::comprouHills2,  ShopFlag::comprouBeach2, ShopFlag::comprouSavanna2};
  if (world < 4 || world > 12) return false;
  // World 4 reads index 0 and world 12 reads index 8; world 7 gives index 3, comprouDesert2.
  return flag(kPacks[world - 4]);
}

}  // namespace velkor
