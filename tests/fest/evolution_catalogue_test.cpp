// The evolution recipes and their index by base type, and the catalogue built over the item
// catalogue and the owned set: descriptors, the lists' order and titles, the counters, and the
// evolution tree's neighbours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fest/CatalogBikeCounter.hpp"
#include "fest/CatalogBikeGrouper.hpp"
#include "fest/EvolutionNode.hpp"
#include "fest/EvolutionRecipeFactory.hpp"
#include "fest/FestPlayer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

platform::Json json(const std::string& text) { return platform::Json::parse(text).value(); }

std::vector<std::string> ids(const EvolutionRecipeFactory::Recipes& recipes) {
  std::vector<std::string> out;
  for (const auto& r : recipes) out.push_back(r->uid());
  return out;
}

TEST(EvolutionRecipes, TheIndexListsEachRecipeUnderEveryBaseTypeInFileOrder) {
  // The recipes cover the loose cases: an unknown key, an id given as a number, one type named
  // twice, and a recipe with nothing but its id.
  EvolutionRecipeFactory factory(json(R"([
    {"id": "R1", "base_ingredients": [{"bike_id": "A"}, {"bike_id": "B"}],
     "additional_ingredients": [{"bike_id": "X"}], "outcome": {"bike_id": "O1"}, "other": 1},
    {"id": 2, "base_ingredients": [{"bike_id": "A"}, {"bike_id": "C"}], "outcome": {"bike_id": "O2"}},
    {"id": "R3", "base_ingredients": [{"bike_id": "D"}, {"bike_id": "D"}], "outcome": {"bike_id": "O3"}},
    {"id": "R4"}
  ])"));
  struct Case {
    const char* type;
    std::vector<std::string> recipes;
  };
  // A is in R1 and 2, in file order, and the numeric id reads as a text. D is named twice in R3,
  // so it lists R3 twice. X is only an additional ingredient and O1 only an outcome, so neither is
  // indexed.
  for (const auto& c : std::vector<Case>{{"A", {"R1", "2"}}, {"B", {"R1"}}, {"C", {"2"}}, {"D", {"R3", "R3"}},
                                          {"X", {}}, {"O1", {}}, {"Z", {}}}) {
    EXPECT_EQ(ids(factory.recipesForBikeType(c.type)), c.recipes) << c.type;
  }
  // R4 cannot be found through any type but is still kept among all the recipes.
  ASSERT_EQ(factory.allRecipes().size(), 4u);
  const auto& r1 = *factory.allRecipes()[0];
  EXPECT_EQ(r1.baseIngredients(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(r1.additionalIngredients(), std::vector<std::string>{"X"});
  EXPECT_EQ(r1.outcome(), "O1");
  const auto& r4 = *factory.allRecipes()[3];
  EXPECT_TRUE(r4.baseIngredients().empty()) << "no base ingredients: listed under no type";
  EXPECT_EQ(r4.outcome(), "");
  // An object where the list of recipes is expected gives no recipes.
  EXPECT_TRUE(EvolutionRecipeFactory(json(R"({"recipes": 3})")).allRecipes().empty());
}

// Forty types: twelve one-star ones (1_00 … 1_11) and the rest of two to five stars; a few named
// to test the order, one Legendary two-star, and evolutions among them.
std::string bigCatalogue() {
  nlohmann::json items = nlohmann::json::array();
  auto add = [&](const std::string& id, int category, int rarity, const std::string& name,
                 nlohmann::json powers = nlohmann::json::array()) {
    items.push_back({{"descriptor", {{"type", "bike"}, {"bike_id", id}}},
                     {"metadata", {{"bike_name", name}, {"category", category}, {"rarity", rarity}, {"powers", powers}}}});
  };
  // The number is padded to two digits in the id but not in the name: 1_03 is called One 3.
  for (int i = 0; i < 12; ++i) add("1_" + std::string(i < 10 ? "0" : "") + std::to_string(i), 1, 0, "One " + std::to_string(i));
  add("2_b", 2, 1, "b");
  add("2_B", 2, 1, "B");
  add("2_a", 2, 1, "a");
  // Rarity 4 puts this one after the other two-star bikes, and it is the one entry here with
  // powers.
  add("2_L", 2, 4, "Legend", {"BikePowerTurbo", "BikePowerHog"});
  add("2_C", 2, 0, "Common");
  // 12 one-star and 5 two-star types make 17, so 18 are added here to reach 35; the 3 and 2 below
  // complete the forty. The remainder by 5 runs through the rarities 0 to 4.
  for (int i = 0; i < 35 - 17; ++i) add("3_" + std::to_string(i), 3, i % 5, "Three " + std::to_string(i));
  for (int i = 0; i < 3; ++i) add("4_" + std::to_string(i), 4, 2, "Four " + std::to_string(i));
  for (int i = 0; i < 2; ++i) add("5_" + std::to_string(i), 5, 4, "Five " + std::to_string(i));
  return nlohmann::json{{"items", items}}.dump();
}

struct Catalogue : ::testing::Test {
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  // Initialised by a call to a member function before the fixture is complete. That works because
  // the function needs only `defaults`, which is declared, and so built, earlier.
  FestResourcesFactory factory{json(bigCatalogue()), nullptr, nullptr, collaborators()};

  FestResourcesFactory::Collaborators collaborators() {
    FestResourcesFactory::Collaborators c;
    c.defaults = &defaults;
    return c;
  }
  /// The player holds `types` (one bike each); `before` were owned earlier.
  void own(const std::vector<std::string>& types, const std::vector<std::string>& before = {}) {
    // An empty `before` leaves the stored list as it is and does not clear it, so a second call in
    // one test builds on the first.
    if (!before.empty()) {
      platform::PlistValue::Array stored;
      for (const auto& t : before) stored.emplace_back(t);
      defaults.set(FestResourcesFactory::kOwnedBikesKey, stored);
    }
    nlohmann::json slots = nlohmann::json::array();
    int n = 0;
    // Each slot gets an item id of its own (i0, i1, ...), so a type named twice makes two separate
    // bikes.
    for (const auto& t : types) slots.push_back({{"type", "bike"}, {"item_id", "i" + std::to_string(n++)}, {"bike_id", t}});
    factory.setPlayer(FestPlayer::festPlayerFromDictionary(platform::Json(nlohmann::json{{"slots", slots}})));
  }
};

TEST_F(Catalogue, CountersCountTypesOnceAndLeaveOutWhatTheCatalogueLacks) {
  own({"1_00", "1_01", "1_01", "gone_type"}, {"1_05"});
  CatalogBikeCounter counter(&factory);
  // 12 + 5 + 18 + 3 + 2 types.
  EXPECT_EQ(counter.countAllBikes(), 40);
  EXPECT_EQ(counter.countBikesCategory(1), 12);
  EXPECT_EQ(counter.countBikesCategory(5), 2);
  // 1_00 and 1_01 are held now and 1_05 was owned earlier; the second 1_01 adds nothing.
  EXPECT_EQ(counter.countOwnedBikesCategory(1), 3) << "two of one type count once; a consumed type still counts";
  EXPECT_EQ(counter.countOwnedBikes(), 3) << "a type the catalogue lacks is left out";
  EXPECT_EQ(counter.countOwnedBikesCategory(2), 0);

  // The player now holds no bikes at all, so the count below rests on the stored types alone.
  own({});
  EXPECT_EQ(CatalogBikeCounter(&factory).countOwnedBikes(), 3) << "owned before stays owned";
}

TEST_F(Catalogue, ListsAreSortedByStarsRarityThenNameByItsBytes) {
  own({"2_B", "2_B", "gone_type"});
  CatalogBikeGrouper two(&factory, 2);
  EXPECT_EQ(two.name(), "2 STAR BIKES");
  std::vector<std::string> names;
  for (const auto& d : two.descriptors()) names.push_back(d->name());
  // Rarity decides first: Common has 0, the three single letters have 1 and Legend has 4. Among
  // the letters the bytes decide, and a capital B comes before a small a.
  EXPECT_EQ(names, (std::vector<std::string>{"Common", "B", "a", "b", "Legend"}));
  ASSERT_EQ(two.playerBikesByType().size(), 1u);
  EXPECT_EQ(two.playerBikesByType().at("2_B").size(), 1u) << "two owned bikes of a type: one entry";

  CatalogBikeGrouper all(&factory);
  EXPECT_EQ(all.name(), "ALL BIKES");
  ASSERT_EQ(all.descriptors().size(), 40u);
  // The twelve one-star bikes fill places 0 to 11 and the five two-star ones places 12 to 16, with
  // the rarest of them last.
  EXPECT_EQ(all.descriptors()[11]->stars(), 1);
  EXPECT_EQ(all.descriptors()[16]->name(), "Legend") << "after every 1-star and every lower-rarity 2-star";
  EXPECT_EQ(all.playerBikesByType().count("gone_type"), 0u) << "an owned type the catalogue lacks has no card";

  CatalogBikeGrouper five(&factory, 5);
  EXPECT_EQ(five.name(), "5 STAR BIKES");
  ASSERT_EQ(five.descriptors().size(), 2u);
  for (const auto& d : five.descriptors()) EXPECT_EQ(d->stars(), 5);

  const auto& legend = *all.descriptors()[16];
  EXPECT_EQ(legend.rarityName(), "Legendary");
  EXPECT_EQ(legend.starImageName(), "star_ruby_big2");
  EXPECT_EQ(legend.powerImageNames(), (std::vector<std::string>{"ability_turbo", "ability_hog"}));
}

TEST_F(Catalogue, TheTreeShowsTheFirstMakerAndEveryRecipeUsingTheType) {
  // 2_B is made by a and b, and used by c, d and e, with d naming it twice.
  EvolutionRecipeFactory recipes(json(R"([
    {"id": "a", "base_ingredients": [{"bike_id": "1_00"}, {"bike_id": "1_01"}], "outcome": {"bike_id": "2_B"}},
    {"id": "b", "base_ingredients": [{"bike_id": "1_02"}], "outcome": {"bike_id": "2_B"}},
    {"id": "c", "base_ingredients": [{"bike_id": "2_B"}], "outcome": {"bike_id": "3_0"}},
    {"id": "d", "base_ingredients": [{"bike_id": "2_B"}, {"bike_id": "2_B"}], "outcome": {"bike_id": "3_1"}},
    {"id": "e", "base_ingredients": [{"bike_id": "2_B"}], "outcome": {"bike_id": "3_2"}}
  ])"));
  EvolutionNode node("2_B", &factory, &recipes);
  EXPECT_EQ(node.descriptor()->name(), "B");
  std::vector<std::string> from, to;
  for (const auto& d : node.devolutions()) from.push_back(d->bike()->type());
  for (const auto& d : node.evolutions()) to.push_back(d->bike()->type());
  // Recipe b makes 2_B too, but its ingredient 1_02 is not shown: the tree goes back through
  // recipe a alone.
  EXPECT_EQ(from, (std::vector<std::string>{"1_00", "1_01"})) << "the first recipe that makes it";
  EXPECT_EQ(to, (std::vector<std::string>{"3_0", "3_1", "3_1", "3_2"})) << "a type named twice lists its recipe twice";

  // 5_0 is in the catalogue but in none of the recipes, so it has no neighbours on either side.
  EvolutionNode alone("5_0", &factory, &recipes);
  EXPECT_TRUE(alone.devolutions().empty());
  EXPECT_TRUE(alone.evolutions().empty());
}

}  // namespace
}  // namespace velkor
