/*
 * Checks the lookup tables that tie a bike's type number to its internal name, product id, display
 * name and pictures, and world numbers to names. Product ids belong to one edition, free or paid,
 * so each lookup by id also takes the edition. Input that is unknown or out of range gets a
 * fallback value, not an error, and the tests probe the edges of each range for it.
 */
#include "progress/BikeCatalogue.hpp"

#include <gtest/gtest.h>

namespace velkor {
namespace {

constexpr bool kPaid = true;
constexpr bool kFree = false;

TEST(BikeCatalogue, InternalNamesAreRangeChecked) {
  EXPECT_EQ(BikeCatalogue::getBikeName(0), "Default");
  EXPECT_EQ(BikeCatalogue::getBikeName(3), "GhostRider");
  EXPECT_EQ(BikeCatalogue::getBikeName(22), "USA");
  EXPECT_EQ(BikeCatalogue::getBikeName(71), "FestHogAllWheelExtraChanceTurbo");
  EXPECT_EQ(BikeCatalogue::getBikeName(73), "Liberty");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. The plain
  // literal would have a wider type, and the braced list needs one common type.
  for (int outside : {-1, 74, 75, 1000, -2147483647 - 1}) {
    EXPECT_EQ(BikeCatalogue::getBikeName(outside), "Default") << outside;
  }
}

TEST(BikeCatalogue, ProductIdsOnlyForShopBikes) {
  for (int notSold : {0, 21, 22, 35, 71, -1, 74}) {
    EXPECT_EQ(BikeCatalogue::bikeIdBasedOnBikeType(notSold, kFree), "") << notSold;
  }
  EXPECT_EQ(BikeCatalogue::bikeIdBasedOnBikeType(20, kFree), "velkorfree.easterbike");
  EXPECT_EQ(BikeCatalogue::bikeIdBasedOnBikeType(4, kPaid), "velkorpaid.ninjabike");
}

TEST(BikeCatalogue, IdAndTypeAreInverseForEveryShopBike) {
  int shopBikes = 0;
  for (bool edition : {kFree, kPaid}) {
    for (int type = 0; type < BikeCatalogue::kBikeTypeCount; ++type) {
      const std::string id = BikeCatalogue::bikeIdBasedOnBikeType(type, edition);
      // Bikes that are not sold give an empty id and are skipped. The count after the loops makes
      // sure the skipping has not left the test with nothing to compare: 22 bikes in each of two
      // editions is 44.
      if (id.empty()) continue;
      ++shopBikes;
      EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId(id, edition), type) << id;
      // The id names its edition, so the same id asked for in the other edition finds no bike.
      EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId(id, !edition), BikeCatalogue::kNoBikeType) << id;
    }
  }
  EXPECT_EQ(shopBikes, 2 * 22);  // 1 to 20, 72 and 73
}

TEST(BikeCatalogue, DiscountIdsAndEditionsResolve) {
  // A discount id resolves to the type of the bike on offer, and only in its own edition: this one
  // is type 1 in the paid edition and 74, meaning no bike, in the free one.
  EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId("velkorpaid.superoffer50off", kPaid), 1);
  EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId("velkorpaid.superoffer50off", kFree), 74);
  EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId("velkorfree.4thjulybike", kFree), 73);
  EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId("velkorfree.ghostoffer40off", kFree), 3);
  EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId("velkorfree.ultraoffer40off", kFree), 14);
  // The whole id has to match, letter case included. A bare prefix, a missing prefix or one extra
  // character finds nothing.
  for (const char* unknown : {"", "velkorfree.", "easybike", "velkorfree.easybike2", "velkorfree.EASYBIKE"}) {
    EXPECT_EQ(BikeCatalogue::bikeTypeBasedOnId(unknown, kFree), 74) << unknown;
  }
}

TEST(BikeCatalogue, DisplayNamesAndShopPictures) {
  EXPECT_EQ(BikeCatalogue::bikeNameBasedOnId("velkorfree.xmasbike", kFree), "Santa's Bike");
  EXPECT_EQ(BikeCatalogue::bikeNameBasedOnId("velkorpaid.ultraoffer50off", kPaid), "Ultra Bike");
  EXPECT_EQ(BikeCatalogue::bikeNameBasedOnId("velkorfree.nosuchbike", kFree), "Bike");
  EXPECT_EQ(BikeCatalogue::bikeNameBasedOnId("velkorpaid.xmasbike", kFree), "Bike");
  EXPECT_EQ(BikeCatalogue::bikeImageNameBasedOnId("velkorfree.easybike", kFree), "shop_girl.png");
  // The Easter and 4th July bikes share their picture with an unknown id, so this name alone does
  // not tell a valid id from a bad one.
  EXPECT_EQ(BikeCatalogue::bikeImageNameBasedOnId("velkorfree.easterbike", kFree), "fantasma.png");
  EXPECT_EQ(BikeCatalogue::bikeImageNameBasedOnId("velkorfree.4thjulybike", kFree), "fantasma.png");
  EXPECT_EQ(BikeCatalogue::bikeImageNameBasedOnId("nonsense", kFree), "fantasma.png");
}

TEST(BikeCatalogue, BikePicturesByType) {
  // Picture names have their own spelling: type 22 is "USA" as a bike name but "United States"
  // here. The low-resolution variant adds _low before the extension.
  EXPECT_EQ(BikeCatalogue::bikeImageNameForBikeType(22, true), "moto_United States_low.png");
  EXPECT_EQ(BikeCatalogue::bikeImageNameForBikeType(22, false), "moto_United States.png");
  EXPECT_EQ(BikeCatalogue::bikeImageNameForBikeType(0, false), "shop_original_bike.png");
  for (int outside : {-1, 74, 100}) {
    for (bool lowRes : {false, true}) {
      EXPECT_EQ(BikeCatalogue::bikeImageNameForBikeType(outside, lowRes), "shop_missingbike.png");
    }
  }
}

TEST(BikeCatalogue, WorldNames) {
  EXPECT_EQ(BikeCatalogue::getWorldName(1), "Desert");
  EXPECT_EQ(BikeCatalogue::getWorldName(12), "Savanna 2");
  EXPECT_EQ(BikeCatalogue::getWorldName(21), "Bike Bowl");
  EXPECT_EQ(BikeCatalogue::getWorldName(99), "User created levels");
  // These lie beside the named worlds: 0 below 1, 22 above 21, and 98 and 100 around 99.
  for (int unnamed : {0, 22, 50, 98, 100, -1}) {
    EXPECT_EQ(BikeCatalogue::getWorldName(unnamed), "World") << unnamed;
  }
}

}  // namespace
}  // namespace velkor
