/*
 * Builds store identifiers from constant tables of suffixes and finds the table entry again from
 * an identifier. One helper joins prefix and suffix for the product table, and both directions go
 * through it, so an identifier built for an edition is found again when looked up with that same
 * edition. Rubies and cloud items have tables of their own, matched by suffix without consulting
 * the product rows. Lookups are linear scans that return the first match, and nothing here changes
 * after start-up, so calls can come in any order.
 */
#include "shop/ShopCatalogue.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace velkor {

namespace {

using G = ShopProduct::Grant;
using F = ShopFlag;
// Fills the flag columns of rows that have no such flag: retries, gems, vouchers and stars carry
// it twice, plain flag products only in the `use` column. It is not a real flag, so code that
// reads a row has to go by `grant` before it uses `owned` or `use`.
constexpr F kNone = F::count;

// Catalogue order first, then the products sold but not requested (the star packs).
constexpr ShopProduct kProducts[] = {
    {"superBike", G::OwnAndUse, F::comprouSuperNivlo, F::useSuperNivlo, 0, 5, "Super", 0, "Shop Super Nivlo - pagou", false, true},
    {"ultraBike", G::OwnAndUse, F::comprouUltraBike, F::useUltraBike, 0, 10, "Ultra", 0, "Shop Ultra Bike - pagou", false, true},
    {"nivloGirl", G::OwnAndUse, F::comprouNivloGirl, F::useNivloGirl, 0, 2, "Girl", 0, "Shop Nivlo Girl - pagou", false, true},
    {"kidsMode", G::OwnAndUse, F::comprouKidsMode, F::useKidsMode, 0, 10, "Kids", 0, "Shop Kids Mode - pagou", false, true},
    {"ghostBike", G::OwnAndUse, F::comprouMagicNivlo, F::useMagicNivlo, 0, 10, "Ghost", 0, "Shop Magic Nivlo - pagou", false, true},
    {"noAds", G::Flag, F::comprouNoAds, kNone, 0, 1, "", 0, "Shop No Ads - pagou", false, true},
    {"multiplayerretry3", G::Retries, kNone, kNone, 3, 1, "", 0, "Shop Retry 3 - pagou - pagou", false, true},
    {"multiplayerretry15", G::Retries, kNone, kNone, 15, 3, "", 0, "Shop Retry 15 - pagou - pagou", false, true},
    {"multiplayerretry50", G::Retries, kNone, kNone, 50, 10, "", 0, "Shop Retry 50 - pagou - pagou", false, true},
    {"easybike", G::OwnAndUse, F::comprouEasyBike, F::useEasyBike, 0, 1, "Girl", 0, "Shop Bike Enfeite - pagou", false, true},
    {"retrobike", G::OwnAndUse, F::comprouRetroBike, F::useRetroBike, 0, 1, "Retro", 0, "Shop Bike Enfeite - pagou", false, true},
    {"acrobaticbike", G::OwnAndUse, F::comprouAcrobaticBike, F::useAcrobaticBike, 0, 1, "Acrobatic", 0, "Shop Bike Enfeite - pagou", false, true},
    {"bronzebike", G::OwnAndUse, F::comprouBronzeBike, F::useBronzeBike, 0, 1, "Bronze", 0, "Shop Bike Enfeite - pagou", false, true},
    {"ninjabike", G::OwnAndUse, F::comprouNinjaBike, F::useNinjaBike, 0, 1, "Ninja", 0, "Shop Bike Enfeite - pagou", false, true},
    {"spambike", G::OwnAndUse, F::comprouSpamBike, F::useSpamBike, 0, 1, "HighTech", 0, "Shop Bike Enfeite - pagou", false, true},
    {"copbike", G::OwnAndUse, F::comprouCopBike, F::useCopBike, 0, 1, "Police", 0, "Shop Bike Enfeite - pagou", false, true},
    {"silverbike", G::OwnAndUse, F::comprouSilverBike, F::useSilverBike, 0, 1, "Silver", 0, "Shop Bike Enfeite - pagou", false, true},
    {"zombiebike", G::OwnAndUse, F::comprouZombieBike, F::useZombieBike, 0, 1, "Zombie", 0, "", false, true},
    {"constructorbike", G::OwnAndUse, F::comprouConstructorBike, F::useConstructorBike, 0, 1, "Army", 0, "", false, true},
    {"beatbike", G::OwnAndUse, F::comprouBeatBike, F::useBeatBike, 0, 1, "Hog", 0, "Shop Bike Enfeite - pagou", false, true},
    {"goldbike", G::OwnAndUse, F::comprouGoldBike, F::useGoldBike, 0, 1, "Gold", 0, "Shop Bike Enfeite - pagou", false, true},
    {"halloweenbike", G::OwnAndUse, F::comprouHalloweenBike, F::useHalloweenBike, 0, 1, "Halloween", 1, "", false, true},
    {"thanksgivingbike", G::OwnAndUse, F::comprouThanksgivingBike, F::useThanksgivingBike, 0, 1, "Thanksgiving", 1, "", false, true},
    {"xmasbike", G::OwnAndUse, F::comprouXmasBike, F::useXmasBike, 0, 1, "Santa", 1, "", false, true},
    {"easterbike", G::OwnAndUse, F::comprouEasterBike, F::useEasterBike, 0, 1, "Easter", 1, "", false, true},
    {"dailybike", G::OwnAndUse, F::comprouDailyBike, F::useDailyBike, 0, 1, "", 0, "", false, true},
    {"onegem", G::Gems, kNone, kNone, 1, 0, "", 0, "", false, true},
    {"sixgems", G::Gems, kNone, kNone, 6, 0, "", 0, "", false, true},
    {"twelvegems", G::Gems, kNone, kNone, 12, 0, "", 0, "", false, true},
    {"thirtygems", G::Gems, kNone, kNone, 30, 0, "", 0, "", false, true},
    {"sixtygems", G::Gems, kNone, kNone, 60, 0, "", 0, "", false, true},
    {"eightyfivegems", G::Gems, kNone, kNone, 85, 0, "", 0, "", false, true},
    {"superoffer40off", G::OwnAndUse, F::comprouSuperNivlo, F::useSuperNivlo, 0, 5, "Super", 0, "", false, true},
    {"superoffer50off", G::OwnAndUse, F::comprouSuperNivlo, F::useSuperNivlo, 0, 5, "Super", 0, "", false, true},
    {"ultraoffer40off", G::OwnAndUse, F::comprouUltraBike, F::useUltraBike, 0, 10, "Ultra", 0, "", false, true},
    {"ultraoffer50off", G::OwnAndUse, F::comprouUltraBike, F::useUltraBike, 0, 10, "Ultra", 0, "", false, true},
    {"ghostoffer40off", G::OwnAndUse, F::comprouMagicNivlo, F::useMagicNivlo, 0, 10, "Ghost", 0, "", false, true},
    {"ghostoffer50off", G::OwnAndUse, F::comprouMagicNivlo, F::useMagicNivlo, 0, 10, "Ghost", 0, "", false, true},
    {"superGift5", G::OwnAndUse, F::comprouSuperNivlo, F::useSuperNivlo, 0, 5, "Super", 0, "", false, true},
    {"superGift10", G::OwnAndUse, F::comprouSuperNivlo, F::useSuperNivlo, 0, 5, "Super", 0, "", false, true},
    {"ultraGift5", G::OwnAndUse, F::comprouUltraBike, F::useUltraBike, 0, 10, "Ultra", 0, "", false, true},
    {"ultraGift10", G::OwnAndUse, F::comprouUltraBike, F::useUltraBike, 0, 10, "Ultra", 0, "", false, true},
    {"kidsGift5", G::OwnAndUse, F::comprouKidsMode, F::useKidsMode, 0, 10, "Kids", 0, "", false, true},
    {"kidsGift10", G::OwnAndUse, F::comprouKidsMode, F::useKidsMode, 0, 10, "Kids", 0, "", false, true},
    {"ghostGift5", G::OwnAndUse, F::comprouMagicNivlo, F::useMagicNivlo, 0, 10, "Ghost", 0, "", false, true},
    {"ghostGift10", G::OwnAndUse, F::comprouMagicNivlo, F::useMagicNivlo, 0, 10, "Ghost", 0, "", false, true},
    {"touchdownbike", G::Touchdown, F::comprouTouchdownBike, kNone, 0, 1, "Touchdown", 1, "", false, true},
    {"4thjulybike", G::FourthJuly, F::comprou4thJulyBike, F::use4thJulyBike, 0, 1, "Liberty", 1, "", false, true},
    {"unlockbeach", G::Flag, F::comprouBeach, kNone, 0, 1, "", 0, "", false, true},
    {"unlockbeach2", G::Flag, F::comprouBeach2, kNone, 0, 1, "", 0, "", true, true},
    {"unlockartctic2", G::Flag, F::comprouArctic2, kNone, 0, 1, "", 0, "", false, true},
    {"unlockdesert2", G::Flag, F::comprouDesert2, kNone, 0, 1, "", 0, "", false, true},
    {"unlockdunes2", G::Flag, F::comprouDunes2, kNone, 0, 1, "", 0, "", false, true},
    {"unlockhills", G::Flag, F::comprouHill, kNone, 0, 1, "", 0, "", false, true},
    {"unlockhills2", G::Flag, F::comprouHills2, kNone, 0, 1, "", 0, "", true, true},
    {"unlocksavana", G::Flag, F::comprouSavana, kNone, 0, 1, "", 0, "", false, true},
    {"unlocksavanna2", G::Flag, F::comprouSavanna2, kNone, 0, 1, "", 0, "", true, true},
    {"trackspackages1", G::TrackVouchers, kNone, kNone, 1, 1, "", 0, "", false, true},
    {"trackspackages10", G::TrackVouchers, kNone, kNone, 10, 5, "", 0, "", false, true},
    {"star", G::Stars, kNone, kNone, 1, 1, "", 0, "Shop Star 1 - pagou - pagou", false, false},
    {"stars5", G::Stars, kNone, kNone, 5, 3, "", 0, "Shop Star 5 - pagou - pagou", false, false},
    {"stars30", G::Stars, kNone, kNone, 30, 10, "", 0, "Shop Star 30 - pagou - pagou", false, false},
};

// Suffix and quantity sit together because both the identifier list and the quantity lookup read
// this table; a pack added here appears in both. In the free edition rubies share their prefix
// with ordinary products, so a suffix here must not also occur in the product table, or one
// identifier would match both.
constexpr std::pair<const char*, int> kRubies[] = {{"tworubies", 2},         {"twelverubies", 12},
                                                   {"twentyfourrubies", 24}, {"sixtyrubies", 60},
                                                   {"onehundredtwentyrubies", 120}, {"onehundredseventyrubies", 170}};

// The cloud names follow no rule that could be computed from the suffix: `easybike` is stored as
// "girl", `beatbike` as "hog" and `dailybike` as "dailybonus". Each suffix must be spelled exactly
// as in the product table, capitals included, as in `ghostBike`, because the comparison is
// case-sensitive.
constexpr std::pair<const char*, const char*> kCloudItems[] = {
    {"ghostBike", "ghost"},       {"ninjabike", "ninja"},         {"copbike", "cop"},
    {"retrobike", "retro"},       {"bronzebike", "bronze"},       {"silverbike", "silver"},
    {"goldbike", "gold"},         {"easybike", "girl"},           {"acrobaticbike", "acrobatic"},
    {"beatbike", "hog"},          {"spambike", "high_tech"},      {"zombiebike", "zombie"},
    {"constructorbike", "army"},  {"halloweenbike", "halloween"}, {"thanksgivingbike", "thanksgiving"},
    {"xmasbike", "santa"},        {"easterbike", "easter"},       {"dailybike", "dailybonus"},
    {"touchdownbike", "touchdown"}, {"4thjulybike", "4thjuly"}};

// The paid prefix is used only when the edition is paid and the row does not insist on the free
// one. With `paid` true, `unlockbeach` becomes "velkorpaid.unlockbeach" but `unlockbeach2` stays
// "velkorfree.unlockbeach2"; with `paid` false both start with "velkorfree.".
std::string idOf(const ShopProduct& p, bool paid) { return ShopCatalogue::prefix(paid && !p.freePrefixAlways) + p.suffix; }

}  // namespace

// Goes through the table first, since only the row knows whether its suffix keeps the free prefix.
// Joining `prefix` and suffix by hand would give a wrong identifier for `unlocksavanna2` in the
// paid edition.
std::string ShopCatalogue::productId(const std::string& suffix, bool paidEdition) {
  for (const ShopProduct& p : kProducts) {
    if (suffix == p.suffix) return idOf(p, paidEdition);
  }
  // A suffix without a row still gets an identifier, so a non-empty result does not prove that the
  // product exists. Ruby suffixes also end up here and get the ordinary prefix: "tworubies" in the
  // paid edition gives "velkorpaid.tworubies", whereas the ruby functions use
  // "velkorpro.tworubies".
  return prefix(paidEdition) + suffix;
}

// The order of the result is the order of the table rows, so moving a row changes what callers
// receive.
std::vector<std::string> ShopCatalogue::productIDs(bool paidEdition) {
  std::vector<std::string> ids;
  for (const ShopProduct& p : kProducts) {
    // Rows left out here can still be found by `productWithId`, so a purchase of `stars5` resolves
    // to its row although its identifier is not listed.
    if (p.inCatalogue) ids.push_back(idOf(p, paidEdition));
  }
  return ids;
}

// Rubies are listed apart from `productIDs`, which never contains them; a caller that wants both
// has to join the two lists.
std::vector<std::string> ShopCatalogue::rubyProductIDs(bool paidEdition) {
  std::vector<std::string> ids;
  for (const auto& [suffix, n] : kRubies) ids.push_back(rubyPrefix(paidEdition) + suffix);
  return ids;
}

// The edition must be the one the identifier was built for: "velkorfree.goldbike" looked up as
// paid gives null, while "velkorfree.unlockhills2" is found in both. The pointer leads into the
// constant table, so it stays valid for the whole run and must not be freed. Ruby identifiers give
// null too.
const ShopProduct* ShopCatalogue::productWithId(const std::string& productId, bool paidEdition) {
  for (const ShopProduct& p : kProducts) {
    if (productId == idOf(p, paidEdition)) return &p;
  }
  return nullptr;
}

// Zero means the identifier is no ruby pack of this edition, so callers can use the result as the
// test as well. "velkorpro.sixtyrubies" gives 60 as paid and 0 as free.
int ShopCatalogue::rubiesToGiveWithProductIdentifier(const std::string& productId, bool paidEdition) {
  for (const auto& [suffix, n] : kRubies) {
    if (productId == rubyPrefix(paidEdition) + suffix) return n;
  }
  return 0;
}

int ShopCatalogue::getGemsToGiveForShopProductIdentifier(const std::string& productId, bool paidEdition) {
  const ShopProduct* p = productWithId(productId, paidEdition);
  // The grant is checked because `amount` counts different things in different rows: `sixgems`
  // gives 6, but `multiplayerretry15` gives 1 rather than its 15 retries. An unknown identifier
  // also gives 1, so the result cannot tell a gem pack from anything else.
  return p && p->grant == ShopProduct::Grant::Gems ? p->amount : 1;
}

// Returns a fresh copy as strings, in table order, which the caller may change freely.
std::vector<std::pair<std::string, std::string>> ShopCatalogue::cloudItems() {
  return {std::begin(kCloudItems), std::end(kCloudItems)};
}

std::optional<std::string> ShopCatalogue::earnedBikeItem(const std::string& productId, bool paidEdition) {
  for (const auto& [suffix, item] : kCloudItems) {
    // Plain `prefix` is enough here because no bike in this table has a row that keeps the free
    // prefix; one that did would have to be matched as `productId` builds it. A bike without an
    // entry, such as `superBike`, gives no item.
    if (productId == prefix(paidEdition) + suffix) return std::string(item);
  }
  return std::nullopt;
}

}  // namespace velkor
