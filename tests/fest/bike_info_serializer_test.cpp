// The tournament bikes of regular play in the encrypted store of a temporary folder: the owned
// types, the chosen bike and its race record, the catalogue kept for the run, and the shipped
// catalogue with its digest.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/OrbSecureUDID.hpp"
#include "fest/BikeInfoSerializer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

platform::Json json(const std::string& text) { return platform::Json::parse(text).value(); }

// The serializer keeps the catalogue it has read for the whole process, beyond the life of a
// test's store. It is forgotten before and after each test so that no test sees the catalogue of
// another.
class BikeInfoSerializerTest : public ::testing::Test {
 protected:
  BikeInfoSerializerTest() { BikeInfoSerializer::forgetCatalogForTesting(); }
  ~BikeInfoSerializerTest() override { BikeInfoSerializer::forgetCatalogForTesting(); }
  // A catalogue with the single bike 1_T under the given name; the name is what tells two saved
  // catalogues apart.
  static FestResourcesFactory catalogue(const std::string& name) {
    return FestResourcesFactory(json(R"({"items": [{"descriptor": {"type": "bike", "bike_id": "1_T"},
      "metadata": {"bike_name": ")" + name + R"(", "powers": ["BikePowerTurbo", "BikePowerHog"]}}]})"),
                                nullptr, nullptr);
  }

  test::TempDir dir;
  // The order of these members matters: the identifier is built on the defaults, and the store on
  // both.
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  BikeInfoSerializer::Backing store{defaults, udid};
};

// Any number can be saved as the chosen bike; ownership is checked when it is read back.
TEST_F(BikeInfoSerializerTest, TheChosenBikeCountsOnlyWhileOwnedExceptTheTouchdownBike) {
  EXPECT_TRUE(BikeInfoSerializer::restoreBikes(store).empty());
  EXPECT_EQ(BikeInfoSerializer::restorePlayerSelectedBike(store), 0);
  BikeInfoSerializer::saveBikeTypes({40, 36, 40}, catalogue("Jet"), store);
  // The repeated 40 is kept once, and the types come back in ascending order.
  EXPECT_EQ(BikeInfoSerializer::restoreBikes(store), (std::vector<int>{36, 40}));
  struct Case {
    int chosen;
    int restored;
  };
  // 40 is owned. 72 is the touchdown bike and counts without being owned. 41 and 3 are not owned,
  // so they read as 0, which means no bike, and give no bike info either.
  for (const Case c : {Case{40, 40}, Case{72, 72}, Case{41, 0}, Case{3, 0}}) {
    BikeInfoSerializer::savePlayerSelectedBikeType(c.chosen, store);
    EXPECT_EQ(BikeInfoSerializer::restorePlayerSelectedBike(store), c.restored) << c.chosen;
    EXPECT_EQ(BikeInfoSerializer::bikeInfoFromStore(store) != nullptr, c.restored != 0) << c.chosen;
  }
  BikeInfoSerializer::savePlayerSelectedBikeType(40, store);
  const auto info = BikeInfoSerializer::bikeInfoFromStore(store);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->type(), 40);
  EXPECT_EQ(info->powersSet(), (std::set<int>{kBikePowerTurbo, kBikePowerHog})) << "the catalogue's powers";
  // Saving replaces the owned types instead of adding to them, so the chosen 40 stops counting.
  BikeInfoSerializer::saveBikeTypes({36}, catalogue("Jet"), store);
  EXPECT_EQ(BikeInfoSerializer::restorePlayerSelectedBike(store), 0) << "no longer owned";
  EXPECT_FALSE(BikeInfoSerializer::bikeInfoFromStore(store));
  // 40 is owned again, so the 0 below can only come from clearing the choice.
  BikeInfoSerializer::saveBikeTypes({40}, catalogue("Jet"), store);
  BikeInfoSerializer::clearPlayerSelectedBike(store);
  EXPECT_EQ(BikeInfoSerializer::restorePlayerSelectedBike(store), 0);
}

TEST_F(BikeInfoSerializerTest, TheCatalogueReadFirstServesTheWholeRun) {
  BikeInfoSerializer::saveBikeTypes({40}, catalogue("Jet"), store);
  EXPECT_EQ(BikeInfoSerializer::restoreCatalog(nullptr, store)->nameForBikeType("1_T"), "Jet");
  BikeInfoSerializer::saveBikeTypes({40}, catalogue("Rocket"), store);
  // Rocket is in the store by now, but the catalogue already read is still the one handed out.
  EXPECT_EQ(BikeInfoSerializer::restoreCatalog(nullptr, store)->nameForBikeType("1_T"), "Jet");
  BikeInfoSerializer::forgetCatalogForTesting();
  EXPECT_EQ(BikeInfoSerializer::restoreCatalog(nullptr, store)->nameForBikeType("1_T"), "Rocket");
}

TEST_F(BikeInfoSerializerTest, WithNothingStoredTheShippedCatalogueHasEveryTournamentBike) {
  const auto shipped = BikeInfoSerializer::restoreCatalog(nullptr, store);
  const BikeInfoFactory types;
  std::vector<int> expected;
  // The 37 tournament types are numbered 35 to 71; the touchdown bike, 72, is not among them.
  for (int t = 35; t <= 71; ++t) expected.push_back(t);
  auto numbers = shipped->bikeTypes();
  // The catalogue's own order is not under test, so the numbers are sorted before they are
  // compared.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, expected);
  for (const int t : expected) {
    const std::string type = *types.festTypeWithBikeType(t);
    const auto entry = shipped->entryForBikeType(type);
    EXPECT_TRUE(shipped->nameForBikeType(type)) << type;
    // The category is the digit the type starts with: 1_T belongs to category 1.
    EXPECT_EQ(shipped->categoryForBikeType(type), type[0] - '0') << type;
    EXPECT_EQ(entry["xp_level_threshold"].size(), 3u) << type;
    EXPECT_EQ(entry["xp_fusion_energy_scale"].size(), 4u) << type;
    EXPECT_EQ(shipped->partQuantitiesForBikeType(type).size(), 4u) << type;
    // 0 is the answer for an unknown power name, so a misspelt power in the catalogue fails here.
    for (const auto& power : shipped->powersForBikeType(type)) EXPECT_NE(types.powerWithPowerName(power), 0) << power;
    // The types ending in _I are the ones without powers, and every other type must have some.
    EXPECT_EQ(shipped->powersForBikeType(type).empty(), type.ends_with("_I")) << type;
  }
}

TEST_F(BikeInfoSerializerTest, AShippedCatalogueChangedByOneByteOrMissingIsRefused) {
  const auto file = test::sourceDir() / "assets" / BikeInfoSerializer::kCatalogResource;
  // The untouched file has to load first, or the refusals below would prove nothing.
  ASSERT_TRUE(BikeInfoSerializer::loadDefaultCatalogFromFile(file)) << "the digest constant matches the file";
  std::ostringstream text;
  // Read and written as binary, because a translated line ending would change the bytes and with
  // them the digest.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::string changed = text.str();
  const auto at = changed.find("1_I");
  ASSERT_NE(at, std::string::npos);
  for (const char c : {'i', 'J'}) {
    // Turns 1_I into 1_i and then into 1_J. Both passes overwrite the same byte, so each file
    // differs from the shipped one in one place, keeps its length and is still valid JSON: only
    // the digest can tell.
    changed[at + 2] = c;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "changed.json", std::ios::binary) << changed;
    EXPECT_FALSE(BikeInfoSerializer::loadDefaultCatalogFromFile(dir / "changed.json")) << c;
  }
  EXPECT_FALSE(BikeInfoSerializer::loadDefaultCatalogFromFile(dir / "missing.json"));
}

}  // namespace
}  // namespace velkor
