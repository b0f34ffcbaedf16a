/*
 * Answers questions about bikes, shop products and worlds from three constant tables. Questions by
 * bike type index the first table after a range check, while questions by product identifier go
 * through findProduct, which strips the edition's prefix and searches the second. World names are
 * searched by number in the third. A shop bike appears in both bike tables, so its suffix and type
 * must be kept in step between them. Unknown input gets a fallback value, not an error.
 */
#include "progress/BikeCatalogue.hpp"

#include <array>

namespace velkor {

namespace {

// Holds no type number: an entry's position in kBikeTypes is its bike type.
struct BikeTypeEntry {
  const char* internalName;
  const char* productSuffix;  // empty: not a shop product
  const char* imageBaseName;
};

// Rows must stay in order, since inserting or moving one renumbers the types after it, and
// kProducts and the groupings refer to types by number. A surplus row fails to compile, but a
// missing one compiles and leaves null pointers in the last entry.
constexpr std::array<BikeTypeEntry, BikeCatalogue::kBikeTypeCount> kBikeTypes{{
    {"Default", "", "shop_original_bike"},
    {"Super", "superBike", "super"},
    {"KidsMode", "kidsMode", "kids"},
    {"GhostRider", "ghostBike", "fantasma"},
    {"Ninja", "ninjabike", "shop_ninja"},
    {"Cop", "copbike", "shop_police"},
    {"Retro", "retrobike", "shop_retro"},
    {"Bronze", "bronzebike", "shop_3bronze"},
    {"Silver", "silverbike", "shop_2prata"},
    {"Gold", "goldbike", "shop_1ouro"},
    {"Girl", "easybike", "shop_girl"},
    {"Acrobatic", "acrobaticbike", "shop_acrobat"},
    {"Hog", "beatbike", "shop_harley"},
    {"HighTech", "spambike", "shop_future"},
    {"Ultra", "ultraBike", "shop_ultra"},
    {"Zombie", "zombiebike", "shop_zumbi"},
    {"Army", "constructorbike", "shop_constructor"},
    {"Halloween", "halloweenbike", "jack_store"},
    {"Thanksgiving", "thanksgivingbike", "thanks_store"},
    {"Xmas", "xmasbike", "santa_store"},
    {"Easter", "easterbike", "bunny_store"},
    {"Daily", "", "LOJA_teste02"},
    {"USA", "", "moto_United States"},
    {"UK", "", "moto_United Kingdom"},
    {"Australia", "", "moto_Australia"},
    {"Netherlands", "", "moto_Netherlands"},
    {"France", "", "moto_France"},
    {"Germany", "", "moto_Germany"},
    {"Brazil", "", "moto_Brazil"},
    {"Spain", "", "moto_Spain"},
    {"Japan", "", "moto_Japan"},
    {"Belgium", "", "moto_Belgium"},
    {"Mexico", "", "moto_Mexico"},
    {"Italy", "", "moto_Italy"},
    {"Argentina", "", "moto_Argentina"},
    {"FestCommon1", "", "1_I_bike"},
    {"FestPreReverse", "", "1_R_bike"},
    {"FestPreUnbreakable", "", "1_C_bike"},
    {"FestPreAcrobatic", "", "1_A_bike"},
    {"FestPreHog", "", "1_H_bike"},
    {"FestPreAllWheel", "", "1_T_bike"},
    {"FestPreGhost", "", "1_G_bike"},
    {"FestPreExtraChance", "", "1_E_bike"},
    {"FestPreTurbo", "", "1_S_bike"},
    {"FestCommon2", "", "2_I_bike"},
    {"FestReverse", "", "2_R_bike"},
    {"FestUnbreakable", "", "2_C_bike"},
    {"FestAcrobatic", "", "2_A_bike"},
    {"FestHog", "", "2_H_bike"},
    {"FestAllWheel", "", "2_T_bike"},
    {"FestGhost", "", "2_G_bike"},
    {"FestExtraChance", "", "2_E_bike"},
    {"FestTurbo", "", "2_S_bike"},
    {"FestCommon3", "", "3_I_bike"},
    {"FestAcrobaticTurbo", "", "3_A_S_bike"},
    {"FestReverseGhost", "", "3_R_G_bike"},
    {"FestUnbreakableAcrobatic", "", "3_C_A_bike"},
    {"FestReverseUnbreakable", "", "3_R_C_bike"},
    {"FestAcrobaticHog", "", "3_A_H_bike"},
    {"FestAllWheelTurbo", "", "3_T_S_bike"},
    {"FestHogAllWheel", "", "3_H_T_bike"},
    {"FestHogExtraChance", "", "3_H_E_bike"},
    {"FestCommon4", "", "4_I_bike"},
    {"FestReverseGhostTurbo", "", "4_R_G_S_bike"},
    {"FestReverseAcrobaticGhost", "", "4_R_A_G_bike"},
    {"FestReverseUnbreakableAcrobatic", "", "4_R_C_A_bike"},
    {"FestUnbreakableAcrobaticHog", "", "4_C_A_H_bike"},
    {"FestHogAllWheelTurbo", "", "4_H_T_S_bike"},
    {"FestHogAllWheelExtraChance", "", "4_H_T_E_bike"},
    {"FestReverseAcrobaticGhostTurbo", "", "5_R_A_G_S_bike"},
    {"FestReverseUnbreakableAcrobaticHog", "", "5_R_C_A_H_bike"},
    {"FestHogAllWheelExtraChanceTurbo", "", "5_H_T_E_S_bike"},
    {"Touchdown", "touchdownbike", "superbowlbike_store"},
    {"Liberty", "4thjulybike", "4thjulybike_store"},
}};

// Here shopPicture is a complete file name, whereas imageBaseName gets its ending added later. The
// two can differ for one bike: type 20 shows "bunny_store.png" by type but "fantasma.png" by
// product.
struct ProductEntry {
  const char* suffix;
  int bikeType;
  const char* displayName;
  const char* shopPicture;
};

// Looked up by identifier, not by type: three bikes are also sold under discount identifiers.
constexpr std::array<ProductEntry, 28> kProducts{{
    {"easybike", 10, "Girl Bike", "shop_girl.png"},
    {"retrobike", 6, "Retro Bike", "shop_retro.png"},
    {"acrobaticbike", 11, "Acrobatic Bike", "shop_acrobat.png"},
    {"bronzebike", 7, "Bronze Bike", "shop_3bronze.png"},
    {"ninjabike", 4, "Ninja Bike", "shop_ninja.png"},
    {"spambike", 13, "High Tech Bike", "shop_future.png"},
    {"copbike", 5, "Police Bike", "shop_police.png"},
    {"silverbike", 8, "Silver Bike", "shop_2prata.png"},
    {"zombiebike", 15, "Zombie Bike", "shop_zumbi.png"},
    {"beatbike", 12, "Hog Bike", "shop_harley.png"},
    {"goldbike", 9, "Gold Bike", "shop_1ouro.png"},
    {"constructorbike", 16, "Army Bike", "shop_constructor.png"},
    {"halloweenbike", 17, "Halloween Bike", "jack_store.png"},
    {"thanksgivingbike", 18, "Thanksgiving Bike", "thanks_store.png"},
    {"xmasbike", 19, "Santa's Bike", "santa_store.png"},
    {"easterbike", 20, "Easter Bike", "fantasma.png"},
    {"touchdownbike", 72, "Touchdown Bike", "fantasma.png"},
    {"4thjulybike", 73, "Liberty Bike", "fantasma.png"},
    {"superBike", 1, "Super Bike", "super.png"},
    {"superoffer40off", 1, "Super Bike", "super.png"},
    {"superoffer50off", 1, "Super Bike", "super.png"},
    {"kidsMode", 2, "Kids Bike", "kids.png"},
    {"ultraBike", 14, "Ultra Bike", "shop_ultra.png"},
    {"ultraoffer40off", 14, "Ultra Bike", "shop_ultra.png"},
    {"ultraoffer50off", 14, "Ultra Bike", "shop_ultra.png"},
    {"ghostBike", 3, "Ghost Bike", "fantasma.png"},
    {"ghostoffer40off", 3, "Ghost Bike", "fantasma.png"},
    {"ghostoffer50off", 3, "Ghost Bike", "fantasma.png"},
}};

// Carries its number explicitly because the worlds are not contiguous: the list goes from 21
// straight to 99.
struct WorldName {
  int world;
  const char* name;
};

constexpr std::array<WorldName, 22> kWorldNames{{
    {1, "Desert"},     {2, "Arctic"},        {3, "Dunes"},         {4, "Hills"},
    {5, "Beach"},      {6, "Savanna"},       {7, "Desert 2"},      {8, "Arctic 2"},
    {9, "Dunes 2"},    {10, "Hills 2"},      {11, "Beach 2"},      {12, "Savanna 2"},
    {13, "Holiday"},   {14, "Holiday 2"},    {15, "Special Tracks"}, {16, "Halloween"},
    {17, "Thanksgiving"}, {18, "Holiday 3"}, {19, "Easter"},       {20, "Holiday 4"},
    {21, "Bike Bowl"}, {99, "User created levels"},
}};

// Guards the unchecked indexing of kBikeTypes. It also turns away kNoBikeType, so a failed
// identifier look-up can be passed on and ends in a fallback.
bool isValidBikeType(int bikeType) {
  return bikeType >= 0 && bikeType < BikeCatalogue::kBikeTypeCount;
}

// The product whose full identifier in this edition is productId, or none.
const ProductEntry* findProduct(std::string_view productId, bool paidEdition) {
  // With the free edition, "velkorfree.goldbike" leaves "goldbike" and finds type 9; with the paid
  // edition the same identifier fails the prefix test and finds nothing.
  const std::string_view prefix = BikeCatalogue::editionPrefix(paidEdition);
  if (!productId.starts_with(prefix)) return nullptr;
  const std::string_view suffix = productId.substr(prefix.size());
  for (const ProductEntry& product : kProducts) {
    // The match is exact and case-sensitive, so "superbike" does not find "superBike". The pointer
    // refers to a constant table and stays valid for the whole run.
    if (suffix == product.suffix) return &product;
  }
  return nullptr;
}

}  // namespace

// The closing dot belongs to the prefix, so what follows it can be compared directly with a table
// suffix.
std::string_view BikeCatalogue::editionPrefix(bool paidEdition) {
  return paidEdition ? "velkorpaid." : "velkorfree.";
}

// Type 0 is also called "Default", so the result does not tell a valid type 0 from an invalid
// number.
std::string BikeCatalogue::getBikeName(int bikeType) {
  return isValidBikeType(bikeType) ? kBikeTypes[bikeType].internalName : "Default";
}

// Suffixes do not follow the internal names: type 12, "Hog", in the paid edition gives
// "velkorpaid.beatbike". The result is the regular identifier, not a discount one, so going from
// "superoffer40off" to type 1 and back ends at "superBike".
std::string BikeCatalogue::bikeIdBasedOnBikeType(int bikeType, bool paidEdition) {
  if (!isValidBikeType(bikeType)) return {};
  const std::string_view suffix = kBikeTypes[bikeType].productSuffix;
  // An empty suffix marks a type that is not sold; without this test the bare prefix would be
  // returned as if it were a product.
  if (suffix.empty()) return {};
  return std::string(editionPrefix(paidEdition)) + std::string(suffix);
}

// Several identifiers can lead to one type: "ultraBike", "ultraoffer40off" and "ultraoffer50off"
// all give 14.
int BikeCatalogue::bikeTypeBasedOnId(std::string_view productId, bool paidEdition) {
  const ProductEntry* product = findProduct(productId, paidEdition);
  return product ? product->bikeType : kNoBikeType;
}

// Takes the shop's wording from the product table, which differs from getBikeName: type 5 is
// "Police Bike" here and "Cop" there.
std::string BikeCatalogue::bikeNameBasedOnId(std::string_view productId, bool paidEdition) {
  const ProductEntry* product = findProduct(productId, paidEdition);
  return product ? product->displayName : "Bike";
}

// The fallback is also the ghost bike's real picture, so getting it does not prove that the
// identifier was unknown.
std::string BikeCatalogue::bikeImageNameBasedOnId(std::string_view productId, bool paidEdition) {
  const ProductEntry* product = findProduct(productId, paidEdition);
  return product ? product->shopPicture : "fantasma.png";
}

// Type 4 gives "shop_ninja.png", or "shop_ninja_low.png" in low resolution. The picture for an
// invalid type is returned before any ending is added.
std::string BikeCatalogue::bikeImageNameForBikeType(int bikeType, bool lowRes) {
  if (!isValidBikeType(bikeType)) return "shop_missingbike.png";
  return std::string(kBikeTypes[bikeType].imageBaseName) + (lowRes ? "_low.png" : ".png");
}

// Numbers between the listed ones, such as 22, and those below 1 fall through to the general name.
std::string BikeCatalogue::getWorldName(int world) {
  for (const WorldName& entry : kWorldNames) {
    if (entry.world == world) return entry.name;
  }
  return "World";
}

}  // namespace velkor
