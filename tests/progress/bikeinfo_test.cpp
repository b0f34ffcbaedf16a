/*
 * Checks a bike's derived stats and flags, and the factory that builds a bike from a type string
 * and a list of power names. The factory turns strings into type and power numbers, picks texture,
 * coordinates and width, and passes them to BikeInfo, which works out its stats from the powers.
 * Lookups answer unknown input with a default, while building a whole bike from an unknown type
 * gives null.
 */
#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Gives type 40 the ordinary, non-hog coordinates and width, so tests using it differ only in the
// powers.
BikeInfo makeBike(std::set<int> powers) {
  return BikeInfo(40, &BikeInfoFactory::coordinatesIsHog(false), "texture_1_T.png", std::move(powers), 0.684f);
}

struct Stats {
  double power, acceleration, brake, gravity;
  float sensibility;
};

TEST(BikeInfo, TurboAndAcrobaticRaiseTheirStats) {
  struct Case {
    std::set<int> powers;
    Stats expected;
  };
  // Power 8 (turbo) triples power, doubles acceleration and brake, and makes gravity half as
  // strong again: 44 to 132, 16 to 32, 12 to 24, -4 to -6. Power 3 (acrobatic) raises only
  // sensibility, from 1 to 1.5, so the two combine without touching each other's stats.
  const Case cases[] = {
      {{}, {44.0, 16.0, 12.0, -4.0, 1.0f}},
      {{8}, {132.0, 32.0, 24.0, -6.0, 1.0f}},
      {{3, 8}, {132.0, 32.0, 24.0, -6.0, 1.5f}},
      {{3}, {44.0, 16.0, 12.0, -4.0, 1.5f}},
      {{9, 12, -1}, {44.0, 16.0, 12.0, -4.0, 1.0f}},
  };
  for (const Case& c : cases) {
    const BikeInfo bike = makeBike(c.powers);
    EXPECT_EQ(bike.power(), c.expected.power);
    EXPECT_EQ(bike.acceleration(), c.expected.acceleration);
    EXPECT_EQ(bike.brake(), c.expected.brake);
    EXPECT_EQ(bike.gravity(), c.expected.gravity);
    EXPECT_EQ(bike.sensibility(), c.expected.sensibility);
  }
}

TEST(BikeInfo, OutOfRangePowersSetNoFlag) {
  const BikeInfo bike = makeBike({9, 12, -1});
  // The loop runs past both ends of the powers 1 to 8, so hasPower() also has to answer false for
  // numbers that have no flag at all.
  for (int k = -2; k < 12; ++k) EXPECT_FALSE(bike.hasPower(k)) << k;
}

TEST(BikeInfo, AccessorsAnswerNeutralValuesForNoBike) {
  // These free functions accept a null bike and answer false or zero, so a caller needs no check
  // of its own.
  EXPECT_FALSE(bikeInfo_isHog(nullptr));
  EXPECT_FALSE(bikeInfo_isReverse(nullptr));
  EXPECT_EQ(bikeInfo_power(nullptr), 0.0);
  EXPECT_EQ(bikeInfo_gravity(nullptr), 0.0);
  EXPECT_EQ(bikeInfo_sensibility(nullptr), 0.0f);
  EXPECT_EQ(bikeInfo_type(nullptr), 0);

  const BikeInfo bike = makeBike({1, 2, 4, 5, 6, 7});
  EXPECT_TRUE(bikeInfo_isReverse(&bike));
  EXPECT_TRUE(bikeInfo_isUnbreakable(&bike));
  EXPECT_TRUE(bikeInfo_isHog(&bike));
  EXPECT_TRUE(bikeInfo_isAllWheel(&bike));
  EXPECT_TRUE(bikeInfo_isGhost(&bike));
  EXPECT_TRUE(bikeInfo_isExtraChance(&bike));
  EXPECT_EQ(bikeInfo_type(&bike), 40);
}

TEST(BikeInfo, KeepsItsOwnCopyOfTheCoordinates) {
  SpriteCoords coords = BikeInfoFactory::coordinatesIsHog(true);
  BikeInfo bike(66, &coords, "t.png", {}, 0.9f);
  // Changing the caller's struct after construction must not show in the bike. The hog value
  // 0.53515625 is held exactly by a float, so a plain comparison works.
  coords.pu = 0.0f;
  ASSERT_TRUE(bike.coordinates().has_value());
  EXPECT_EQ(bike.coordinates()->pu, 0.53515625f);
  // Null clears the coordinates, leaving an empty optional and not a struct of zeros.
  bike.setCoordinates(nullptr);
  EXPECT_FALSE(bike.coordinates().has_value());
}

TEST(BikeInfoFactory, MapsTypeStringsBothWays) {
  const BikeInfoFactory factory;
  EXPECT_EQ(factory.bikeTypeWithFestType("1_I"), 35);
  EXPECT_EQ(factory.bikeTypeWithFestType("5_H_T_E_S"), 71);
  EXPECT_EQ(factory.bikeTypeWithFestType("bowl"), 72);
  EXPECT_EQ(factory.festTypeWithBikeType(72), "bowl");
  EXPECT_EQ(factory.festTypeWithBikeType(54), "3_A_S");
  // An unknown string gives 0, which is also a real bike type, so the result alone does not tell
  // them apart. The reverse lookup uses an empty optional instead.
  EXPECT_EQ(factory.bikeTypeWithFestType("6_I"), 0);
  EXPECT_EQ(factory.bikeTypeWithFestType(""), 0);
  EXPECT_FALSE(factory.festTypeWithBikeType(22).has_value());
  EXPECT_FALSE(factory.festTypeWithBikeType(34).has_value());
  // Types 35 to 72 have to survive the trip to a string and back. value() throws if a type has no
  // string, which fails the test too.
  for (int type = 35; type <= 72; ++type) {
    EXPECT_EQ(factory.bikeTypeWithFestType(factory.festTypeWithBikeType(type).value()), type);
  }
  EXPECT_EQ(factory.powerWithPowerName("BikePowerTurbo"), 8);
  EXPECT_EQ(factory.powerWithPowerName("BikePowerReverse"), 1);
  // The full power name is needed; without its prefix the lookup gives 0.
  EXPECT_EQ(factory.powerWithPowerName("Turbo"), 0);
}

TEST(BikeInfoFactory, TexturesFallBackToTheCommonBike) {
  const BikeInfoFactory factory;
  EXPECT_EQ(factory.textureNameForFestType("4_C_A_H"), "texture_4_C_A_H.png");
  EXPECT_EQ(factory.textureNameForFestType("nope"), "texture_1_I.png");
  EXPECT_EQ(factory.textureNameForFestType(""), "texture_1_I.png");
  // Type 22 has no type string, so it gets the same common texture as an unknown string.
  EXPECT_EQ(factory.textureNameForBikeType(22), "texture_1_I.png");
  EXPECT_EQ(factory.textureNameForBikeType(72), "texture_bowl.png");
  EXPECT_EQ(BikeInfoFactory::alphaForGhostPower(), 0.6f);
}

TEST(BikeInfoFactory, HogLookComesFromTheCatalogue) {
  const FestBikePowers catalogue{
      {"1_H", {"BikePowerHog"}},
      {"3_A_H", {"BikePowerAcrobatic", "BikePowerHog"}},
      {"2_S", {"BikePowerTurbo"}},
      {"9_X", {"BikePowerHog"}},  // unknown to this build: skipped
  };
  const BikeInfoFactory factory(catalogue);
  // 39 and 58 belong to the two known catalogue entries that list the hog power. They get the
  // wider 0.9 size and the hog coordinates, while 52 keeps the ordinary ones.
  EXPECT_TRUE(factory.isHogBikeType(39));
  EXPECT_TRUE(factory.isHogBikeType(58));
  EXPECT_FALSE(factory.isHogBikeType(52));
  EXPECT_FALSE(factory.isHogBikeType(0));
  EXPECT_EQ(factory.xSizeForBikeType(39), 0.9f);
  EXPECT_EQ(factory.xSizeForBikeType(52), 0.684f);
  EXPECT_EQ(factory.coordinatesForBikeType(58).pv, 0.5546875f);
  EXPECT_EQ(factory.coordinatesForBikeType(52).pv, 0.4140625f);

  // With no catalogue, not even type 39 counts as a hog.
  const BikeInfoFactory empty;
  EXPECT_FALSE(empty.isHogBikeType(39));
}

TEST(BikeInfoFactory, BuildsBikeInfoFromItsOwnPowerList) {
  const BikeInfoFactory factory;  // the catalogue does not decide a BikeInfo's look
  const auto bike = bikeInfoFactory_bikeInfoWithFestType(
      &factory, "4_C_A_H", {"BikePowerUnbreakable", "BikePowerAcrobatic", "BikePowerHog"});
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(bike->type(), 66);
  EXPECT_TRUE(bike->hasPower(2));
  EXPECT_TRUE(bike->hasPower(3));
  EXPECT_TRUE(bike->hasPower(4));
  EXPECT_FALSE(bike->hasPower(8));
  // The acrobatic power gives the sensibility of 1.5. The size and coordinates below are the hog
  // ones although this factory has no catalogue, so they come from the list passed in.
  EXPECT_EQ(bike->sensibility(), 1.5f);
  EXPECT_EQ(bike->xSize(), 0.9f);
  ASSERT_TRUE(bike->coordinates().has_value());
  EXPECT_EQ(bike->coordinates()->pu, 0.53515625f);
  EXPECT_EQ(bike->textureName(), "texture_4_C_A_H.png");

  // An unknown power name does not stop the bike from being built; it just ends up with the
  // ordinary size and coordinates.
  const auto bowl = bikeInfoFactory_bikeInfoWithFestType(&factory, "bowl", {"NotAPower"});
  ASSERT_NE(bowl, nullptr);
  EXPECT_EQ(bowl->type(), 72);
  EXPECT_EQ(bowl->xSize(), 0.684f);
  EXPECT_EQ(bowl->coordinates()->pu, 0.5078125f);

  // bikeTypeWithFestType() answers 0 for an unknown string, but building a bike from one gives
  // null, as does a null factory.
  EXPECT_EQ(bikeInfoFactory_bikeInfoWithFestType(&factory, "7_Z", {}), nullptr);
  EXPECT_EQ(bikeInfoFactory_bikeInfoWithFestType(&factory, "", {}), nullptr);
  EXPECT_EQ(bikeInfoFactory_bikeInfoWithFestType(nullptr, "1_I", {}), nullptr);
}

}  // namespace
}  // namespace velkor
