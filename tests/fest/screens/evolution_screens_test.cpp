// The catalogue screens and the evolution screen's merge chain on a headless UI with a manual
// clock: the start screen's counts, a list's cards, the evolution tree's placing and its walk
// from bike to bike, and the chain's timing, which stops when the screen leaves.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "common/ScreenSize.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "fest/screens/CatalogScreens.hpp"
#include "fest/screens/CatalogViewNavigator.hpp"
#include "fest/screens/EvolutionViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// The members are built in the order they are declared, and that order matters. `collaborators()`
// runs while `ground` is being built and hands out the address of `defaults`, which must exist by
// then, and `stack` takes a bare pointer to `hub`. Destruction runs the other way round, so the
// stack goes before the hub and the ground before the defaults it points to.
struct EvolutionScreens : ::testing::Test {
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  TournamentScreensGround ground{collaborators()};
  std::shared_ptr<StackHub> hub = std::make_shared<StackHub>();
  FestControllerStack stack{hub.get()};
  int sounds = 0;

  FestResourcesFactory::Collaborators collaborators() {
    FestResourcesFactory::Collaborators c;
    c.defaults = &defaults;
    return c;
  }
  EvolutionScreens() {
    ScreenSize::set(568, 320);
    ground.ui.window->setRootViewController(hub);
    ground.ui.step(0);
  }
  ~EvolutionScreens() override {
    // This body runs before any member is destroyed, so the screens, the stack's main controller
    // and the window's root are let go while the clock, the window and the hub still exist.
    stack.clear();
    stack.setMainController(nullptr);
    ground.ui.window->setRootViewController(nullptr);
  }
  /// Moves the clock on in small steps, firing the timers and the animations due.
  void run(double seconds) {
    // The added 0.5 rounds to the nearest step. A quotient such as 1.55 / 0.01 may come out a hair
    // under 155, and the cast alone would then drop a step.
    for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) {
      // The clock moves first so that timers and animations see the new time. The run loop comes
      // before the animator, so an animation started by a timer is ticked in the same step.
      ground.ui.clock->advance(0.01);
      platform::RunLoop::main().pump();
      ground.ui.animator.tick();
    }
  }
  template <class Screen>
  Screen* top() {
    // Null means either an empty stack or a top screen of another class, so one ASSERT_TRUE on the
    // result checks both. The stack owns the screen and the pointer is bare.
    return stack.callStack().empty() ? nullptr : dynamic_cast<Screen*>(stack.callStack().back().get());
  }
  std::shared_ptr<EvolutionRecipeFactory> recipes(const char* text) {
    return std::make_shared<EvolutionRecipeFactory>(platform::Json::parse(text).value());
  }
};

TEST_F(EvolutionScreens, TheStartScreenCountsAndItsButtonsOpenTheLists) {
  // Three bikes of two types: the duplicate "3_A_S" shows that the counts below are of types
  // owned, not of bikes.
  ground.factory->setPlayer(FestPlayer::festPlayerFromDictionary(
      playerWithBikes({{"a", "3_A_S", 0}, {"b", "3_A_S", 0}, {"c", "2_I", 0}})));
  auto navigator = CatalogViewNavigator::make(&stack, ground.factory.get(), recipes("[]"), [this] { ++sounds; });
  navigator->presentCatalog();
  ground.ui.step(1);
  auto* start = top<CatalogViewController>();
  ASSERT_TRUE(start);
  EXPECT_EQ(start->description(), "CATALOG");
  // The index is the number of stars minus one, so 2 is the three-star row. These labels carry
  // plain numbers, while the two totals are padded to two digits.
  EXPECT_EQ(start->labelOwnedCount[2]->text(), "1");
  EXPECT_EQ(start->labelTotalCount[2]->text(), "2") << "two three-star types";
  EXPECT_EQ(start->labelOwnedCountAll->text(), "02");
  EXPECT_EQ(start->labelTotalCountAll->text(), "04");

  start->pressedCategoryButton(2);
  ground.ui.step(1);
  auto* list = top<CatalogCardCollectionViewController>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->description(), "3 STAR BIKES");
  EXPECT_EQ(sounds, 1);
  // This has to be fatal, because the loop below asks for items 0 and 1.
  ASSERT_EQ(list->numberOfItems(*list->collectionView, 0), 2);
  std::vector<std::pair<std::string, std::string>> cards;
  for (int i = 0; i < 2; ++i) {
    // The cell is asked of the screen itself and not of the collection view, so it need not be
    // laid out or visible.
    auto cell = list->cellForItem(*list->collectionView, IndexPath::forItem(i, 0));
    auto* card = dynamic_cast<GarageCardView*>(cell.get());
    ASSERT_TRUE(card);
    cards.emplace_back(card->cardId().value_or(""), card->quantity().value_or(""));
  }
  EXPECT_EQ(cards, (std::vector<std::pair<std::string, std::string>>{{"3_R_G", "0"}, {"3_A_S", "1"}}))
      << "Blaze (rarity 1) before Comet (7); an owned type counts 1, the other 0 and is dimmed";

  // The list's cards are keyed by bike type, so the press passes a type and not the id of an owned
  // bike.
  list->pressedCard("3_A_S");
  ground.ui.step(1);
  auto* tree = top<BikeEvolutionsViewController>();
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->description(), "BIKE STATS");
}

TEST_F(EvolutionScreens, TheTreePlacesItsCardsAndWalkingItReplacesTheScreen) {
  // Comet comes from Blaze and goes to Gale and to Blaze again; Arrow stands alone.
  auto r = recipes(R"([
    {"id": "1", "base_ingredients": [{"bike_id": "3_R_G"}], "outcome": {"bike_id": "3_A_S"}},
    {"id": "2", "base_ingredients": [{"bike_id": "3_A_S"}], "outcome": {"bike_id": "4_R_G_S"}},
    {"id": "3", "base_ingredients": [{"bike_id": "3_A_S"}], "outcome": {"bike_id": "3_R_G"}}
  ])");
  auto navigator = CatalogViewNavigator::make(&stack, ground.factory.get(), r);
  navigator->presentBikeType("3_A_S");
  ground.ui.step(1);
  auto* tree = top<BikeEvolutionsViewController>();
  ASSERT_TRUE(tree);
  tree->view();
  // Only recipe 1 has Comet as its outcome, so one from-place is used and the other hidden. Its x
  // below is the mean of the two places: (20 + 92) / 2 = 56.
  EXPECT_FALSE(tree->viewFrom[0]->isHidden());
  EXPECT_TRUE(tree->viewFrom[1]->isHidden());
  EXPECT_FALSE(tree->arrowFrom->isHidden());
  // The single from-card stands between the two places (20 and 92 in the file).
  EXPECT_DOUBLE_EQ(tree->viewFrom[0]->frame().minX(), 56);
  EXPECT_FALSE(tree->viewTo[0]->isHidden());
  EXPECT_FALSE(tree->viewTo[1]->isHidden());
  EXPECT_TRUE(tree->viewTo[2]->isHidden());
  EXPECT_TRUE(tree->arrowTo[2]->isHidden());
  // Two of a column of three (tops 4, 76, 148; 64 high): centred on the middle slot's centre.
  const double middle = 76 + 32;
  // Two cards of 64 with a gap of 8 make a block 136 high. Centred on 108 it runs from 40 to 176,
  // so the cards' tops are at 40 and 112.
  EXPECT_DOUBLE_EQ((tree->viewTo[0]->frame().minY() + tree->viewTo[1]->frame().maxY()) / 2, middle);
  EXPECT_DOUBLE_EQ(tree->viewTo[1]->frame().minY() - tree->viewTo[0]->frame().maxY(), 8);
  // One from-card and two to-cards; the central card is not in this list. The from-card comes
  // first, which puts recipe 2's outcome at index 1.
  ASSERT_EQ(tree->bikeEvoCards().size(), 3u);
  EXPECT_EQ(tree->centralCard()->values().bikeName, "Comet");

  const std::size_t depth = stack.callStack().size();
  tree->bikeEvoCards()[1]->pressedBike();  // Gale
  ground.ui.step(1);
  auto* gale = top<BikeEvolutionsViewController>();
  ASSERT_TRUE(gale);
  EXPECT_NE(gale, tree);
  EXPECT_EQ(gale->centralCard()->values().bikeName, "Gale");
  EXPECT_EQ(stack.callStack().size(), depth) << "walking the tree replaces the screen";

  navigator->presentBikeType("2_I");
  ground.ui.step(1);
  auto* arrow = top<BikeEvolutionsViewController>();
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->viewFrom[0]->isHidden());
  EXPECT_TRUE(arrow->viewFrom[1]->isHidden());
  EXPECT_TRUE(arrow->arrowFrom->isHidden());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(arrow->viewTo[i]->isHidden());
    EXPECT_TRUE(arrow->arrowTo[i]->isHidden());
  }
  EXPECT_TRUE(arrow->bikeEvoCards().empty()) << "only the centre card";
}

struct MergeChain : EvolutionScreens {
  // Held here as well as by the stack, so a test can still read the views after the screen has
  // been popped.
  std::shared_ptr<EvolutionViewController> screen;
  bool finished = false;

  /// The screen on a recipe with `bases` base and `additional` additional ingredients, every one
  /// owned and at its top level, its chain started.
  void start(int bases, int additional) {
    nlohmann::json base = nlohmann::json::array(), more = nlohmann::json::array();
    std::vector<std::tuple<std::string, std::string, int>> bikes{{"base", "3_R_G", 600}};
    for (int i = 0; i < bases; ++i) base.push_back({{"bike_id", "3_R_G"}});
    // One fewer than `bases`, because "base" is already in the list. For `start(2, 3)` the garage
    // is base, base0, more0, more1 and more2: one bike for each ingredient, none to spare.
    for (int i = 0; i < bases - 1; ++i) bikes.emplace_back("base" + std::to_string(i), "3_R_G", 600);
    for (int i = 0; i < additional; ++i) {
      more.push_back({{"bike_id", "4_R_G_S"}});
      bikes.emplace_back("more" + std::to_string(i), "4_R_G_S", 100);
    }
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& [id, type, xp] : bikes) slots.push_back({{"type", "bike"}, {"item_id", id}, {"bike_id", type}, {"xp", xp}});
    // The player has to be set before the values are filled, since the base bike is looked up in
    // it.
    ground.factory->setPlayer(FestPlayer::festPlayerFromDictionary(platform::Json(nlohmann::json{{"slots", slots}})));
    EvolutionViewController::Values v;
    v.baseBike = ground.factory->player()->bikes.at("base");
    v.resourceFactory = ground.factory.get();
    // The dumped text is a temporary that lives until the end of this statement, which is enough
    // because `recipes()` parses it before returning.
    v.recipes = recipes(nlohmann::json::array({{{"id", "r"}, {"base_ingredients", base}, {"additional_ingredients", more},
                                               {"outcome", {{"bike_id", "3_A_S"}}}}})
                            .dump()
                            .c_str())
                    ->allRecipes();
    v.evoAnimationFinished = [this] { finished = true; };
    screen = std::make_shared<EvolutionViewController>(std::move(v));
    stack.pushController(screen);
    // The push gets a second to finish, so that its time does not mix with the chain's.
    ground.ui.step(1);
    ASSERT_TRUE(screen->isEvolutionEnable());
    // Handing the screen a produced bike directly starts the chain without a server. The times in
    // the tests count from this call.
    screen->evoDone(FestBike::initWithId(std::string("new"), "3_A_S", 0));
  }
  // Alpha reaches 0 only at the end of the fade, so a slot still merging counts as not merged.
  bool merged(int i) const { return screen->viewSecondary[i]->alpha() == 0; }
};

TEST_F(MergeChain, ThreeAdditionalSlotsMergeHalfASecondApartThenTheBasesAndTheCard) {
  start(2, 3);
  // 0.5 + 0.3 + 0.3 and 0.2 s: the merges start at 1.3 s and each takes 0.3 s.
  run(1.55);
  // At 1.55 s the first merge, from 1.3 to 1.6 s, is still under way; at 1.65 s it is over and the
  // second, due at 1.8 s, has not begun.
  EXPECT_FALSE(merged(0));
  run(0.1);
  EXPECT_TRUE(merged(0));
  EXPECT_FALSE(merged(1));
  run(0.5);
  EXPECT_TRUE(merged(1));
  EXPECT_FALSE(merged(2));
  run(0.5);
  EXPECT_TRUE(merged(2));
  // The bases merge 2.5 s after the merges began (3.8 s), then the flares and the card.
  EXPECT_EQ(screen->viewPrimary[0]->alpha(), 1);
  // This reaches 4.65 s, past the base merge at 3.8 s but before the card. The next run ends at
  // 6.15 s.
  run(2.0);
  EXPECT_EQ(screen->viewPrimary[0]->alpha(), 0);
  EXPECT_FALSE(screen->resultCard());
  run(1.5);
  ASSERT_TRUE(screen->resultCard());
  EXPECT_FALSE(screen->buttonOverallBack->isHidden());
  EXPECT_FALSE(finished) << "the player leaves the finished animation";
  screen->buttonOverallBack->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(screen->bgAlpha->isHidden());
}

TEST_F(MergeChain, WithoutAdditionalSlotsTheBasesMergeOneSecondAfterTheDelay) {
  start(2, 0);
  // Step 3 starts when the base slots take their row; it lasts 0.3 s, then 0.2 s pass.
  const double laidOut = screen->viewPrimary[1]->center().x;
  // Single steps find the moment the row is taken to within 0.01 s. The limit of 200 steps, 2 s,
  // ends the loop if the slot never moves, and the ASSERT_NE then reports it.
  for (int i = 0; i < 200 && screen->viewPrimary[1]->center().x == laidOut; ++i) run(0.01);
  const double row = screen->viewPrimary[1]->center().x;
  ASSERT_NE(row, laidOut);
  // The 0.5 is the 0.3 s step plus the 0.2 s pause. This stops 0.05 s short of the merge, and the
  // next run goes 0.05 s past it, which pins the start from both sides.
  run(0.5 + 0.95);
  EXPECT_EQ(screen->viewPrimary[1]->center().x, row) << "no merge flash to wait for, nothing moves yet";
  EXPECT_EQ(screen->flare->alpha(), 0);
  run(0.1);
  EXPECT_NE(screen->viewPrimary[1]->center().x, row) << "the base merge starts 1.0 s after the delay";
}

TEST_F(MergeChain, ASingleBaseGoesStraightToTheFlares) {
  start(1, 0);
  EXPECT_TRUE(screen->viewPrimary[1]->isHidden());
  // 2.65 s in all: 1.3 s up to the end of the delay, the 1.0 s wait, and 0.35 s for what follows.
  run(1.3 + 1.0 + 0.35);
  EXPECT_EQ(screen->flare2->alpha(), 1);
  EXPECT_EQ(screen->viewPrimary[0]->alpha(), 0);
}

TEST_F(MergeChain, LeavingMidChainStopsIt) {
  start(2, 3);
  // Still 0.3 s before the first merge, so none of the secondary slots has begun to fade.
  run(1.0);
  stack.popController();
  // Time for the pop to finish, as the next line needs the view to be out of the window.
  run(0.6);
  ASSERT_EQ(screen->view().window(), nullptr);
  // Longer than the whole chain, whose card is there by 6.15 s in the full case, so a timer left
  // running would show in the checks below.
  run(10);
  EXPECT_FALSE(merged(0));
  EXPECT_FALSE(screen->resultCard());
  EXPECT_TRUE(screen->buttonOverallBack->isHidden());
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace velkor::test
