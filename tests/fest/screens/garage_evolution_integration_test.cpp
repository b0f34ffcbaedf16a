// A garage bike browsed and evolved through the hub against the local tournaments server: its
// card opens the details, EVOLUTION the evolution screen with its recipe menu, BEGIN EVOLUTION
// sends the blend (ingredients named once each), the merge animation plays and the details show
// the produced bike; a missing ingredient sends nothing; the keep-two rule; a failed or refused
// blend leads back to the garage; an answer after the screen left changes nothing.
#include <gtest/gtest.h>

#include "../hub/FestHubServerTest.hpp"
#include "fest/hub/FestCanvasGarageViewController.hpp"
#include "fest/hub/FestVariedBikeIssuesViewController.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "fest/screens/EvolutionViewController.hpp"
#include "fest/screens/FestBikeDetailsViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using nlohmann::json;

// Each inner pair starts with a string, so the JSON library builds an object from the list and not
// an array. The level follows from `xp`: in these tests 700 is the top level for a one-star type
// and 1400 for a two-star type, while 0 is below it.
json bike(const char* id, const char* type, int xp) { return {{"type", "bike"}, {"item_id", id}, {"bike_id", type}, {"xp", xp}}; }

// The tests chain the helpers: `openGarage(garageOf(...))`, then `details()`, then `evolution()`.
// The screens they return are bare pointers owned by the hub's stack, so one must not be used once
// it has been popped.
class GarageEvolution : public FestHubServerTest {
 protected:
  /// The hub open on its garage with the player holding `garage`.
  void openGarage(json garage) {
    // Everything the hub will read is in place before `open()`: the screens are registered and the
    // garage is stored on the server, so the player it loads already holds these bikes.
    registerFestScreens();
    screens = std::make_shared<FestTournamentScreens>([this] { ++sounds; });
    const std::string id = storedPlayer();
    ASSERT_TRUE(server->setGarage(id, std::move(garage)));
    open();
    ASSERT_TRUE(until([&] { return hub->controllerCanvas() != nullptr; }));
    settle();
    hub->updateCanvasTo(FestCanvasGarage);
    // The canvas and the player arrive separately, so each pointer is tested before use. Waiting
    // for the exact number of bikes keeps a test from going on with a player that is not complete.
    ASSERT_TRUE(until([&] {
      auto* g = dynamic_cast<FestCanvasGarageViewController*>(hub->controllerCanvas());
      return g && hub->popupFactory() && hub->popupFactory()->factory()->player() &&
             hub->popupFactory()->factory()->player()->bikes.size() == garageSize_;
    }));
  }
  // Set by `garageOf()`, which runs before the body of `openGarage()` because it builds the
  // argument. A garage made without it would leave the wait above looking for 0 bikes. The ids
  // must differ, since the player keys its bikes by id.
  std::size_t garageSize_ = 0;
  json garageOf(std::initializer_list<json> bikes) {
    garageSize_ = bikes.size();
    return json(bikes);
  }

  template <class Screen>
  Screen* top() {
    auto& stack = hub->controllerStack().callStack();
    return stack.empty() ? nullptr : dynamic_cast<Screen*>(stack.back().get());
  }

  /// Presses the garage card of `itemId` and waits for the details with their recipes.
  FestBikeDetailsViewController* details(const std::string& itemId) {
    auto* garage = dynamic_cast<FestCanvasGarageViewController*>(hub->controllerCanvas());
    // A loose card carrying the item's id stands in for the one in the grid, so the cell need not
    // be on screen. Its press handler is null because the garage's method is called directly.
    auto card = std::dynamic_pointer_cast<GarageCardView>(InterfaceLoader::loadSelfOwned(GarageCardView::kInterfaceName));
    card->setupWithCardId(itemId, "", std::string("card"), nullptr, std::nullopt, 1, "", false);
    garage->pressedBikeCard(*card);
    settle();
    auto* d = top<FestBikeDetailsViewController>();
    if (!d) return nullptr;
    // The button becomes enabled once the recipes are there, and pressing EVOLUTION depends on
    // them. This is an EXPECT because ASSERT macros work only in functions returning void.
    EXPECT_TRUE(until([&] { return d->buttonEvolution->isEnabled(); }));
    return d;
  }

  EvolutionViewController* evolution(FestBikeDetailsViewController& d) {
    d.pressedEvolution();
    settle();
    // Null if EVOLUTION led to something else, such as the alert for a bike without a recipe.
    return top<EvolutionViewController>();
  }

  void failedBlendGoesBack(int status) {
    // A fatal failure inside `openGarage()` only returns from that function; the macro makes the
    // caller stop too. The third bike satisfies the keep-two rule (3 + 1 − 2 = 2), so the blend is
    // really sent.
    ASSERT_NO_FATAL_FAILURE(
        openGarage(garageOf({bike("scout", "1_I", 700), bike("spare", "1_I", 700), bike("other", "2_S", 0)})));
    auto* e = evolution(*details("scout"));
    ASSERT_TRUE(e);
    // Queued before the press, so that the blend sent by it is the request that gets this answer.
    server->answerNext("blend", {{TournamentsServer::Answer::Body, status,
                                  R"({"errors": [{"resource": {"bike_id": "1_I"}}]})"}});
    e->pressedBeginEvo();
    ASSERT_TRUE(until([&] { return !alertTitles().empty(); }));
    EXPECT_EQ(alertTitles(), std::vector<std::string>{"Connection problem"});
    // Not just the evolution screen but the details under it must be gone.
    EXPECT_TRUE(hub->controllerStack().empty()) << "the garage canvas again";
    EXPECT_NE(dynamic_cast<FestCanvasGarageViewController*>(hub->controllerCanvas()), nullptr);
    EXPECT_TRUE(press("OK"));
  }

  std::vector<std::string> uids(const EvolutionViewController::States& states) {
    // A recipe slot without a bike reads "missing", and a bike without an id "?", so the lists
    // compared in the tests keep one entry for each slot.
    std::vector<std::string> out;
    for (const auto& s : states) out.push_back(s->bike() ? s->bike()->uid().value_or("?") : "missing");
    return out;
  }
};

TEST_F(GarageEvolution, ABikeIsBrowsedAndEvolvedAndTheDetailsShowTheProducedBike) {
  // Six bikes leave 6 + 1 − 4 = 3, within the keep-two rule. "scout-low" is listed before "scout",
  // so choosing "scout" shows that the level decides and not the order in the garage.
  ASSERT_NO_FATAL_FAILURE(
      openGarage(garageOf({bike("base", "2_I", 1400), bike("ranger", "2_R", 1400), bike("scout-low", "1_I", 0),
                           bike("scout", "1_I", 700), bike("rewind", "1_R", 700), bike("raider", "3_I", 0)})));
  auto* d = details("base");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->description(), "IRON RANGER");
  EXPECT_EQ(d->labelLevel->text(), "LEVEL MAX");
  EXPECT_EQ(d->labelXPToNextLevel->text(), "TO NEXT LEVEL: 0");
  EXPECT_EQ(d->labelAbility->text(), "Ability");
  EXPECT_FALSE(d->labelNoAbilities->isHidden());

  auto* e = evolution(*d);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->menuRecipes->isHidden()) << "three recipes take the base type";
  for (const auto& entry : e->viewRecipe) EXPECT_FALSE(entry->isHidden());
  EXPECT_EQ(e->imageRecipe[1]->image() ? e->imageRecipe[1]->image()->name() : "2_C_bike", "2_C_bike");
  EXPECT_EQ(uids(e->primarySelectedBikes()), (std::vector<std::string>{"base", "ranger"}));
  EXPECT_EQ(uids(e->secondarySelectedBikes()), (std::vector<std::string>{"scout", "rewind"}))
      << "the top-level bike before the one below it";
  EXPECT_TRUE(e->isEvolutionEnable());
  EXPECT_EQ(e->buttonBeginEvolution->actionNames(), std::vector<std::string>{"pressedBeginEvo:"});

  // Pressing through the control also tests the wiring of the action. The button is disabled at
  // once, before any answer, and exactly one blend is counted later.
  e->buttonBeginEvolution->sendActionsForControlEvents(ControlEventTouchUpInside);
  EXPECT_FALSE(e->buttonBeginEvolution->isEnabled());
  // The card comes late in the merge animation, so by then the blend has been sent and answered.
  ASSERT_TRUE(until([&] { return e->resultCard() != nullptr; }));
  const auto blends = server->requests("blend");
  ASSERT_EQ(blends.size(), 1u);
  EXPECT_NE(blends[0].target.find("/recipes/r2/blends"), std::string::npos);
  // Key order does not matter when JSON objects are compared, but array order does: the base bike
  // must come first in its list.
  EXPECT_EQ(json::parse(blends[0].body), (json{{"blend",
                                                {{"base_ingredient_ids", {"base", "ranger"}},
                                                 {"additional_ingredient_ids", {"scout", "rewind"}},
                                                 {"tournament_suspensions_accepted", true}}}}));
  // Checked while the evolution screen is still on top, so the details are given the bike when the
  // blend succeeds and not when the animation is left.
  EXPECT_EQ(d->festBike()->bikeType(), "3_I") << "the details got the produced bike";
  ASSERT_TRUE(until([&] { return !e->buttonOverallBack->isHidden(); }));
  e->buttonOverallBack->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  // The very same details object as before: it stayed on the stack under the evolution, which is
  // why `d` is still valid.
  EXPECT_EQ(top<FestBikeDetailsViewController>(), d) << "the animation's end pops the evolution";
  EXPECT_EQ(d->labelBikeName->text(), "IRON RAIDER");
  EXPECT_EQ(d->labelLevel->text(), "LEVEL 1");

  // The produced type has no recipe of its own.
  d->pressedEvolution();
  settle();
  EXPECT_EQ(alertTitles(), std::vector<std::string>{"Bike has no evolution"});
}

TEST_F(GarageEvolution, AMissingIngredientGreysTheResultAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(openGarage(
      garageOf({bike("base", "2_I", 1400), bike("ranger", "2_R", 1400), bike("a", "1_A", 0), bike("b", "3_I", 0)})));
  auto* e = evolution(*details("base"));
  ASSERT_TRUE(e);
  e->pressedRecipe(2);  // 2_I with 2_A (missing) and 1_A (below its top level)
  EXPECT_EQ(e->selectedRecipe(), 2);
  EXPECT_EQ(uids(e->primarySelectedBikes()), (std::vector<std::string>{"base", "missing"}));
  EXPECT_FALSE(e->isEvolutionEnable());
  // The same button gets another action when the recipe cannot be carried out. It stays pressable,
  // and the press explains what is wrong.
  EXPECT_EQ(e->buttonBeginEvolution->actionNames(), std::vector<std::string>{"pressedBeginEvoWithoutRequirements:"});
  e->buttonBeginEvolution->sendActionsForControlEvents(ControlEventTouchUpInside);
  settle();
  // The issues appear as a popup presented by the hub and not as a screen on the stack, so `top()`
  // would not find them.
  auto* frame = dynamic_cast<SmallPopupViewController*>(hub->presentedViewController());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->popupTitle(), "FIX ISSUES TO EVOLVE");
  auto* list = dynamic_cast<FestVariedBikeIssuesViewController*>(frame->content().get());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->buttons().size(), 2u) << "the missing bike and the one below its top level";
  EXPECT_EQ(server->count("blend"), 0);
}

TEST_F(GarageEvolution, TheKeepTwoRuleAndDistinctBikesForARecipeNamingTheBaseTypeTwice) {
  // r1 takes two 1_I: the second slot takes another bike of the type, never the base bike again.
  ASSERT_NO_FATAL_FAILURE(
      openGarage(garageOf({bike("scout", "1_I", 700), bike("spare", "1_I", 700), bike("other", "2_S", 0)})));
  auto* e = evolution(*details("scout"));
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->menuRecipes->isHidden()) << "one recipe: no menu";
  EXPECT_EQ(uids(e->primarySelectedBikes()), (std::vector<std::string>{"scout", "spare"}));
  // This recipe has no additional ingredients, so the list is empty and all the secondary slots
  // are hidden.
  EXPECT_TRUE(e->secondarySelectedBikes().empty());
  EXPECT_TRUE(e->viewPrimary[1]->isHidden() == false);
  for (const auto& slot : e->viewSecondary) EXPECT_TRUE(slot->isHidden());

  // 3 bikes + 1 − 2 = 2: allowed.
  e->pressedBeginEvo();
  ASSERT_TRUE(until([&] { return server->count("blend") == 1; }));
  EXPECT_EQ(json::parse(server->requests("blend")[0].body)["blend"]["base_ingredient_ids"], (json{"scout", "spare"}));
}

TEST_F(GarageEvolution, NeedMoreBikesWhenTheEvolutionWouldLeaveFewerThanTwo) {
  // Exactly the four ingredients and no spare, so the recipe itself is complete and only the
  // keep-two rule can stop it.
  ASSERT_NO_FATAL_FAILURE(openGarage(garageOf({bike("base", "2_I", 1400), bike("ranger", "2_R", 1400),
                                               bike("scout", "1_I", 700), bike("rewind", "1_R", 700)})));
  auto* e = evolution(*details("base"));
  ASSERT_TRUE(e);
  e->pressedBeginEvo();  // 4 + 1 − 4 = 1
  settle();
  EXPECT_EQ(alertTitles(), std::vector<std::string>{"Need More Bikes"});
  EXPECT_TRUE(e->buttonBeginEvolution->isEnabled()) << "the button comes back";
  EXPECT_EQ(server->count("blend"), 0);
}

TEST_F(GarageEvolution, AFailedBlendWarnsAndGoesBackToTheGarage) { failedBlendGoesBack(500); }

// The screen accepts the suspensions, so a request for confirmation is a failed request too.
TEST_F(GarageEvolution, ARefusedBlendWarnsAndGoesBackToTheGarage) { failedBlendGoesBack(422); }

TEST_F(GarageEvolution, AnAnswerAfterTheScreenLeftChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(
      openGarage(garageOf({bike("scout", "1_I", 700), bike("spare", "1_I", 700), bike("other", "2_S", 0)})));
  auto* d = details("scout");
  ASSERT_TRUE(d);
  auto* e = evolution(*d);
  ASSERT_TRUE(e);
  // The server holds this answer back until `releaseHangs()`, which lets the test choose when it
  // arrives.
  server->answerNext("blend", {{TournamentsServer::Answer::Hang, 500, ""}});
  e->pressedBeginEvo();
  // The request must have reached the server before the pop; otherwise the screen would not leave
  // with a blend under way.
  ASSERT_TRUE(until([&] { return server->count("blend") == 1; }));
  hub->controllerStack().popController();
  // The pop finishes before the answer is released. From here on `e` is not touched, as the stack
  // no longer holds that screen.
  settle();
  server->releaseHangs();
  settle();
  settle();
  // The details would hold a bike with another id if the late answer had been passed on to them.
  EXPECT_EQ(d->festBike()->uid(), "scout") << "no produced bike";
  EXPECT_EQ(top<FestBikeDetailsViewController>(), d);
}

}  // namespace
}  // namespace velkor::test
