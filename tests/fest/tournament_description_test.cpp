// Tournament list entries and their entry rules over a small catalogue of our own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentsManager.hpp"

namespace velkor {
namespace {

platform::Json json(const std::string& text) { return platform::Json::parse(text).value(); }

// Two bikes, chosen so that each rule can tell them apart: Sprout has rarity and category 2 and
// one power, Ridge has 3 and 3 and two other powers.
const char* kCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "2_A_S"}, "metadata": {"bike_name": "Sprout", "rarity": 2, "category": 2,
   "powers": ["BikePowerReverse"]}},
  {"descriptor": {"type": "bike", "bike_id": "3_R_A_S"}, "metadata": {"bike_name": "Ridge", "rarity": 3, "category": 3,
   "powers": ["BikePowerTurbo", "BikePowerAllWheel"]}}
]})";

TEST(TournamentDescription, ListsSortSpecialPrizesFirstThenCategoryThenId) {
  // The entries are deliberately out of order, and both the prize and the plain group contain ties
  // in category, so that the id has to decide. The second argument marks the whole list as joined.
  const auto list = TournamentsManager::sortedDescriptions(json(R"([
    {"id": "b", "category_id": 1}, {"id": "a", "category_id": 1}, {"id": "p5", "category_id": 5,
     "category_reward_descriptor": {"bike_id": "3_R_A_S"}}, {"id": "c", "category_id": 0},
    {"id": "p2", "category_id": 2, "category_reward_descriptor": {"bike_id": "2_A_S"}},
    {"id": "p2a", "category_id": 2, "category_reward_descriptor": {"bike_id": "2_A_S"}},
    {"id": "x", "category_id": 0, "category_reward_descriptor": "not an object"}])"), true);
  std::vector<std::string> ids;
  for (const auto& d : list) {
    ids.push_back(d->uid);
    EXPECT_TRUE(d->userJoined);
  }
  // Prize entries come first by category: 2, 2, 5, with "p2" before "p2a" by id. The rest follow
  // as 0, 0, 1, 1. "x" sorts among the plain ones because its reward is a text and not an object,
  // which counts as no prize.
  EXPECT_EQ(ids, (std::vector<std::string>{"p2", "p2a", "p5", "c", "x", "a", "b"}));
}

TEST(TournamentDescription, FieldsPrizeCategoryAndSuitableBikes) {
  const FestResourcesFactory catalogue(json(kCatalogue), nullptr, nullptr);
  // Carries one value for each field read below. The two tracks lie in different worlds, so the
  // name check shows which of them the tournament is named after.
  const auto d = TournamentDescription::tournamentDescriptionWithDictionary(json(R"({
    "id": "t1", "category_id": 0, "stamina_fee": 3, "bike_item_id": "i-9",
    "expires_at": "2015-03-01T10:20:30.250+0000", "category_expires_at": null,
    "member_standing": {"position": 4, "reward_eligible": true},
    "course_info": {"tracks": [{"id": "k1", "world": 2, "level": 5}, {"id": "k2", "world": 1, "level": 3}]},
    "requirements": ["min_rarity", 2], "category_reward_descriptor": {"bike_id": "3_R_A_S"}})"));
  EXPECT_EQ(d->uid, "t1");
  EXPECT_EQ(d->staminaFee, 3u);
  EXPECT_EQ(d->bikeInUseId, "i-9");
  EXPECT_EQ(d->playerPosition, 4u);
  EXPECT_TRUE(d->playerEligible);
  EXPECT_FALSE(d->userJoined);
  ASSERT_EQ(d->trackNames.size(), 2u);
  // The name is the first track's name without its level: that track is level 5, so appending " 5"
  // must give the track name back.
  EXPECT_EQ(d->name, d->trackNames[0].substr(0, d->name.size()));
  EXPECT_EQ(d->trackNames[0], d->name + " 5");
  EXPECT_TRUE(d->expiresAt);
  // A null date leaves the field unset.
  EXPECT_FALSE(d->specialEventEndDate);
  EXPECT_EQ(d->prizeCategoryWithCatalog(catalogue), 3) << "category 0 takes the prize bike's stars";
  // Category 7 without a prize falls back to 1, while 4 further down is returned as it stands,
  // also without a prize.
  d->category = 7;
  d->reward.reset();
  EXPECT_EQ(d->prizeCategoryWithCatalog(catalogue), 1);
  d->category = 4;
  EXPECT_EQ(d->prizeCategoryWithCatalog(catalogue), 4);

  const std::vector<std::shared_ptr<FestBike>> bikes{FestBike::initWithId("a", "2_A_S", 0),
                                                     FestBike::initWithId("b", "3_R_A_S", 0)};
  // The limit is exclusive: of rarities 2 and 3 with "min_rarity" 2, only the 3 passes.
  const auto suitable = d->selectSuitableBikes(bikes, catalogue);
  ASSERT_EQ(suitable.size(), 1u) << "rarity 2 is not above 2";
  EXPECT_EQ(*suitable[0]->uid(), "b");
  // Having no requirement object at all shuts every bike out. This differs from an empty
  // requirement list, which parses to a requirement that admits both bikes in the next test.
  d->requirement.reset();
  EXPECT_TRUE(d->selectSuitableBikes(bikes, catalogue).empty()) << "no requirement: no bike may enter";
}

// Each row is parsed once and then asked for all it can answer: which of the two bikes may enter,
// the text and the picture.
TEST(TournamentRequirement, EachKindItsBikesTextAndPicture) {
  const FestResourcesFactory catalogue(json(kCatalogue), nullptr, nullptr);
  const auto sprout = FestBike::initWithId("a", "2_A_S", 0);
  const auto ridge = FestBike::initWithId("b", "3_R_A_S", 0);
  struct Case {
    const char* requirements;
    bool sprout, ridge;
    std::string text, image;
    int stars;
  };
  // A rule arrives either as an object, {kind: value}, or as a list, [kind, value]. "min_category"
  // includes its limit, so 2 admits Sprout, while "min_rarity" 2 refuses it. The picture of a
  // power rule is that of its first power. An unrecognised or empty rule admits both bikes as
  // "None", but a descriptor whose bike id is not in the catalogue admits neither and has no text
  // or picture.
  const std::vector<Case> cases{
      {R"(["min_rarity", 2])", false, true, "Above Rare rarity", "", 0},
      {R"({"min_category": 2})", true, true, "Min 2 stars", "", 2},
      {R"({"min_category": 1})", true, true, "Min 1 star", "", 1},
      {R"({"min_category": 3})", false, true, "Min 3 stars", "", 3},
      {R"({"powers": []})", true, true, "Power ", "", 0},
      {R"({"powers": ["BikePowerTurbo", "BikePowerAllWheel"]})", false, true, "Power Turbo, Allwheel", "ability_turbo", 0},
      {R"(["powers", ["BikePowerReverse"]])", true, false, "Power Reverse", "ability_reverse", 0},
      {R"({"descriptor": {"bike_id": "2_A_S"}})", true, false, "Sprout", "2_A_S_bike", 0},
      {R"({"descriptor": {"bike_id": "../2_A_S"}})", false, false, "", "", 0},
      {R"({"whatever": 1})", true, true, "None", "", 0},
      {R"([])", true, true, "None", "", 0},
  };
  for (const auto& c : cases) {
    const auto r = TournamentRequirements::requirementWithDictionary(json(c.requirements));
    // Even the empty list and the unrecognised kind must give an object; the calls below
    // dereference it.
    ASSERT_TRUE(r) << c.requirements;
    EXPECT_EQ(r->satisfiedByBike(*sprout, catalogue), c.sprout) << c.requirements;
    EXPECT_EQ(r->satisfiedByBike(*ridge, catalogue), c.ridge) << c.requirements;
    EXPECT_EQ(r->descriptionWithResourcesFactory(catalogue), c.text) << c.requirements;
    const auto picture = r->pictureWithResourcesFactory(catalogue);
    EXPECT_EQ(picture.imageName, c.image) << c.requirements;
    EXPECT_EQ(picture.stars, c.stars) << c.requirements;
    // The star image is checked just for the "min_category" rows, the ones with a star count.
    if (c.stars) {
      EXPECT_EQ(picture.starImageName, "blue_star_big_big.png");
    }
  }
  // Valid JSON that is neither an object nor a list gives no requirement, unlike the empty list
  // above.
  for (const char* none : {"3", "\"min_rarity\"", "null"}) {
    EXPECT_FALSE(TournamentRequirements::requirementWithDictionary(json(none))) << none;
  }
}

}  // namespace
}  // namespace velkor
