// The item catalogue over a small catalogue of our own: levels and fusion energy, names, rarities
// and their colours and stars, orders of the garage, the player's observers and the owned set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestUtils.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Takes the parsed value straight away, so each literal passed in has to be well-formed JSON.
platform::Json json(const std::string& text) { return platform::Json::parse(text).value(); }

// Each entry serves a case. 3_A_S has three thresholds and a three-step energy scale, 3_B_S has
// neither, and 4_R_G_S is the only bike of category 4. The suit belongs to 9_X, which has no bike
// entry here, and the sticker is neither a bike nor a part.
const char* kCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S", "bike_name": "Old"},
   "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3, "powers": ["BikePowerTurbo", "Hog"],
                "xp_level_threshold": [100, 300, 700], "xp_fusion_energy_scale": [10, 20, 40]}},
  {"descriptor": {"type": "bike", "bike_id": "3_B_S"}, "metadata": {"bike_name": "Arrow", "rarity": 1, "category": 3}},
  {"descriptor": {"type": "bike", "bike_id": "4_R_G_S"}, "metadata": {"bike_name": "Gale", "rarity": 3, "category": 4}},
  {"descriptor": {"type": "part", "bike_id": "3_A_S", "part_id": "rear wheel"}, "metadata": {"xp_fusion_energy": 5}},
  {"descriptor": {"type": "part", "bike_id": "3_A_S", "part_id": "helmet"}, "metadata": {"xp_fusion_energy": 7}},
  {"descriptor": {"type": "part", "bike_id": "9_X", "part_id": "suit"}, "metadata": {}},
  {"descriptor": {"type": "sticker", "bike_id": "3_A_S"}}
]})";

// The members are built in the order they are declared, and that order matters: defaults needs
// dir, the analytics objects need defaults, and factory comes last because its initializer calls
// collaborators().
class FestResourcesTest : public ::testing::Test {
 protected:
  // The callbacks capture the fixture, not copies of its members, so a test can fill active after
  // the factory is built and the factory sees it at its next call. What the factory saves lands in
  // saved.
  FestResourcesFactory::Collaborators collaborators() {
    FestResourcesFactory::Collaborators c;
    c.defaults = &defaults;
    c.activeTournaments = [this] { return active; };
    c.saveBikeTypes = [this](const std::vector<int>& types, const FestResourcesFactory&) { saved = types; };
    return c;
  }
  // The type comes first and the id last, the reverse of initWithId, because most tests care only
  // about type and XP and can leave the id at "b".
  std::shared_ptr<FestBike> bike(const std::string& type, std::uint64_t xp, const char* id = "b") {
    return FestBike::initWithId(std::string(id), type, xp);
  }

  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  GameAnalytics analytics{&defaults};
  VelkorAnalytics velkorAnalytics{analytics, defaults};
  std::vector<FestResourcesFactory::ActiveTournament> active;
  std::vector<int> saved;
  FestResourcesFactory factory{json(kCatalogue), nullptr, &velkorAnalytics, collaborators()};
};

// Walks one bike through its thresholds of 100, 300 and 700 XP, then checks a bike without
// thresholds and the fusion energy that follows from the level.
TEST_F(FestResourcesTest, LevelsAndFusionEnergy) {
  struct Case {
    std::uint64_t xp;
    int level;
    long long toNext, atLevel;
    float progress;
    bool max;
  };
  // At 150 XP one threshold is passed, so the level is 2. The next one is 300 - 150 = 150 away,
  // 150 - 100 = 50 is already earned in this level, and the progress is 50 / (300 - 100) = 0.25.
  // An XP equal to a threshold counts as past it: 300 gives level 3 with nothing earned in it yet.
  for (const auto& c : std::vector<Case>{{0, 1, 100, 0, 0, false},
                                         {150, 2, 150, 50, 0.25f, false},
                                         {300, 3, 400, 0, 0, false},
                                         {700, 4, 0, 0, 0, true},
                                         {900, 4, 0, 0, 0, true}}) {
    const auto b = bike("3_A_S", c.xp);
    EXPECT_EQ(factory.levelForBike(*b), c.level) << c.xp;
    EXPECT_EQ(factory.xpToNextLevelForBike(*b), c.toNext) << c.xp;
    EXPECT_EQ(factory.xpAtCurrentLevel(*b), c.atLevel) << c.xp;
    EXPECT_FLOAT_EQ(factory.xpProgressToNextLevel(*b), c.progress) << c.xp;
    EXPECT_EQ(factory.isMaxLevelBike(*b), c.max) << c.xp;
  }
  // Three thresholds divide the XP into four levels, as level 1 lies below the first of them.
  EXPECT_EQ(factory.maxLevelForBike(*bike("3_A_S", 0)), 4);
  // Without thresholds: level 0, one level in all, and at it already.
  const auto plain = bike("3_B_S", 50);
  EXPECT_EQ(factory.levelForBike(*plain), 0);
  EXPECT_EQ(factory.maxLevelForBike(*plain), 1);
  EXPECT_TRUE(factory.isMaxLevelBike(*plain));
  EXPECT_EQ(factory.fusionEnergyForBike(*plain), 0);

  // The scale is read by level, starting from level 1: level 2 takes its second entry, 20. The
  // scale has no fourth entry, so level 4 keeps the last one, 40.
  EXPECT_EQ(factory.fusionEnergyForBike(*bike("3_A_S", 150)), 20);  // level 2
  EXPECT_EQ(factory.fusionEnergyForBike(*bike("3_A_S", 5000)), 40);  // level 4, past the scale
  const std::vector<std::shared_ptr<ItemProtocol>> items = {bike("3_A_S", 0), FestPart::initWithPartId("p", "helmet", "3_A_S"),
                                                            FestPart::initWithPartId("q", "rear wheel", "3_A_S")};
  // The bike is at level 1 and gives the first step of its scale, 10. The parts give the fixed
  // amounts in their own metadata, 7 for the helmet and 5 for the rear wheel.
  EXPECT_EQ(factory.xpGainedWithItems(items), 10 + 7 + 5);
}

// A catalogue's numbers out of every integer's range, and an XP past them, give the top level
// rather than wrapping (the sanitizer build fails on the overflow itself).
TEST_F(FestResourcesTest, AmountsOutOfRangeAreHeldToTheirBounds) {
  // The first and last thresholds and the first energy value fit no 64-bit integer, while 100
  // stays ordinary so that the levels in between can still be told apart.
  const FestResourcesFactory wild{json(R"({"items": [{"descriptor": {"type": "bike", "bike_id": "3_W_S"},
      "metadata": {"xp_level_threshold": [-7e36, 100, 7.1e36], "xp_fusion_energy_scale": [1e300, -5]}}]})"),
                                  nullptr, &velkorAnalytics, collaborators()};
  // The last value is the largest 64-bit XP, 2^64 - 1, or about 1.8e19.
  for (const std::uint64_t xp : {std::uint64_t{0}, std::uint64_t{150}, ~std::uint64_t{0}}) {
    const auto b = bike("3_W_S", xp);
    const int level = wild.levelForBike(*b);
    // Zero XP is already past the hugely negative first threshold, hence level 2, and 150 is past
    // 100 too, hence 3. The largest XP is far below 7.1e36 but still reaches level 4, because that
    // threshold is held to a bound the XP attains.
    EXPECT_EQ(level, xp == 0 ? 2 : xp == 150 ? 3 : 4) << xp;
    EXPECT_EQ(wild.isMaxLevelBike(*b), level == 4) << xp;
    // Only the sign is checked here and below: a wrapped subtraction or conversion would show up
    // as a negative amount.
    EXPECT_GE(wild.xpToNextLevelForBike(*b), 0) << xp;
    EXPECT_GE(wild.xpProgressToNextLevel(*b), 0.f) << xp;
    EXPECT_GE(wild.fusionEnergyForBike(*b), 0) << xp;
  }
}

TEST_F(FestResourcesTest, NamesRaritiesAndImages) {
  EXPECT_EQ(factory.nameForBikeType("3_A_S"), "Comet");  // the metadata's name beats the descriptor's
  EXPECT_EQ(factory.nameForBikeType("nope"), std::nullopt);
  // Rarity 7 is named "Rare", while a rarity of -1, below, still gets a name instead of an empty
  // text.
  EXPECT_EQ(factory.rarityNameForBikeType("3_A_S"), "Rare");
  EXPECT_EQ(factory.rarityColorForBikeType("3_A_S"), (FestResourcesFactory::Rgb{206, 94, 214}));
  EXPECT_EQ(factory.starImageNameForBike("3_A_S"), "star_preto_big2");
  EXPECT_EQ(factory.starImageNameForBike("4_R_G_S"), "star_ouro_big2");
  EXPECT_EQ(FestResourcesFactory::rarityNameForRarity(-1), "Legendary");
  // The BikePower prefix is cut where it is present, and "Hog", which has none, passes through
  // unchanged.
  EXPECT_EQ(factory.powerNamesForBikeType("3_A_S"), (std::vector<std::string>{"Turbo", "Hog"}));
  EXPECT_EQ(FestResourcesFactory::imageNameForPowerType("BikePowerAllWheel"), "ability_allwheel");
  // A name containing a slash gives an empty image name, so catalogue text can't lead to another
  // folder.
  EXPECT_EQ(FestResourcesFactory::imageNameForPowerName("../x"), "");
  EXPECT_EQ(FestResourcesFactory::imageNameForPowerName("a/b"), "");
  EXPECT_EQ(factory.nameForPart(*FestPart::initWithPartId("p", "rear wheel", "3_A_S")), "Rear Wheel Comet");
  // No player has been set yet, so every part the catalogue lists for the bike appears with a
  // count of 0.
  EXPECT_EQ(factory.partQuantitiesForBikeType("3_A_S"), (std::map<std::string, int>{{"helmet", 0}, {"rear wheel", 0}}));
  EXPECT_EQ(factory.categoryForBikeType("9_X"), 0);  // its part was dropped with it

  // The same bike type gives SILVER for a bike and PRETO for a part of it, so the prefix depends
  // on the kind of item as well as on its type.
  EXPECT_EQ(FestUtils::getPrefixForChestsWithBike(*bike("3_B_S", 0), factory), "SILVER");
  EXPECT_EQ(FestUtils::getPrefixForChestsWithBike(*FestPart::initWithPartId("p", "x", "3_B_S"), factory), "PRETO");
  EXPECT_EQ(FestUtils::getPrefixForChestsWithBike(*FestPart::initWithPartId("p", "x", "4_R_G_S"), factory), "OURO");

  EXPECT_FALSE(FestResourcesFactory::itemWithDictionary(json("[1]")));
  EXPECT_FALSE(FestResourcesFactory::itemWithDictionary(json(R"({"type": "sticker"})")));
  // The bare number is skipped without failing the whole list, and a type alone is enough to make
  // an item.
  EXPECT_EQ(FestResourcesFactory::itemsWithDictionaries(json(R"([{"type": "bike"}, 3, {"type": "part"}])")).size(), 2u);
}

// Follows one player through the factory: the observers, the orders of bikes and parts, bikes busy
// in a tournament, the stored owned set and a purchase. The steps build on each other, so their
// order matters.
TEST_F(FestResourcesTest, ThePlayersGarageInOrderAndItsObservers) {
  struct Watch : GemObserverProtocol {
    std::vector<std::uint64_t> seen;
    void gemCountChanged(std::uint64_t gems) override { seen.push_back(gems); }
  } watch;
  factory.addGemsObserver(&watch);
  // Stores a type that the player below doesn't hold, to show later that setting a player adds to
  // the stored set and doesn't replace it.
  defaults.set(FestResourcesFactory::kOwnedBikesKey, platform::PlistValue::Array{"1_I"});
  factory.setPlayer(FestPlayer::festPlayerFromDictionary(json(R"({"gems_count": 40, "slots": [
    {"type": "bike", "item_id": "a", "bike_id": "3_A_S", "xp": 0},
    {"type": "bike", "item_id": "b", "bike_id": "3_A_S", "xp": 300},
    {"type": "bike", "item_id": "c", "bike_id": "4_R_G_S", "xp": 0},
    {"type": "bike", "item_id": "d", "bike_id": "3_B_S", "xp": 0},
    {"type": "part", "item_id": "p", "bike_id": "3_A_S", "part_id": "rear wheel"},
    {"type": "part", "item_id": "q", "bike_id": "3_A_S", "part_id": "helmet"}]})")));
  EXPECT_EQ(watch.seen, std::vector<std::uint64_t>{40});  // at once
  std::vector<std::string> order;
  for (const auto& b : factory.orderedBikes()) order.push_back(*b->uid());
  // c leads with category 4 although its rarity, 3, is below the 7 of a and b. Those two share a
  // type, and b with 300 XP goes before a with none. d, of category 3 and rarity 1, is last.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a", "d"}));
  std::vector<std::string> parts;
  for (const auto& p : factory.orderedParts()) parts.push_back(*p->uid());
  EXPECT_EQ(parts, (std::vector<std::string>{"q", "p"}));
  // a and b tie at rarity 7, and a is the one returned.
  EXPECT_EQ(*factory.maxRarityBike()->uid(), "a");
  EXPECT_EQ(*factory.minRarityBike()->uid(), "d");
  EXPECT_EQ(*factory.maxCategoryForBike()->uid(), "c");
  EXPECT_EQ(factory.partQuantitiesForBikeType("3_A_S"), (std::map<std::string, int>{{"helmet", 1}, {"rear wheel", 1}}));

  active = {{"t1", "c", 900.0, "Spring Cup"}};
  EXPECT_EQ(factory.bikesInUse(), (std::map<std::string, double>{{"c", 900.0}}));
  // Four bikes are held and c is riding in t1, which leaves three.
  EXPECT_EQ(factory.availableBikes().size(), 3u);
  EXPECT_EQ(factory.tourneyOfBike(*factory.player()->bikes.at("c"))->tournamentId, "t1");

  // The owned set only grows.
  EXPECT_EQ(factory.ownedBikes(), (std::vector<std::string>{"1_I", "3_A_S", "3_B_S", "4_R_G_S"}));
  EXPECT_EQ(saved.size(), 4u);
  // This player has no bikes at all, yet the four stored types remain.
  factory.setPlayer(FestPlayer::festPlayerFromDictionary(json(R"({"gems_count": 5})")));
  EXPECT_EQ(defaults.array(FestResourcesFactory::kOwnedBikesKey).size(), 4u);

  factory.player()->setGemsCount(9);
  EXPECT_TRUE(factory.purchaseFinishedSucessfullyWithPlayer(json(R"({"gems_count": 120})"), "rubies.small"));
  // One notice per change, whichever way it came: two players set, a direct change of the count,
  // and a purchase reply.
  EXPECT_EQ(watch.seen, (std::vector<std::uint64_t>{40, 5, 9, 120}));
  // The factory belongs to the fixture and outlives watch, a local of this test, so the observer
  // has to be taken off before the test returns.
  factory.removeGemsObserver(&watch);
  factory.player()->setGemsCount(1);
  EXPECT_EQ(watch.seen.size(), 4u);
}

}  // namespace
}  // namespace velkor
