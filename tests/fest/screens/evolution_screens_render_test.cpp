// The garage bike's screens drawn offscreen at phone and tablet size in the hub's canvas: a bike's
// details, the evolution screen with its ingredient slots, the catalogue's start screen, a list
// of its cards and a bike's evolution tree, and the bike being collected from parts.
// VELKOR_UI_SNAPSHOT=DIR keeps the pictures.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "../hub/FestHubRender.hpp"
#include "TournamentScreensFixture.hpp"
#include "fest/EvolutionRecipeFactory.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/screens/CatalogScreens.hpp"
#include "fest/screens/CatalogViewNavigator.hpp"
#include "fest/screens/EvolutionViewController.hpp"
#include "fest/screens/FestBikeDetailsViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/UncompleteFestBikeViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using ::testing::IsEmpty;

// Whether a pixel still has the canvas's dark grey, with each channel from 21 to 31. A view whose
// centre passes this test has drawn nothing there, so the tests expect false.
bool background(Rgb p) { return std::abs(p[0] - 26) < 6 && std::abs(p[1] - 26) < 6 && std::abs(p[2] - 26) < 6; }

// Blaze (three stars) evolves into Comet with a Gale beside it; Comet evolves into Gale.
const char* kRecipes = R"([
  {"id": "1", "base_ingredients": [{"bike_id": "3_R_G"}, {"bike_id": "3_R_G"}],
   "additional_ingredients": [{"bike_id": "4_R_G_S"}], "outcome": {"bike_id": "3_A_S"}},
  {"id": "2", "base_ingredients": [{"bike_id": "3_A_S"}], "outcome": {"bike_id": "4_R_G_S"}}
])";

// The hub's render ground with the small catalogue and a player who can make recipe 1. Both Blazes
// have 600 XP against a last threshold of 500, and Gale has the 100 XP of its only one.
struct EvolutionRender : FestHubRender {
  explicit EvolutionRender(const Screen& s) : FestHubRender(s, kScreensCatalogue) {
    registerFestScreens();
    factory->setPlayer(FestPlayer::festPlayerFromDictionary(
        playerWithBikes({{"blaze", "3_R_G", 600}, {"blaze-2", "3_R_G", 600}, {"gale", "4_R_G_S", 100}, {"arrow", "2_I", 0}})));
  }
  std::shared_ptr<EvolutionRecipeFactory> recipes() const {
    return std::make_shared<EvolutionRecipeFactory>(platform::Json::parse(kRecipes).value());
  }
  /// The screen on top of the stack once its slide has ended.
  template <class Screen>
  Screen* shown() {
    // The extra half second lets the slide finish before the screen is looked at. An empty stack
    // or a screen of another type on top gives null, which the tests assert on before using it.
    frame(FestControllerStack::kSlideSeconds + 0.5);
    return stack.callStack().empty() ? nullptr : dynamic_cast<Screen*>(stack.callStack().back().get());
  }
  /// Draws the canvas, keeps the picture as `name`, and checks the screen's texts and pictures.
  platform::Bitmap check(ViewController& screen, const std::string& name, const Device& d,
                         const std::set<std::string>& notDrawnYet = {}) {
    // A new frame is drawn, so changes made since the last one are in the picture. Views named in
    // `notDrawnYet` are left out of the layout faults.
    const auto img = frame();
    keep(img, name + "_" + d.name + ".png");
    EXPECT_THAT(layoutFaults(screen.view(), notDrawnYet), IsEmpty()) << name;
    return img;
  }
};

TEST(FestEvolutionScreensRender, TheBikeDetailsAndTheEvolutionScreen) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    // Each device gets its own ground, so neither the stack nor the player carries over from one
    // size to the next.
    EvolutionRender r(d.screen);
    FestGarageValues g;
    g.resources = r.factory.get();
    g.stack = &r.stack;
    r.stack.pushController(FestTournamentScreens().makeBikeDetails(r.factory->player()->bikes.at("blaze"), g));
    auto* details = r.shown<FestBikeDetailsViewController>();
    ASSERT_TRUE(details);
    auto img = r.check(*details, "bike_details", d);
    EXPECT_FALSE(background(r.centre(img, *details->imageBike))) << "the bike's picture";

    EvolutionViewController::Values v;
    v.baseBike = r.factory->player()->bikes.at("blaze");
    v.resourceFactory = r.factory.get();
    v.recipes = r.recipes()->allRecipes();
    v.stack = &r.stack;
    // Pushed on top of the bike's details. shown() looks at the last controller of the stack and
    // so finds this one.
    r.stack.pushController(std::make_shared<EvolutionViewController>(std::move(v)));
    auto* evolution = r.shown<EvolutionViewController>();
    ASSERT_TRUE(evolution);
    img = r.check(*evolution, "evolution", d);
    EXPECT_TRUE(evolution->isEvolutionEnable()) << "every ingredient held at its top level";
    // `img` is captured by reference, so the lambda samples the evolution picture assigned above
    // and not the earlier one of the details. Slots the recipe does not need are hidden and
    // skipped.
    const auto drawn = [&](const auto& slots) {
      for (const auto& slot : slots) {
        if (!slot->isHidden()) {
          EXPECT_FALSE(background(r.centre(img, *slot))) << "an ingredient slot";
        }
      }
    };
    drawn(evolution->viewPrimary);
    drawn(evolution->viewSecondary);
    EXPECT_FALSE(background(r.centre(img, *evolution->buttonBeginEvolution))) << "BEGIN EVOLUTION";
  }
}

// The merge scene darkens the whole canvas behind the flying slots and ends on the produced
// bike's card; a result that cannot be made yet is a grey silhouette on the result card.
TEST(FestEvolutionScreensRender, TheMergeSceneAndAResultNotYetPossible) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    EvolutionRender r(d.screen);
    EvolutionViewController::Values v;
    v.baseBike = r.factory->player()->bikes.at("blaze");
    v.resourceFactory = r.factory.get();
    v.recipes = r.recipes()->allRecipes();
    v.stack = &r.stack;
    r.stack.pushController(std::make_shared<EvolutionViewController>(std::move(v)));
    auto* evolution = r.shown<EvolutionViewController>();
    ASSERT_TRUE(evolution);
    const View& canvas = *r.hub->canvasArea;
    const double w = canvas.bounds().width(), h = canvas.bounds().height();
    // Corners and edge middles, a few points inside the canvas. A backdrop covering only part of
    // it would leave one of them as bright as before.
    const std::vector<Point> edges{{3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}, {w / 2, 3}, {w / 2, h - 4}};
    // Taken before the merge starts, since the darkening is judged against the same points of this
    // picture.
    const auto before = r.frame();
    // Called directly, as if the evolution had just succeeded, so the merge scene plays without a
    // request to a server.
    evolution->evoDone(r.factory->player()->bikes.at("blaze"));
    const auto dark = r.frame(0.6);
    keep(dark, "evolution_merge_" + std::string(d.name) + ".png");
    for (const Point& p : edges) {
      // The three channels are added up, and the sum has to fall at each point. A point that was
      // already black could not pass.
      const Rgb was = r.at(before, canvas, p), now = r.at(dark, canvas, p);
      EXPECT_LT(now[0] + now[1] + now[2], was[0] + was[1] + was[2])
          << "the backdrop darkens the canvas at " << p.x << "," << p.y;
    }
    const auto end = r.frame(6.0);
    keep(end, "evolution_result_" + std::string(d.name) + ".png");
    ASSERT_TRUE(evolution->resultCard());
    EXPECT_FALSE(evolution->buttonOverallBack->isHidden());
    // The fade is on the view around the button, so the button's own alpha would not show it.
    EXPECT_EQ(evolution->buttonBeginEvolution->superview()->alpha(), 0) << "BEGIN EVOLUTION has faded out";
    EXPECT_FALSE(background(r.centre(end, evolution->resultCard()->view()))) << "the produced bike's card";
  }
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    EvolutionRender r(d.screen);
    // No Gale to go with the two Blazes.
    r.factory->setPlayer(FestPlayer::festPlayerFromDictionary(
        playerWithBikes({{"blaze", "3_R_G", 600}, {"blaze-2", "3_R_G", 600}, {"arrow", "2_I", 0}})));
    EvolutionViewController::Values v;
    v.baseBike = r.factory->player()->bikes.at("blaze");
    v.resourceFactory = r.factory.get();
    v.recipes = r.recipes()->allRecipes();
    v.stack = &r.stack;
    r.stack.pushController(std::make_shared<EvolutionViewController>(std::move(v)));
    auto* evolution = r.shown<EvolutionViewController>();
    ASSERT_TRUE(evolution);
    // Both Blazes are there at their top level, but recipe 1 also asks for a 4_R_G_S, and one
    // missing ingredient is enough to rule the evolution out.
    EXPECT_FALSE(evolution->isEvolutionEnable());
    const auto img = r.check(*evolution, "evolution_not_yet", d);
    const ImageView& result = *evolution->imageResultingBike;
    // A point on the bare card, at x 10 and level with the top of the result's picture, is
    // compared with the picture's own corner. If the silhouette filled the whole rectangle the
    // corner would be grey, and a channel would differ by more than 16.
    const Rgb card = r.at(img, *evolution->resultingBikeView, {10, result.frame().minY() + 2});
    const Rgb corner = r.at(img, result, {2, 2});
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(corner[c], card[c], 16) << "the result's picture is clear around the bike, channel " << c;
    }
  }
}

TEST(FestEvolutionScreensRender, TheCatalogueItsListAndABikesTree) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    EvolutionRender r(d.screen);
    // The navigator moves the screens on from here: the start screen's category button brings up
    // the list, and a card in the list brings up that bike's tree.
    auto navigator = CatalogViewNavigator::make(&r.stack, r.factory.get(), r.recipes());
    navigator->presentCatalog();
    auto* start = r.shown<CatalogViewController>();
    ASSERT_TRUE(start);
    r.check(*start, "catalogue", d);

    start->pressedCategoryButton(2);
    auto* list = r.shown<CatalogCardCollectionViewController>();
    ASSERT_TRUE(list);
    auto img = r.check(*list, "catalogue_list", d);
    // Comet and Blaze are the only two catalogue bikes that share a category, so two items mean
    // the three-star list.
    ASSERT_EQ(list->numberOfItems(*list->collectionView, 0), 2);
    const auto cells = list->collectionView->visibleCells();
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) {
      EXPECT_FALSE(background(r.centre(img, *cell))) << "a card";
    }
    // Converts a view's bounds to one common space, so that the rectangles of two cells can be
    // compared.
    const auto box = [](const View& v) { return v.convertRectToView(v.bounds(), nullptr); };
    EXPECT_FALSE(box(*cells[0]).intersects(box(*cells[1]))) << "the cards stand one beside the other";

    // Comet has a neighbour on both sides: recipe 1 makes it from Blaze, and recipe 2 turns it
    // into Gale. Blaze or Gale would leave one side of the tree empty.
    list->pressedCard("3_A_S");
    auto* tree = r.shown<BikeEvolutionsViewController>();
    ASSERT_TRUE(tree);
    img = r.check(*tree, "bike_evolutions", d);
    EXPECT_FALSE(tree->viewFrom[0]->isHidden());
    EXPECT_FALSE(background(r.centre(img, *tree->viewFrom[0]))) << "the bike it comes from";
    EXPECT_FALSE(background(r.centre(img, *tree->viewTo[0]))) << "the bike it becomes";
  }
}

TEST(FestEvolutionScreensRender, TheBikeCollectedFromParts) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.name);
    EvolutionRender r(d.screen);
    UncompleteBikeValues v;
    v.bikeType = "3_A_S";
    v.bikeName = "Comet";
    v.category = 3;
    // Two of the four parts have a count of zero. Each part still gets a card, and the zeros are
    // why the text about missing parts must not be empty.
    v.parts = {{"front", 2}, {"back", 0}, {"helmet", 1}, {"suit", 0}};
    v.factory = r.factory.get();
    r.stack.pushController(std::make_shared<UncompleteFestBikeViewController>(std::move(v)));
    auto* screen = r.shown<UncompleteFestBikeViewController>();
    ASSERT_TRUE(screen);
    // "imagePart" is exempted from the layout check here; the centre of each card is sampled below
    // instead.
    const auto img = r.check(*screen, "bike_from_parts", d, {"imagePart"});
    ASSERT_EQ(screen->cards().size(), 4u);
    for (const auto& card : screen->cards()) {
      EXPECT_FALSE(background(r.centre(img, card->view()))) << card->part()->type();
    }
    EXPECT_FALSE(screen->labelMissingParts->text().empty());
  }
}

}  // namespace
}  // namespace velkor::test
