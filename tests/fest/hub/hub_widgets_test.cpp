// The shared tournament widgets and the shop's tournament-bike screens on a headless UI: the bike
// card's icons, stars and rarity, the progress bar, the collection's order, the shop's card, and
// the grid's switches with what they store and what the shop then rides.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "FestHubFixture.hpp"
#include "fest/hub/BikeSwitchViewController.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/FestBikeCollection.hpp"
#include "fest/hub/FestBikeShopViewController.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestProgressView.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/ShopFixedCards.hpp"
#include "shop/ShopInterfaceClasses.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Drives the tournament-bike widgets and screens through their outlets and handlers, with no
// pixels read. Tests set the stored bikes and selection in the shared ground, build a screen over
// them, step the UI by hand and read back labels, frames, the store and the shop. The constructor
// registers the hub's screens before a test loads a layout. The grid tests add helpers that open a
// new grid over the same store and turn a cell's switch, whose handler writes to both the store
// and the shop.
struct FestHubWidgets : ::testing::Test, FestHubGround {
  UITest ui;
  FestHubWidgets() { registerFestHubScreens(); }

  // The middle between the first view's left edge and the last one's right edge: frames from 10 to
  // 40 and 50 to 80 give 45. The list must not be empty and must run from left to right within one
  // superview.
  static double groupCentre(const std::vector<View*>& views) {
    return (views.front()->frame().minX() + views.back()->frame().maxX()) / 2;
  }
};

TEST_F(FestHubWidgets, TheBikeCardShowsItsAbilitiesStarsAndRarity) {
  struct Case {
    std::vector<std::string> powers;
    int category;
  };
  // None, some and all four of the ability places used, so the empty label, the centring of a
  // short row and the full row are all met.
  for (const Case& c : std::vector<Case>{{{}, 0},
                                         {{"BikePowerTurbo", "BikePowerHog"}, 3},
                                         {{"BikePowerReverse", "BikePowerGhost", "BikePowerTurbo", "BikePowerAcrobatic"}, 5}}) {
    SCOPED_TRACE(c.powers.size());
    FestBikeCardViewController card({"3_A_S_bike", "Rare", Color::rgba(206 / 255.f, 94 / 255.f, 214 / 255.f), c.category,
                                     "star_roxo_big2", c.powers, "Comet"});
    card.loadViewIfNeeded();
    std::vector<View*> shown;
    for (std::size_t k = 0; k < 4; ++k) {
      // Places fill from the first: with two powers, 0 and 1 show and 2 and 3 are hidden.
      EXPECT_EQ(card.imageAbilities[k]->isHidden(), k >= c.powers.size()) << k;
      if (!card.imageAbilities[k]->isHidden()) shown.push_back(card.imageAbilities[k].get());
    }
    EXPECT_EQ(card.labelNoAbilities->isHidden(), !c.powers.empty());
    // With no powers there is no group to measure, and front and back on an empty vector would be
    // undefined.
    if (!shown.empty()) {
      EXPECT_NEAR(groupCentre(shown), card.view().bounds().width() / 2, 0.01);
    }
    if (c.powers.size() == 2) {
      // The expected name comes from a loaded image, so the check is that BikePowerTurbo leads to
      // the same picture as ability_turbo.
      EXPECT_EQ(card.imageAbilities[0]->image()->name(), Image::named("ability_turbo")->name());
      EXPECT_EQ(card.imageAbilities[1]->image()->name(), Image::named("ability_hog")->name());
    }
    // Star k counts from zero, so category 3 hides 3 and 4, category 0 hides all five and category
    // 5 hides none.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(card.imageStars[static_cast<std::size_t>(k)]->isHidden(), k + 1 > c.category) << k;
    EXPECT_EQ(card.labelRarity->text(), "RARE");
    // An exact comparison of floats holds because the same division gave the colour passed in.
    EXPECT_EQ(card.labelRarity->textColor().r, 206 / 255.f);
    EXPECT_EQ(card.labelName->text(), "Comet");
  }
}

TEST_F(FestHubWidgets, ABikeCardResetsAtOnceAndFitsItsHost) {
  FestBikeCardViewController card({"", "Common", Color::white(), 1, "star_preto_big2", {}, "Arrow"});
  card.loadViewIfNeeded();
  // The view is already loaded and no UI step follows, so reset itself has to update the labels,
  // stars and abilities.
  card.reset({"", "Legendary", Color::white(), 5, "star_ruby_big2", {"BikePowerTurbo"}, "Gale"});
  EXPECT_EQ(card.labelName->text(), "Gale");
  EXPECT_FALSE(card.imageStars[4]->isHidden());
  EXPECT_TRUE(card.labelNoAbilities->isHidden());
  // A power whose name could not be a file name shows no picture, only its place.
  card.reset({"", "Common", Color::white(), 1, "", {"BikePower../x"}, "Odd"});
  EXPECT_FALSE(card.imageAbilities[0]->isHidden());
  EXPECT_EQ(card.imageAbilities[0]->image(), nullptr);

  // Half of 190 by 270. The host stands at 30, 40, but the card's frame is in the host's
  // coordinates and must start at 0, 0.
  auto host = View::make<View>(Rect(30, 40, 95, 135));
  card.presentOnView(*host);
  EXPECT_EQ(card.view().superview(), host.get());
  const Rect f = card.view().frame();
  EXPECT_NEAR(f.minX(), 0, 1e-9);
  EXPECT_NEAR(f.minY(), 0, 1e-9);
  EXPECT_NEAR(f.width(), 95, 1e-9);
  EXPECT_NEAR(f.height(), 135, 1e-9);
}

TEST_F(FestHubWidgets, TheProgressBarFillsFromTheLeft) {
  auto bar = View::make<FestProgressView>(Rect(0, 0, 200, 10));
  // The width is the progress times the bar's 200, so 0.5 gives 100. One bar takes all three
  // values in turn, so a fill left behind would show up in the subview count.
  for (const auto& [progress, width] : std::vector<std::pair<double, double>>{{0.5, 100}, {0, 0}, {1, 200}}) {
    bar->setProgress(progress);
    ASSERT_TRUE(bar->viewProgress());
    EXPECT_EQ(bar->viewProgress()->frame(), Rect(0, 0, width, 10)) << progress;
    EXPECT_EQ(bar->subviews().size(), 1u) << "the old fill goes";
  }
  bar->setProgress(0.25);
  // A new size must resize the fill without another setProgress: 0.25 of 400 is 100, and the
  // height follows to 12. layoutIfNeeded makes that happen before the check.
  bar->setFrame(Rect(0, 0, 400, 12));
  bar->layoutIfNeeded();
  EXPECT_EQ(bar->viewProgress()->frame(), Rect(0, 0, 100, 12));
  EXPECT_EQ(bar->viewProgress()->backgroundColor(), Color::rgba(1, 215 / 255.f, 71 / 255.f));
}

TEST_F(FestHubWidgets, TheCollectionPutsMoreStarsFirstThenNames) {
  storedBikes.push_back(12);  // a shop bike's number: not a tournament bike, left out
  FestBikeCollection collection(stored());
  std::vector<std::string> names;
  for (const ShopBikeCardInfo& b : collection.bikes()) names.push_back(b.name);
  // Arrow would be first by name but stands last, so the stars decide before the names do.
  EXPECT_EQ(names, (std::vector<std::string>{"Gale", "Blaze", "Comet", "Arrow"}));
  EXPECT_EQ(collection.bikeTypes(), (std::vector<int>{kGale, kBlaze, kComet, kArrow}));
  const ShopBikeCardInfo& comet = collection.bikes()[2];
  EXPECT_EQ(comet.rarityName, "Rare");
  EXPECT_EQ(comet.imageName, "3_A_S_bike");
  // The collection gives bare power names, while the bike card's values above carry the BikePower
  // prefix.
  EXPECT_EQ(comet.powers, (std::vector<std::string>{"Turbo", "Hog"}));
  // Read once: a later change to the store is not seen by the same collection.
  storedBikes.clear();
  EXPECT_EQ(collection.bikes().size(), 4u);
}

TEST_F(FestHubWidgets, TheShopsCardCountsTheCollectedBikesAndOpensTheGrid) {
  registerShopInterfaceClasses();
  // The function passed in runs a block at once on the calling thread, so such work is done before
  // the call returns.
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  achievements.initialize();
  shop->setAnnouncementCollaborators({ui.window.get(), &achievements, nullptr, nullptr});
  ui.window->setRootViewController(shop);
  ShopViewController::ScreenHooks hooks;
  // The number after the slash comes from this hook, the one before it from the three bikes stored
  // below.
  hooks.festCatalogueBikeCount = [] { return 40; };
  hooks.festBikeCollectionScreen = [this] { return std::make_shared<FestBikeShopViewController>(context()); };
  hooks.buttonSound = [this] { ++sounds; };
  shop->setScreenHooks(hooks);
  storedBikes = {kComet, kGale, kBlaze};
  shop->loadViewIfNeeded();
  ui.step(0.1);
  auto card = std::dynamic_pointer_cast<FestCardForRegularShopViewController>(shop->screenParts().allShopCards.front());
  ASSERT_TRUE(card);
  card->loadViewIfNeeded();
  ASSERT_TRUE(card->shouldShowCard());
  card->layout();
  EXPECT_EQ(card->labelCollectedBikes->text(), "Collected bikes: 3/40");
  card->onPressed();
  ui.step(1);
  EXPECT_EQ(sounds, 1);
  // The cast gives null both when nothing is presented and when another screen is, so this one
  // check covers both.
  EXPECT_NE(dynamic_cast<FestBikeShopViewController*>(shop->presentedViewController()), nullptr);

  // The same card answers differently once the store is empty, so it asks the store again, unlike
  // a collection, which keeps what it read.
  storedBikes.clear();
  EXPECT_FALSE(card->shouldShowCard());
}

// A cell belongs to the grid that made it, so look it up again after open, which replaces the grid
// with a new one that has only the store and the shop to learn the choice from.
struct FestBikeGrid : FestHubWidgets {
  std::shared_ptr<FestBikeShopViewController> grid;
  void open() {
    grid = std::make_shared<FestBikeShopViewController>(context());
    ui.window->setRootViewController(grid);
    ui.step(0.1);
  }
  // Searches the visible cells only, so null means the bike is off screen or absent.
  std::shared_ptr<BikeSwitchViewController> cell(int type) {
    for (const auto& c : grid->collectionView->visibleCells()) {
      auto s = std::dynamic_pointer_cast<BikeSwitchViewController>(c);
      if (s && s->bikeType() == type) return s;
    }
    return nullptr;
  }
  // Sets the switch and then calls the handler by hand, as a user's change would. ASSERT_TRUE
  // returns from this helper alone, so after a missing cell the test goes on with the failure
  // recorded.
  void turn(int type, bool on) {
    auto c = cell(type);
    ASSERT_TRUE(c);
    c->switchSelected->setOn(on);
    c->switchValueChanged();
  }
};

TEST_F(FestBikeGrid, OneSwitchAtATimeAndOnlyTheLastOneStored) {
  open();
  ASSERT_EQ(grid->collectionView->visibleCells().size(), 4u);
  turn(kComet, true);
  EXPECT_EQ(storedSelection, kComet);
  EXPECT_EQ(shop->equippedBike(), kComet);
  turn(kGale, true);
  EXPECT_FALSE(cell(kComet)->switchSelected->isOn());
  EXPECT_TRUE(cell(kGale)->switchSelected->isOn());
  EXPECT_EQ(storedSelection, kGale);
  // One save for Comet and one for Gale. A third would mean that switching Comet off had gone
  // through the handler, which stores 0 for a switch turned off.
  EXPECT_EQ(saves, 2) << "switching the first off on screen stored nothing";
  EXPECT_TRUE(shop->isUsingBikeInfo());
  EXPECT_EQ(shop->equippedBike(), kGale);
  EXPECT_EQ(shop->recentBikes().front(), kGale);

  // Reopened, the grid shows the stored choice; turned off, regular play is back on the shop's bikes.
  open();
  EXPECT_EQ(grid->selectedBike(), kGale);
  EXPECT_TRUE(cell(kGale)->switchSelected->isOn());
  turn(kGale, false);
  // Zero stands for no tournament bike, in the store as well as in the shop and a reopened grid.
  EXPECT_EQ(storedSelection, 0);
  EXPECT_FALSE(shop->isUsingBikeInfo());
  EXPECT_EQ(shop->equippedBike(), 0);
  open();
  EXPECT_EQ(grid->selectedBike(), 0);
}

TEST_F(FestBikeGrid, AbilityRowsAreCentredAndAReusedCellStartsFromItsFirstPlaces) {
  open();
  auto c = cell(kComet);
  ASSERT_TRUE(c);
  std::vector<View*> shown;
  for (std::size_t i = 0; i < 4; ++i) {
    // Comet has two powers, Turbo and Hog, so its two shown rows have been moved to the middle.
    EXPECT_EQ(c->abilities[i]->isHidden(), i >= 2) << i;
    if (i < 2) shown.push_back(c->abilities[i].get());
  }
  EXPECT_EQ(c->abilities[0]->abilityName->text(), "Turbo");
  EXPECT_NEAR(groupCentre(shown), c->bounds().width() / 2, 0.01);
  EXPECT_EQ(c->viewCategory->subviews().size(), 1u);

  // The file's own places of the four rows, from a fresh cell.
  auto fresh = std::dynamic_pointer_cast<BikeSwitchViewController>(InterfaceLoader::loadSelfOwned("BikeSwitchViewController"));
  ASSERT_TRUE(fresh);
  // Setting up the same cell again with four powers must undo the shift left by the two-row
  // layout. If the rows were moved from where they stood, their frames would differ from those of
  // the fresh cell.
  c->setupWithBikeType(kGale, "Gale", "Common", "4_R_G_S_bike", 4, {"Reverse", "Ghost", "Turbo", "Acrobatic"}, false, {}, {});
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(c->abilities[i]->isHidden());
    EXPECT_EQ(c->abilities[i]->frame(), fresh->abilities[i]->frame()) << i;
  }
  EXPECT_EQ(c->viewCategory->subviews().size(), 1u) << "the old star row is replaced";
}

TEST_F(FestBikeGrid, BackDismissesWithTheButtonSound) {
  // The grid is presented from a root here instead of through open, because going back needs a
  // presenter to return to.
  auto root = std::make_shared<ViewController>();
  ui.window->setRootViewController(root);
  grid = std::make_shared<FestBikeShopViewController>(context());
  root->presentViewController(grid, false);
  ui.step(1);
  grid->pressedBack();
  ui.step(1);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace velkor::test
