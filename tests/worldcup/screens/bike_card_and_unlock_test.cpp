// The country bike cards, the bike-unlocked celebration and the event's popup convention, on a
// headless UI with a manual clock and a real shop.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "WorldCupScreensFixture.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceReader.hpp"
#include "shop/ShopFixedCards.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "worldcup/screens/WorldCupBikeShopViewController.hpp"
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Stands in for the canvas that holds the cards: it passes a switch change on to all of them and
// notes which bikes were asked for.
struct Cards : WorldCupBikeCardDelegate {
  std::vector<std::shared_ptr<WorldCupBikeCardViewController>> cards;
  std::vector<WorldCupBike*> gotIt;
  void changedSwitchValue() override {
    // Every card is refreshed, the sender too, since switching one bike on has to show as off on
    // the others.
    for (const auto& c : cards) c->updateBikeSwitch();
  }
  void pressedGetItForBike(WorldCupBike& bike) override { gotIt.push_back(&bike); }
  // Delegate, context and bike are set before the view loads, so the card is filled on loading.
  // The returned reference stays valid as more cards are added, because the list holds shared
  // pointers and growing it does not move the cards.
  WorldCupBikeCardViewController& add(WorldCupBike& bike, const WorldCupScreenContext& context) {
    auto card = std::make_shared<WorldCupBikeCardViewController>();
    card->setParent(this);
    card->setContext(context);
    card->setBike(&bike);
    card->loadViewIfNeeded();
    cards.push_back(card);
    return *card;
  }
};

// The ground is a base and the UI a member, so the UI is built after the stores and the shop and
// torn down before them.
struct WorldCupScreens : ::testing::Test, WorldCupScreensGround {
  UITest ui;
  WorldCupScreens() { registerWorldCupScreens(); }
};

TEST_F(WorldCupScreens, AnIncompleteCardShowsItsOwnedSlotsOnYellowAndLocksTheOthers) {
  Cards canvas;
  auto& card = canvas.add(own("United States", {0, 2}), context());
  EXPECT_EQ(card.labelCountry->text(), "USA");
  EXPECT_FALSE(card.viewBikeParts->isHidden());
  EXPECT_TRUE(card.viewBikeComplete->isHidden());
  EXPECT_TRUE(card.viewBikeRating->isHidden());
  EXPECT_FALSE(card.buttonGetIt->isHidden());
  for (std::size_t slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    // Slots follow the order of rarity, the same order `own` uses for its positions.
    const bool owned = slot == 0 || slot == 2;
    EXPECT_EQ(card.imgLockPartR[slot]->isHidden(), owned);
    EXPECT_DOUBLE_EQ(card.imageR[slot]->alpha(), owned ? 1.0 : 0.9);
    // The images are compared by name, with the expected one looked up in the same way, so a
    // suffix or path handled by the lookup does not matter.
    EXPECT_EQ(card.imgBackgroundPartR[slot]->image()->name(),
              Image::named(owned ? WorldCupBikeCardViewController::kOwnedBackground
                                 : WorldCupBikeCardViewController::kMissingBackground)->name());
    // The star row is added as a subview. Filling a slot without removing the old row would leave
    // two, which the second fill below would reveal.
    EXPECT_EQ(card.viewPartRatityR[slot]->subviews().size(), 1u);
  }
  // Refilled after another part arrives, each slot still holds one star row.
  own("United States", {1});
  card.setBike(WorldCupBike::bikeWithCountry("United States"));
  EXPECT_TRUE(card.imgLockPartR[1]->isHidden());
  EXPECT_EQ(card.viewPartRatityR[1]->subviews().size(), 1u);
  card.pressedGetIt(*card.buttonGetIt);
  // The card passes on the very bike object, so the pointers can be compared.
  EXPECT_EQ(canvas.gotIt, std::vector<WorldCupBike*>{WorldCupBike::bikeWithCountry("United States")});
}

TEST_F(WorldCupScreens, OneCompleteBikeSwitchedOnTurnsTheOthersOff) {
  Cards canvas;
  auto& brazil = canvas.add(complete("Brazil"), context());
  auto& japan = canvas.add(complete("Japan"), context());
  EXPECT_FALSE(brazil.viewBikeComplete->isHidden());
  EXPECT_TRUE(brazil.viewBikeParts->isHidden());
  EXPECT_EQ(brazil.viewBikeRating->subviews().size(), 1u);
  EXPECT_FALSE(brazil.switchTurnBikeOnOff->isOn());

  brazil.switchTurnBikeOnOff->setOn(true);
  // Setting the switch from code is followed by a direct call of the handler, which does what a
  // touch on the control would set off.
  brazil.switchValueChanged(*brazil.switchTurnBikeOnOff);
  EXPECT_TRUE(shop.isUsingWorldCupBike("Brazil"));
  japan.switchTurnBikeOnOff->setOn(true);
  japan.switchValueChanged(*japan.switchTurnBikeOnOff);
  // Nothing was called on Brazil's card itself. Its switch goes off because the change reaches
  // `Cards::changedSwitchValue`, which makes each card read the state again.
  EXPECT_FALSE(brazil.switchTurnBikeOnOff->isOn());
  EXPECT_TRUE(japan.switchTurnBikeOnOff->isOn());
  EXPECT_EQ(shop.equippedBike(), 30);

  japan.switchTurnBikeOnOff->setOn(false);
  japan.switchValueChanged(*japan.switchTurnBikeOnOff);
  EXPECT_FALSE(shop.isUsingWorldCupBike("Japan"));
  // Switching the bike in use off leaves none of the two in use: the shop does not fall back to
  // Brazil, which was on before.
  EXPECT_FALSE(shop.isUsingWorldCupBike("Brazil"));
  EXPECT_FALSE(brazil.switchTurnBikeOnOff->isOn());
}

TEST_F(WorldCupScreens, TheCelebrationReportsTheBikeOnceAndIgnoresTouchesUntilTheBikeHasGrownIn) {
  auto root = std::make_shared<WorldCupBaseViewController>();
  ui.window->setRootViewController(root);
  WorldCupBike& italy = complete("Italy");
  auto screen = WorldCupUnlockedBikeAnimationViewController::addOnTopOfController(*root, italy, context());
  EXPECT_EQ(root->presentedViewController(), screen.get());
  // The report is already there before any time has passed, so it belongs to presenting the screen
  // and not to the end of its animation.
  EXPECT_EQ(unlocks->log, (std::vector<std::pair<std::string, int>>{{"Italy", 3}}));
  EXPECT_EQ(events, std::vector<std::string>{"[WC] Desbloqueou moto Italy"});
  EXPECT_EQ(sounds.bikeEarnedCount, 1);
  EXPECT_EQ(screen->lblBikeName->text(), "Italy");

  ui.step(0.4);
  // The tap comes at 0.4 s. The next check is at 0.7 s, which leaves time for a wrongly accepted
  // touch to dismiss the screen.
  ui.tap(284, 160);
  ui.step(0.3);
  EXPECT_EQ(root->presentedViewController(), screen.get()) << "a touch before 0.8 s does nothing";
  EXPECT_DOUBLE_EQ(screen->imageGlow->alpha(), 1.0);
  // This brings the clock to 0.9 s, just past the 0.8 s from which touches count.
  ui.step(0.2);
  EXPECT_TRUE(screen->acceptsTouches());
  EXPECT_DOUBLE_EQ(screen->imageFlare->alpha(), 0.0) << "the flare has faded out by the end";
  ui.tap(284, 160);
  ui.step(0.1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(unlocks->log.size(), 1u) << "reported once, when presented";
}

TEST_F(WorldCupScreens, APopupBlanksTheCoveredScreenAndFadesItBackBeforeItTakesTouches) {
  auto root = std::make_shared<WorldCupBaseViewController>();
  ui.window->setRootViewController(root);
  root->loadViewIfNeeded();
  auto popup = std::make_shared<WorldCupBaseViewController>();
  WorldCupBaseViewController::presentPopup(*root, popup);
  ui.step(0.01);
  EXPECT_EQ(popup->modalPresentationStyle(), ModalPresentationStyle::OverCurrentContext);
  // `presentation()` gives the value on the screen in the middle of an animation, whereas
  // `alpha()` gives the one set on the view. Only the first can show the fade under way.
  EXPECT_NEAR(root->view().presentation().alpha, 0.0, 0.05);
  EXPECT_FALSE(root->view().isUserInteractionEnabled());
  ui.step(0.3);
  EXPECT_GT(root->view().presentation().alpha, 0.3);
  // At 0.31 s the covered screen is partly visible again but still takes no touches. They come
  // back only with the end of the fade, by 0.61 s.
  EXPECT_FALSE(root->view().isUserInteractionEnabled());
  ui.step(0.3);
  EXPECT_DOUBLE_EQ(root->view().alpha(), 1.0);
  EXPECT_TRUE(root->view().isUserInteractionEnabled());
}

TEST_F(WorldCupScreens, TheShopsCardCountsTheCompletedBikesAndTheListKeepsOneInUse) {
  WorldCupCardForRegularShopViewController card;
  card.loadViewIfNeeded();
  int n = 0;
  // The card asks for the number through this callback, so changing `n` is enough and the card
  // need not be made again.
  card.count = [&] { return n; };
  EXPECT_FALSE(card.shouldShowCard()) << "no card before the first complete bike";
  complete("Brazil");
  complete("Japan");
  n = static_cast<int>(WorldCupBike::bikesCompleted().size());
  EXPECT_TRUE(card.shouldShowCard());
  card.layout();
  EXPECT_EQ(card.labelCollected->text(), "Collected bikes: 2/13");

  auto root = std::make_shared<WorldCupBaseViewController>();
  ui.window->setRootViewController(root);
  auto list = std::make_shared<WorldCupBikeShopViewController>(&shop);
  root->presentViewController(list, false);
  // The step lets the list lay out its cells; they are read from the visible ones below.
  ui.step(0.1);
  ASSERT_EQ(list->bikes().size(), 2u);
  std::vector<WorldCupBikeShopCell*> cells;
  for (const auto& c : list->collectionView->visibleCells()) cells.push_back(dynamic_cast<WorldCupBikeShopCell*>(c.get()));
  ASSERT_EQ(cells.size(), 2u);
  // Each cell is switched on in turn without switching the one before it off. The last one has to
  // win, and the first one's switch has to follow by itself.
  for (WorldCupBikeShopCell* cell : cells) {
    cell->switchBikeSelected->setOn(true);
    cell->switchValueChanged(*cell->switchBikeSelected);
  }
  EXPECT_FALSE(cells[0]->switchBikeSelected->isOn()) << "the bike switched on before is off";
  EXPECT_TRUE(cells[1]->switchBikeSelected->isOn());
  EXPECT_TRUE(shop.isUsingWorldCupBike(cells[1]->bike()->countryKey()));
}

TEST_F(WorldCupScreens, TheEventsInterfaceFilesBindToTheirScreens) {
  registerShopInterfaceClasses();
  // Missing images are collected in a list that other tests may already have added to, so it is
  // compared with its state before this test.
  const auto missingBefore = InterfaceReader::missingImages();
  int loaded = 0;
  for (const auto& file : InterfaceLoader::allFiles()) {
    // `rfind` with position 0 can match only at the start, which makes this a test for the prefix.
    if (file.filename().string().rfind("WorldCup", 0) != 0) continue;
    SCOPED_TRACE(file.string());
    const std::string owner = InterfaceLoader::ownerClassOf(file);
    auto instance = InterfaceLoader::makeOwner(owner);
    // A file of a popup class of the menus is checked by the menus' tests.
    if (owner.rfind("WorldCup", 0) != 0) continue;
    ASSERT_TRUE(instance) << owner << " is not registered";
    ++loaded;
    EXPECT_NO_THROW(InterfaceLoader::loadFile(file, instance.get()));
  }
  // Without a lower bound the test would pass even if no file were found and the loop did nothing.
  EXPECT_GE(loaded, 6);
  EXPECT_EQ(InterfaceReader::missingImages(), missingBefore) << "an image the files name is not among the resources";
}

}  // namespace
}  // namespace velkor::test
