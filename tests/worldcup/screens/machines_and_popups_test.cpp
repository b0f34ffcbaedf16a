// The World Tour screens on a headless UI with a manual clock, a counting random source and the
// stores of the test: the slot wheel's steps, the part popup's panels, the main screen's header,
// tabs and canvases, the daily bonus and the gem shop's trade.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "WorldCupScreensFixture.hpp"
#include "config/RemoteConfig.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/screens/CareerGemShopViewController.hpp"
#include "worldcup/screens/PartPickedPopupViewController.hpp"
#include "worldcup/screens/SlotMachineViewController.hpp"
#include "worldcup/screens/WCDailyBonusToCollectViewController.hpp"
#include "worldcup/screens/WorldCupBikeCanvasViewController.hpp"
#include "worldcup/screens/WorldCupCanvasMachineViewController.hpp"
#include "worldcup/screens/WorldCupMainViewController.hpp"
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"
#include "../TimeZoneScope.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Seconds in a day; all clocks here count in seconds.
constexpr double kDay = 86400;
constexpr double kInstall = 800000000.0;

// The delegate of a wheel under test. It counts the calls it gets and never starts a spin by
// itself, so a test decides when `spinForPart` runs.
struct Wheel : SlotMachineProtocol {
  int spins = 0, started = 0, finished = 0;
  void spinPressed() override { ++spins; }
  void animationStarted() override { ++started; }
  void animationFinished() override { ++finished; }
  // The range of rarities the wheel is told to expect from its machine, 1 to 3.
  int minRarity() override { return 1; }
  int maxRarity() override { return 3; }
};

// Adds the event's availability and an empty root screen to the ground. The time zone comes first
// among the members, so that it is already in force when the rest is built and dates are worked
// out.
struct Screens : ::testing::Test, WorldCupScreensGround {
  TimeZoneScope zone{"America/Sao_Paulo"};
  UITest ui;
  WorldCupTestEnvironment world{kInstall};
  std::unique_ptr<WorldCupAvailabilityManager> manager = world.manager(true);
  std::shared_ptr<WorldCupBaseViewController> root = std::make_shared<WorldCupBaseViewController>();

  Screens() {
    // The event is unlocked whatever the player has done, which leaves the dates alone to decide
    // whether it is open.
    manager->setUnlockCriteria([](std::optional<double>) { return true; });
    // The event opened on day 0 of its install date: available for 8 more days.
    world.clock->setNow(kInstall + 20 * kDay);
    // There are two clocks, one for the availability and one for the screens' context. Both are
    // set to day 20 so that they agree at the start; a test that moves only one of them changes
    // only what reads that one.
    clockNow.value = kInstall + 20 * kDay;
    ui.window->setRootViewController(root);
    root->loadViewIfNeeded();
  }
  // The ground's context knows nothing of availability. The manager is passed as a plain pointer
  // and stays owned by the fixture.
  WorldCupScreenContext screens() {
    WorldCupScreenContext c = context();
    c.availability = manager.get();
    return c;
  }
  // Context, parts and delegate are set before the view loads, because loading builds the wheel
  // from them. A wheel loaded without parts stays empty, as the test of the empty pool shows. The
  // delegate is not owned and has to outlive the wheel.
  std::shared_ptr<SlotMachineViewController> wheel(Wheel& delegate, const char* nib = SlotMachineViewController::kCommon) {
    auto slot = std::make_shared<SlotMachineViewController>(nib);
    slot->setContext(screens());
    slot->setParts(EggMachine::createCEMWithChanceMultiplier(1)->partsPool());
    slot->setDelegate(&delegate);
    slot->loadViewIfNeeded();
    return slot;
  }
  /// Steps the UI a frame at a time until `done`; the seconds it took.
  double runUntil(const bool& done, int limit = 3000) {
    // The flag is taken by reference, so the loop sees it change when a completion callback runs
    // inside a step. At the limit of 3000 frames, or 30 s, it gives up, so the caller must check
    // the flag as well as the time.
    int frames = 0;
    while (!done && frames < limit) {
      ui.step(0.01);
      ++frames;
    }
    return frames * 0.01;
  }
  // The balance is read through a new wallet each time. This shows what has been stored, and not
  // what some screen's wallet happens to hold in memory.
  std::uint64_t coins() { return screens().softWallet()->quantity(); }
  std::uint64_t gems() { return screens().hardWallet()->quantity(); }
};

TEST(SlotWheel, SanitizedIndicesWrapIntoTheList) {
  struct Case {
    std::int32_t index;
    std::size_t count;
    unsigned expected;
  };
  // Negative indices wrap from the end: -6 in a list of 5 is one full turn and one more step back,
  // which gives 4. An empty list gives 0, so a caller has to check for it before using the index.
  for (const Case& c : {Case{-1, 5, 4}, Case{-6, 5, 4}, Case{7, 5, 2}, Case{3, 5, 3}, Case{4, 0, 0}}) {
    EXPECT_EQ(SlotMachineViewController::sanitizeIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
  }
}

TEST_F(Screens, AWheelWithoutStopPassesTheDrawnPartOnceAndStopsOnItTheSecondTime) {
  Wheel delegate;
  auto slot = wheel(delegate);
  const std::size_t n = slot->parts().size();
  ASSERT_EQ(n, 39u);
  EXPECT_EQ(slot->partIndex(), 0u) << "the first random number is 0";
  // The wheel counts its index downwards. From 0 the part at index 2 is therefore 37 steps away in
  // a list of 39, and not 2.
  const auto drawn = slot->parts()[(slot->partIndex() + 2) % n];
  bool done = false;
  slot->spinForPart(drawn, [&] { done = true; });
  // While the wheel turns, the same button serves as the stop button, and the price is hidden.
  EXPECT_EQ(slot->labelSpin->text(), "STOP");
  EXPECT_TRUE(slot->viewWithSlotPrice->isHidden());
  const double seconds = runUntil(done);
  EXPECT_TRUE(done);
  EXPECT_EQ(slot->partCenter(), drawn);
  // n − 2 steps of 0.1 s to pass it, n more to meet it again, then a second of slowing down (each
  // step may end a frame late).
  EXPECT_GE(seconds, (2.0 * n - 2) * 0.1 + 1.0 - 1e-6);
  // With 39 parts the spin takes 76 steps, so it lasts at least 7.6 s and the second of slowing
  // down, 8.6 s in all. The upper bound allows 78 steps of 0.12 s and 1.1 s, about 10.5 s.
  EXPECT_LE(seconds, (2.0 * n) * 0.12 + 1.1);
  // The label changes back a little after the completion has run, so the UI needs another step
  // before it is read.
  ui.step(0.1);
  EXPECT_EQ(slot->labelSpin->text(), "SPIN");
  EXPECT_EQ(delegate.started, 1);
  EXPECT_GE(delegate.finished, 2) << "once when set up, once when the wheel stopped";
  EXPECT_EQ(BikePart::partWithDictionary(screens().userDefaults().object(slot->partKey())), drawn)
      << "the drawn part is the last part seen";
}

TEST_F(Screens, StopMovesTheDrawnPartCloseAheadOfTheCentre) {
  Wheel delegate;
  auto slot = wheel(delegate);
  const std::size_t n = slot->parts().size();
  const auto drawn = slot->partAbove();
  // The index is kept as a signed number, since taking 5 from it below goes under zero.
  const auto i = static_cast<std::int32_t>(slot->partIndex());
  bool done = false;
  slot->spinForPart(drawn, [&] { done = true; });
  // Pressing the button during a spin means stop; it does not ask the delegate for another spin.
  slot->spin(*slot->buttonSpin);
  EXPECT_FALSE(slot->buttonSpin->isEnabled()) << "disabled until the wheel stops";
  // The drawn part is moved within the list to five places ahead in the direction of travel. From
  // index 0 that is -5, which wraps to 34 of 39.
  EXPECT_EQ(slot->parts()[SlotMachineViewController::sanitizeIndex(i - 5, n)], drawn);
  const double seconds = runUntil(done);
  EXPECT_EQ(slot->partCenter(), drawn);
  // The limit is 6 steps of 0.12 s and 1.1 s, or 1.82 s, against more than 8 s for a spin that
  // runs its full course.
  EXPECT_LE(seconds, 6 * 0.12 + 1.1) << "about five steps and the slowing down";
  ui.step(0.1);
  EXPECT_TRUE(slot->buttonSpin->isEnabled());
}

TEST_F(Screens, AnInterruptedStepEndsTheSpinAtOnceAndRebuildsTheWheel) {
  Wheel delegate;
  auto slot = wheel(delegate);
  bool done = false;
  slot->spinForPart(slot->partBelow(), [&] { done = true; });
  // Half of a 0.1 s step has passed, so the slots are caught while they are moving.
  ui.step(0.05);
  // Cancelling the animations ends the step unfinished. The spin must still call its completion,
  // or whoever waits for the result would wait for good.
  for (const auto& v : slot->slots()) ui.animator.cancelAnimations(*v);
  ui.step(0.01);
  EXPECT_TRUE(done);
  EXPECT_FALSE(slot->isSpinning());
  // The wheel is back to its three slots; a step cut short must not leave an extra one or lose
  // one.
  EXPECT_EQ(slot->slots().size(), 3u);
  EXPECT_EQ(slot->labelSpin->text(), "SPIN");
}

TEST_F(Screens, TheWheelPositionIsStoredAndAnOlderIndexIsReadOnce) {
  Wheel delegate;
  // The first draw is then 40, more than the 39 parts in the pool, which shows that the draw is
  // reduced to the length of the list.
  nextRandom = 40;
  auto first = wheel(delegate);
  EXPECT_EQ(first->partIndex(), 1u) << "40 modulo 39";
  EXPECT_EQ(BikePart::partWithDictionary(screens().userDefaults().object(first->partKey())), first->partCenter());
  auto reopened = wheel(delegate);
  // The counter has moved on since the first wheel was made, so a new draw would not give 40
  // again. The position can only have come from the store.
  EXPECT_EQ(reopened->partIndex(), 1u);

  // An index stored under the older key takes precedence over the stored part: 80 modulo 39 is 2,
  // while the stored part would have given 1.
  defaults.set(first->indexKey(), platform::PlistValue(std::int64_t{80}));
  auto older = wheel(delegate);
  EXPECT_EQ(older->partIndex(), 2u);
  // The older key is removed once it is read. Otherwise it would override every position stored
  // later.
  EXPECT_FALSE(defaults.contains(first->indexKey()));
}

TEST_F(Screens, AnEmptyPoolLeavesTheWheelEmptyAndSpinDisabled) {
  Wheel delegate;
  auto slot = std::make_shared<SlotMachineViewController>();
  slot->setContext(screens());
  slot->setDelegate(&delegate);
  slot->loadViewIfNeeded();
  EXPECT_TRUE(slot->slots().empty());
  EXPECT_FALSE(slot->buttonSpin->isEnabled());
  // The handler is called directly, past the disabled button, and must still not ask the delegate
  // for a spin.
  slot->spin(*slot->buttonSpin);
  EXPECT_EQ(delegate.spins, 0);
  bool done = false;
  slot->spinForPart(nullptr, [&] { done = true; });
  // With nothing to turn, the completion runs at once and within the call, with no step of the UI.
  EXPECT_TRUE(done);
  // There is nothing to check afterwards: the call only has to cope with a wheel that has no
  // parts.
  slot->rearrangePartPicked();
}

TEST_F(Screens, ThePromotionLineShowsOnlyOnTheMachineThatCarriesIt) {
  const double fourthOfJuly = NSDateMissingFunctions::dateWithYear(2014, 7, 4, 12, 0);
  // Builds a manager whose clock stands still at the given time. The promotions end 30 days after
  // the fourth of July, whatever that time is.
  const auto promotions = [&](double now) {
    return std::make_shared<MachinesPromotionManager>(
        fourthOfJuly + 30 * kDay, 24.0f, std::vector<std::string>{},
        MachinesPromotionManager::Collaborators{[now] { return now; }, 2, 4});
  };
  Wheel delegate;
  auto common = wheel(delegate);
  auto rare = wheel(delegate, SlotMachineViewController::kRare);
  EXPECT_TRUE(rare->isRareMachine());
  EXPECT_FALSE(common->isRareMachine());
  EXPECT_TRUE(common->view2xChance->isHidden()) << "no promotion manager";
  // Setting the manager is followed by an explicit `updatePromotion`, which brings the line up to
  // date. Both machines get the same date, so only the kind of machine can make the difference.
  for (auto* slot : {common.get(), rare.get()}) {
    slot->setPromotionManager(promotions(fourthOfJuly));
    slot->updatePromotion();
  }
  // The United States still miss parts of rarity 5: the gem machine carries their promotion.
  EXPECT_TRUE(common->view2xChance->isHidden());
  EXPECT_FALSE(rare->view2xChance->isHidden());
  EXPECT_EQ(rare->label2xChance->text(), "4x CHANCE:");
  EXPECT_EQ(rare->label2xChanceCountry->text(), "USA");
  // Sixty days on is thirty days past the end of the promotions.
  rare->setPromotionManager(promotions(fourthOfJuly + 60 * kDay));
  rare->updatePromotion();
  EXPECT_TRUE(rare->view2xChance->isHidden()) << "after the end, no promotion";
}

// --- part popup

std::shared_ptr<PartPickedPopupViewController> popupFor(Screens& s, BikePart& part, unsigned price) {
  // The popup is put on the screen before it is given its part, so that its views exist when they
  // are filled. The price is what the part sells for if the player already has it.
  auto popup = std::make_shared<PartPickedPopupViewController>();
  popup->setContext(s.screens());
  popup->addControllerOnTopOfController(*s.root);
  popup->setupWithPart(part, s.screens().softWallet(), price);
  s.ui.step(0.01);
  return popup;
}

TEST_F(Screens, ADuplicateShowsItsPriceAndSellingPostsTheBalanceOnce) {
  WorldCupBike& bike = own("Japan", {0});
  int posts = 0;
  // The starting value differs from any balance in this test, so a notification that never came
  // could not pass for a correct one.
  std::uint64_t posted = 99;
  notifications.addObserver(this, SoftWallet::kNotification, nullptr, [&](const platform::Notification& n) {
    ++posts;
    posted = *n.info<std::uint64_t>("quantity");
  });
  // The coins are added silently. The one notification counted below can then only come from the
  // sale.
  screens().softWallet()->increaseValueDoNotNotify(3);
  // The first popup is closed and the second one sells. Comparing both in one test shows that
  // closing sends no notification.
  for (unsigned price : {1u, 3u}) {
    auto popup = popupFor(*this, *bike.partsByRarity()[0], price);
    EXPECT_FALSE(popup->viewWithSellInfo->isHidden());
    EXPECT_TRUE(popup->viewWithCollectInfo->isHidden());
    EXPECT_EQ(popup->labelValueToSellInfo->text(), std::to_string(price));
    if (price == 3) {
      popup->sell(*popup->view().subviews().front());
      ui.step(0.01);
      EXPECT_EQ(root->presentedViewController(), nullptr);
    } else {
      popup->close();
      ui.step(0.01);
    }
  }
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(posted, 3u);
  // Selling for 3 leaves the balance at the 3 coins it had. The sale only announces the balance; a
  // duplicate's coins are credited when the spin is paid, as the coin machine's test shows.
  EXPECT_EQ(coins(), 3u);
  EXPECT_EQ(sounds.sellCount, 1);
}

TEST_F(Screens, ANewPartCountsWhatIsMissingAndFliesIntoItsSlot) {
  struct Case {
    std::vector<int> owned;
    int drawn;
    const char* text;
  };
  // Of the four parts, the ones owned and the one just drawn are taken off: with one owned, 4 - 1
  // - 1 leaves 2. The second case is there for the singular "part".
  for (const Case& c : {Case{{0}, 3, "Only missing 2 parts to complete this bike"},
                        Case{{0, 1}, 3, "Only missing 1 part to complete this bike"}}) {
    // Both cases use the same bike, which would otherwise still have the parts of the case before.
    WorldCupBike::resetAll();
    WorldCupBike& bike = own("Spain", c.owned);
    BikePart& part = *bike.partsByRarity()[static_cast<std::size_t>(c.drawn)];
    auto popup = popupFor(*this, part, 1);
    EXPECT_FALSE(part.hasPart()) << "owned in memory only once collected";
    EXPECT_EQ(popup->labelPartsMissingToComplete->text(), c.text);
    EXPECT_TRUE(popup->imgLockPartR[3]->isHidden()) << "the drawn part's slot shows it owned";
    // Centre and size are noted before the part flies off, as its starting place is what the
    // target is measured from.
    const Point centre = popup->viewWithPartGained->center();
    const Size size = popup->viewWithPartGained->bounds().size;
    const Point d = popup->getDestinationPointOfPart();
    EXPECT_DOUBLE_EQ(d.x, centre.x - size.width / 6) << "the Back part goes left";
    EXPECT_DOUBLE_EQ(d.y, centre.y + size.height / 6) << "and down";
    popup->collect(*popup->view().subviews().front());
    EXPECT_TRUE(part.hasPart());
    // A tenth of a second more than the flight, so that what follows the animation has happened
    // too.
    ui.step(PartPickedPopupViewController::kFlightSeconds + 0.1);
    EXPECT_TRUE(popup->viewWithPartGained->isHidden());
    EXPECT_FALSE(popup->viewWithBikeParts->isHidden());
    EXPECT_EQ(root->presentedViewController(), popup.get()) << "open until closed";
    popup->close();
    ui.step(0.01);
  }
}

TEST_F(Screens, CollectingTheLastPartStartsTheCelebrationOverTheCoveredScreen) {
  WorldCupBike& bike = own("Mexico", {0, 1, 2});
  auto popup = popupFor(*this, *bike.partsByRarity()[3], 1);
  popup->collect(*popup->view().subviews().front());
  ui.step(0.05);
  ui.step(0.05);
  // The celebration is presented by the root itself, so the popup has gone and has not been left
  // underneath.
  EXPECT_NE(dynamic_cast<WorldCupUnlockedBikeAnimationViewController*>(root->presentedViewController()), nullptr);
  EXPECT_EQ(unlocks->log, (std::vector<std::pair<std::string, int>>{{"Mexico", 3}}));
}

// --- main screen and canvases

std::shared_ptr<WorldCupMainViewController> mainScreen(Screens& s) {
  // Opens the main screen over the root and returns it with nothing on top. The balances and bikes
  // are whatever the test set up before the call.
  auto screen = std::make_shared<WorldCupMainViewController>(s.screens());
  s.root->presentViewController(screen, false);
  s.ui.step(0.01);
  // The daily bonus comes up first; these tests leave it.
  if (s.screens().dailyBonus()->hasToCollectTodaysBonus()) {
    EXPECT_NE(dynamic_cast<WCDailyBonusToCollectViewController*>(screen->presentedViewController()), nullptr);
    screen->dismissViewController(false);
    // The covered screen fades back in for about half a second after a popup and takes no touches
    // until then, so the helper waits it out.
    s.ui.step(0.6);
  }
  return screen;
}

TEST_F(Screens, TheHeaderBadgesCountTheSpinsTheBalancesPay) {
  auto screen = mainScreen(*this);
  struct Case {
    std::uint64_t coins, gems;
    bool coinBadge;
    const char* coinSpins;
    bool gemBadge;
  };
  // A coin spin costs 3 and a gem spin 1. So 7 coins give 2 spins and 5 gems give 5, while 2 coins
  // give none and the badge is hidden instead of showing 0.
  for (const Case& c : {Case{2, 0, false, "", false}, Case{7, 5, true, "2", true}}) {
    screen->updateCoinsWithQuantity(c.coins);
    screen->updateGemsWithQuantity(c.gems);
    EXPECT_EQ(screen->lblCoins->text(), std::to_string(c.coins));
    EXPECT_EQ(screen->imageCEMBall->isHidden(), !c.coinBadge);
    EXPECT_EQ(screen->lblCEMSpins->isHidden(), !c.coinBadge);
    if (c.coinBadge) {
      EXPECT_EQ(screen->lblCEMSpins->text(), c.coinSpins);
    }
    EXPECT_EQ(screen->imageREMBall->isHidden(), !c.gemBadge);
    if (c.gemBadge) {
      EXPECT_EQ(screen->lblREMSpins->text(), std::to_string(c.gems));
    }
  }
  // A posted balance reaches the header.
  screens().hardWallet()->increaseValue(4);
  // The header showed 5 from the direct call above, but the wallet itself was empty. The 4 is the
  // posted balance, and it replaces the number shown instead of adding to it.
  EXPECT_EQ(screen->lblGems->text(), "4");
}

TEST_F(Screens, TheScreenOpensOnTheBikesWithTheChosenTabRaised) {
  auto screen = mainScreen(*this);
  EXPECT_EQ(screen->currentCanvasType(), WorldCupCanvasDelegate::Bikes);
  // The canvas type is also the index of its tab. Choosing two tabs one after the other shows that
  // the first one drops back from 10 to 20 when the second is raised.
  for (int type : {WorldCupCanvasDelegate::GemShop, WorldCupCanvasDelegate::CoinMachine}) {
    screen->updateCanvasTo(type);
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(screen->tabViews[static_cast<std::size_t>(i)]->frame().minY(), i == type ? 10 : 20);
      EXPECT_EQ(screen->tabSelected[static_cast<std::size_t>(i)]->isHidden(), i != type);
    }
  }
  EXPECT_NE(screen->labelTimeLeftToGetBikes->text(), "Expired");
  // A new screen starts on the bikes again, although the last tab chosen was the coin machine: the
  // choice is not kept.
  auto again = std::make_shared<WorldCupMainViewController>(screens());
  again->loadViewIfNeeded();
  EXPECT_EQ(again->currentCanvasType(), WorldCupCanvasDelegate::Bikes);
}

TEST_F(Screens, AnExpiredEventLeavesOnlyTheBackButtonAndTheCompletedBikes) {
  // Day 30 is past the 8 days that were left on day 20. The clock is moved before the screen is
  // made, so it opens as expired.
  world.clock->setNow(kInstall + 30 * kDay);
  auto screen = mainScreen(*this);
  for (const auto& b : screen->buttons) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(screen->labelTimeLeftToGetBikes->text(), "Expired");
  auto* canvas = dynamic_cast<WorldCupBikeCanvasViewController*>(screen->currentCanvas());
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->cardLists.empty());
  // No bike is complete yet, so there are no cards, and the content is just 10 points wide.
  EXPECT_DOUBLE_EQ(canvas->scrollView().contentSize().width, 10);
  complete("Brazil");
  screen->updateCanvasTo(WorldCupCanvasDelegate::Bikes);
  // The canvas is fetched again, as the pointer taken before `updateCanvasTo` may no longer be the
  // one on the screen.
  canvas = dynamic_cast<WorldCupBikeCanvasViewController*>(screen->currentCanvas());
  ASSERT_EQ(canvas->cardLists.size(), 1u);
  EXPECT_EQ(canvas->cardLists[0]->bike(), WorldCupBike::bikeWithCountry("Brazil"));
}

TEST_F(Screens, GetItOpensTheMachineThatCanStillGiveTheMissingParts) {
  auto screen = mainScreen(*this);
  auto* canvas = dynamic_cast<WorldCupBikeCanvasViewController*>(screen->currentCanvas());
  ASSERT_NE(canvas, nullptr);
  canvas->pressedGetItForBike(*WorldCupBike::bikeWithCountry("Japan"));
  EXPECT_EQ(screen->currentCanvasType(), WorldCupCanvasDelegate::CoinMachine) << "Japan's parts are all common";
  screen->updateCanvasTo(WorldCupCanvasDelegate::Bikes);
  canvas = dynamic_cast<WorldCupBikeCanvasViewController*>(screen->currentCanvas());
  // The United States have parts of rarity 5, which only the gem machine can give, so the choice
  // of machine depends on what is still missing.
  canvas->pressedGetItForBike(*WorldCupBike::bikeWithCountry("United States"));
  EXPECT_EQ(screen->currentCanvasType(), WorldCupCanvasDelegate::GemMachine);
}

TEST_F(Screens, ACoinSpinChargesRefundsDuplicatesAndHoldsTheTabsUntilTheWheelStops) {
  auto screen = mainScreen(*this);
  screen->updateCanvasTo(WorldCupCanvasDelegate::CoinMachine);
  auto* canvas = dynamic_cast<WorldCupCEMCanvasViewController*>(screen->currentCanvas());
  ASSERT_NE(canvas, nullptr);
  // Too few coins: the coins help, nothing spent.
  screens().softWallet()->increaseValue(2);
  // A spin costs 3 coins and there are only 2, so the help opens and the balance checked below
  // stays as it was.
  canvas->spinPressed();
  ui.step(0.01);
  EXPECT_NE(dynamic_cast<WorldCupSoftHelpViewController*>(screen->presentedViewController()), nullptr);
  EXPECT_EQ(coins(), 2u);
  screen->dismissViewController(false);
  ui.step(0.6);

  screens().softWallet()->increaseValue(1);
  canvas->spinPressed();
  // The coins are taken as soon as spin is pressed, before the wheel has moved. Leaving during the
  // animation therefore does not give a free spin.
  EXPECT_EQ(coins(), 0u) << "a new part leaves nothing";
  EXPECT_FALSE(screen->buttons[0]->isEnabled()) << "tabs held during the spin";
  bool popup = false;
  // The limit of 2000 frames is 20 s, well above the 10.5 s that a full spin may take.
  for (int i = 0; i < 2000 && !popup; ++i) {
    ui.step(0.01);
    popup = dynamic_cast<PartPickedPopupViewController*>(screen->presentedViewController()) != nullptr;
  }
  ASSERT_TRUE(popup);
  // By the time the popup is up the tabs work again; they are held only while the wheel turns.
  EXPECT_TRUE(screen->buttons[0]->isEnabled());
  EXPECT_EQ(events.back(), "[WC] CEM - Desbloqueou peca");
  EXPECT_EQ(eventParameters.back().count("peca"), 1u);
  screen->dismissViewController(false);
  ui.step(0.6);

  // Every part of the coin machine owned: the next spin is a duplicate worth a coin.
  for (const auto& part : canvas->machine()->partsPool()) part->bike()->partPicked(*part);
  screens().softWallet()->increaseValue(3);
  canvas->spinPressed();
  // The price of 3 is taken and 1 coin comes back for the duplicate, both before the wheel stops.
  EXPECT_EQ(coins(), 1u);
}

TEST_F(Screens, AGemDuplicateCostsAGemAndPaysThreeCoins) {
  auto screen = mainScreen(*this);
  screen->updateCanvasTo(WorldCupCanvasDelegate::GemMachine);
  auto* canvas = dynamic_cast<WorldCupREMCanvasViewController*>(screen->currentCanvas());
  ASSERT_NE(canvas, nullptr);
  // With no gems the press opens the gem help in place of a spin.
  canvas->spinPressed();
  ui.step(0.01);
  EXPECT_NE(dynamic_cast<WorldCupHardHelpViewController*>(screen->presentedViewController()), nullptr);
  screen->dismissViewController(false);
  ui.step(0.6);
  // Every part in the pool is owned from here on, so the result is a duplicate whichever part is
  // drawn.
  for (const auto& part : canvas->machine()->partsPool()) part->bike()->partPicked(*part);
  screens().hardWallet()->increaseValue(2);
  canvas->spinPressed();
  // One of the 2 gems is spent, and the duplicate is paid in coins: a gem machine gives back 3,
  // not the single coin of the coin machine.
  EXPECT_EQ(gems(), 1u);
  EXPECT_EQ(coins(), 3u);
}

// --- daily bonus and gem shop

TEST_F(Screens, TheDayCardsOfTheThirdDayAndAnEarlyCloseAfterCollecting) {
  auto bonus = screens().dailyBonus();
  // Two days are collected one after the other with the clock moved on by a day each time, which
  // makes the next one the third day of the row.
  for (int day = 0; day < 2; ++day) {
    bonus->collect();
    clockNow.value += kDay;
  }
  // The popup gets a context of its own, so it can know of the two days only through the shared
  // defaults.
  ASSERT_TRUE(WCDailyBonusToCollectViewController::addDailyBonusViewIfNecessaryOnTopOfController(*root, screens()));
  ui.step(0.01);
  auto* popup = dynamic_cast<WCDailyBonusToCollectViewController*>(root->presentedViewController());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->btnClose->isHidden()) << "no way out but collecting";
  struct Card {
    bool button;
    const char* text;
    const char* background;
  };
  // The expected cards for day three: the days before are collected, today's has the button, and
  // the later ones count from today, so day 4 is tomorrow and day 5 is 2 days away.
  const Card cards[] = {{false, "Collected", "WC_GreenBgSeta"},
                        {false, "Collected", "WC_GreenBgSeta"},
                        {true, "", "WC_YellowBgSeta"},
                        {false, "Come back tomorrow", "WC_BlueBgSeta"},
                        {false, "Come back in 2 days", "WC_BlueBgSquare"}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    const DailyCardView& card = *popup->viewForDay[i];
    EXPECT_EQ(card.labelCurrentDay->text(), "DAY " + std::to_string(i + 1));
    EXPECT_EQ(!card.buttonToCollect->isHidden(), cards[i].button);
    if (!cards[i].button) {
      EXPECT_EQ(card.labelInformationText->text(), cards[i].text);
    }
    EXPECT_EQ(card.imageBackground->image()->name(), Image::named(std::string(cards[i].background) + ".png")->name());
  }
  popup->pressedCollect(*popup->viewForDay[2]->buttonToCollect);
  // Two gems came from the days collected above and the third from this press.
  EXPECT_EQ(gems(), 3u) << "a gem a day";
  EXPECT_FALSE(popup->btnClose->isHidden());
  EXPECT_EQ(popup->viewForDay[2]->labelInformationText->text(), "Collected");
  // Collecting also plans a close for later. Closing by hand has to cancel it, or it would still
  // run after the popup has gone.
  EXPECT_TRUE(popup->closeScheduled());
  popup->pressedClose(*popup->btnClose);
  EXPECT_FALSE(popup->closeScheduled()) << "the pending close is cancelled";
  ui.step(0.01);
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(Screens, TheGemShopRowAndItsCoinTrade) {
  auto shop = std::make_shared<CareerGemShopViewController>();
  shop->setContext(screens());
  shop->loadViewIfNeeded();
  ASSERT_EQ(shop->controllers.size(), 8u) << "six packs, the trade and the video card";
  EXPECT_EQ(shop->controllers[0]->productIdentifier(), "velkorfree.onegem");
  EXPECT_EQ(shop->controllers[7]->cardTitle(), "2 coins");
  EXPECT_EQ(shop->controllers[7]->price(), "FREE");
  // The trade's price is in coins, and it is the number the purchases below are tested against.
  EXPECT_EQ(shop->controllers[6]->price(), "360");
  // The cards are laid out in a row with 10 points between one card's right edge and the next
  // one's left.
  for (std::size_t i = 1; i < shop->controllers.size(); ++i) {
    EXPECT_DOUBLE_EQ(shop->controllers[i]->view().frame().minX(),
                     shop->controllers[i - 1]->view().frame().maxX() + 10);
  }
  screens().softWallet()->increaseValue(359);
  shop->buyCoinsWithProductIdentifier("kShop_onegem_withcoins");
  // One coin short of 360 changes neither balance: a trade is made in full or not at all.
  EXPECT_EQ(coins(), 359u);
  EXPECT_EQ(gems(), 0u);
  screens().softWallet()->increaseValue(1);
  shop->buyCoinsWithProductIdentifier("kShop_onegem_withcoins");
  // The exact price is enough, and takes the balance down to 0 for one gem.
  EXPECT_EQ(coins(), 0u);
  EXPECT_EQ(gems(), 1u);
  auto* video = dynamic_cast<CareerShopCardVideoViewController*>(shop->controllers[7].get());
  ASSERT_NE(video, nullptr);
  // The reward comes with the report that the video was seen to its end, and is the 2 coins named
  // in the card's title.
  video->watchedFullVideo();
  EXPECT_EQ(coins(), 2u);
}

}  // namespace
}  // namespace velkor::test
