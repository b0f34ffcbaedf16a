// The bonus round's wheel and offer: where a stop press lands, the wheel turning to it, the
// offer at the won discount after the flashing and the animation, and leaving the offer.
#include <gtest/gtest.h>

#include <memory>

#include "../../platform/ui/UITestSupport.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/AlertController.hpp"
#include "support/TempDir.hpp"
#include "userlevels/screens/BonusRoundScreens.hpp"

namespace velkor {
namespace {

using platform::PlistValue;
using platform::ui::ViewController;

TEST(BonusRoundWheel, AStopPressLandsInsideASectorAwayFromItsEdges) {
  struct Case {
    float p, stop;
    int discount;
  };
  // The stop can lie a little behind p or ahead of it: 0.35 goes back to 0.325, 0.25 on to 0.275,
  // and 0.95 crosses the end of the turn to 0.0625. Discount 0 is the fifty percent offer and 1
  // the forty percent one.
  for (const Case& c : {Case{0.35f, 0.325f, 1}, Case{0.95f, 0.0625f, 0}, Case{0.15f, 0.125f, 0}, Case{0.25f, 0.275f, 1},
                        Case{0.5f, 0.575f, 0}, Case{0.65f, 0.625f, 0}, Case{0.75f, 0.775f, 1}, Case{0.85f, 0.825f, 1}}) {
    SCOPED_TRACE(c.p);
    const float s = BonusRoundViewController::stopPositionForTurn(c.p);
    EXPECT_NEAR(s, c.stop, 1e-5);
    EXPECT_EQ(BonusRoundViewController::discountForStop(s), c.discount);
  }
  // Behind p the wheel stops at once; ahead of it, across the end of the turn when needed.
  EXPECT_TRUE(BonusRoundViewController::reachesStop(0.36f, 0.325f));
  // Comparing the two numbers alone would be wrong near the wrap: 0.96 is greater than 0.0625, yet
  // the wheel has still to come round to it. At 0.05 with a stop of 0.825 it is the other way
  // about, and the stop counts as passed.
  EXPECT_FALSE(BonusRoundViewController::reachesStop(0.96f, 0.0625f));
  EXPECT_FALSE(BonusRoundViewController::reachesStop(0.02f, 0.0625f));
  EXPECT_TRUE(BonusRoundViewController::reachesStop(0.07f, 0.0625f));
  EXPECT_TRUE(BonusRoundViewController::reachesStop(0.05f, 0.825f)) << "wrapped past a high stop";
  EXPECT_EQ(BonusRoundViewController::highlightedImageForStop(0.0625f), "spin_wheel_50a.png");
  EXPECT_EQ(BonusRoundViewController::highlightedImageForStop(0.825f), "spin_wheel_40b.png");
}

// Holds what the wheel and the offer ask of the rest of the game: test group, owned bikes,
// defaults, clock and shop. Tests change the fields between steps and read back the recorded
// events and purchases.
struct BonusRound {
  test::UITest ui;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  int group = 0;
  std::array<bool, 3> owned{false, false, false};
  std::vector<std::string> steps, bought;
  // The shop's answer is held here, so a test can look at the offer while a purchase is under way
  // and then finish it.
  std::function<void(bool)> pendingPurchase;
  std::shared_ptr<ViewController> race = std::make_shared<ViewController>();

  BonusRound() {
    ui.clock->setNow(694267200);
    // The shared clock outlives this object unless it is cleared, so the destructor resets it.
    platform::Clock::setShared(ui.clock);
    ui.window->setRootViewController(race);
  }
  ~BonusRound() { platform::Clock::setShared(nullptr); }

  BonusRoundContext context() {
    BonusRoundContext c;
    // Asking under another test name yields 9, so a wrong name can't pass for group 0.
    c.abTestGroup = [this](const std::string& test) { return test == "kABTest_bonusround_defaulton" ? group : 9; };
    c.bikesBought = [this] { return owned; };
    c.environment.defaults = &defaults;
    c.environment.deviceClock = ui.clock;
    c.environment.calendar = platform::Calendar::utc();
    // One pair of thresholds, 4 and 2: a call with 3 and 2 is refused below, one with 4 and 2 gets
    // the wheel.
    c.environment.thresholds = {PlistValue(PlistValue::Array{PlistValue(4), PlistValue(2)})};
    c.sendEvent = [this](const std::string&, const PlistValue::Dictionary& p) { steps.push_back(p.at("Step").stringValue()); };
    // The price contains the product id, so a label's text shows which product it was filled from.
    c.shop.priceOf = [](const std::string& id) { return "$" + id; };
    c.shop.owned = [this](int bike) { return owned[static_cast<std::size_t>(bike)]; };
    c.shop.buy = [this](const std::string& id, const std::string& source, std::function<void(bool)> answered) {
      EXPECT_EQ(source, "BonusRound");
      bought.push_back(id);
      pendingPurchase = std::move(answered);
    };
    return c;
  }
  void run(double seconds) {
    // Time passes in steps of a hundredth, and the main run loop is pumped after each so that
    // queued work runs too. The step count rounds up: 2.345 seconds make 235 steps, or 2.35.
    for (double t = 0; t < seconds; t += 0.01) {
      ui.step(0.01);
      platform::RunLoop::main().pump();
    }
  }
  // Null when nothing is presented or when it is another kind of controller, which lets tests
  // check for the wheel's absence.
  BonusRoundViewController* wheel() const { return dynamic_cast<BonusRoundViewController*>(race->presentedViewController()); }
};

TEST(BonusRoundWheel, OnlyGroupZeroWithABikeToSellGetsTheWheelAndItCountsWhenShown) {
  {
    // The block ends this round before the next is built; otherwise its destructor would clear the
    // shared clock that the second one had set.
    BonusRound r;
    r.group = 1;
    EXPECT_FALSE(showBonusRoundOnTopOfController(*r.race, 4, 2, r.context()));
    r.group = 0;
    r.owned = {true, true, true};
    EXPECT_FALSE(showBonusRoundOnTopOfController(*r.race, 4, 2, r.context()));
    EXPECT_FALSE(r.defaults.contains(BonusRoundRequirementEvaluator::kTimesShownKey)) << "no count without a wheel";
    EXPECT_EQ(r.race->presentedViewController(), nullptr);
  }
  BonusRound r;
  EXPECT_FALSE(showBonusRoundOnTopOfController(*r.race, 3, 2, r.context()));
  EXPECT_TRUE(showBonusRoundOnTopOfController(*r.race, 4, 2, r.context()));
  EXPECT_NE(r.wheel(), nullptr);
  // One refused call and one shown wheel leave a count of 1.
  EXPECT_EQ(r.defaults.object(BonusRoundRequirementEvaluator::kTimesShownKey).intValue(), 1);
  EXPECT_EQ(r.steps, std::vector<std::string>{"Print"});
}

TEST(BonusRoundWheel, SpinAndStopLeadToTheOfferAtTheWonDiscountAndCloseAsksFirst) {
  BonusRound r;
  ASSERT_TRUE(showBonusRoundOnTopOfController(*r.race, 5, 3, r.context()));
  r.run(0.5);
  BonusRoundViewController* wheel = r.wheel();
  ASSERT_TRUE(wheel && wheel->btnSpinStop);
  // The same button starts the wheel and, pressed while it turns, picks the stop.
  wheel->pressedSpin();
  EXPECT_TRUE(wheel->isTurning());
  r.run(2.345);  // two turns and p = 0.35
  wheel->pressedSpin();
  // Right after the press this gives the stop chosen for p = 0.35, not the place where the press
  // found the wheel.
  EXPECT_NEAR(wheel->porcentagemExibida(), 0.325f, 0.01f);
  r.run(0.02);
  EXPECT_FALSE(wheel->isTurning()) << "a stop behind p is taken at once";
  EXPECT_TRUE(wheel->wheelON());
  EXPECT_FALSE(wheel->btnSpinStop->isUserInteractionEnabled());
  // At about 2 seconds there is no offer yet; after 2.3 more it is there.
  r.run(2.0);
  EXPECT_FALSE(wheel->offer()) << "the offer waits for the flashing and the animation";
  r.run(2.3);
  auto offer = wheel->offer();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->discount(), 1);
  EXPECT_EQ(offer->ultraProductIdentifier(), "velkorpaid.ultraoffer40off");
  EXPECT_EQ(offer->btnBuyUltraBike->currentTitle(), "$velkorpaid.ultraoffer40off");
  EXPECT_EQ(offer->lblOldPriceGhostBike->text(), "$velkorpaid.ghostBike");

  offer->pressedClose();
  auto* alert = dynamic_cast<platform::ui::AlertController*>(offer->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->message(), "If you leave this screen, the offer won't be valid anymore!");
  // Takes the alert away and leaves the offer up, as if the player had stayed.
  offer->dismissViewController(false);
  r.run(0.1);

  offer->startBuyProcessForIdentifier(offer->ultraProductIdentifier());
  EXPECT_FALSE(offer->viewLoading->isHidden());
  // Ownership changes before the answer arrives, so the offer finds the bike owned when it swaps
  // the buy panel for the text.
  r.owned[0] = true;
  r.pendingPurchase(true);
  EXPECT_TRUE(offer->hasMadePurchase());
  EXPECT_TRUE(offer->viewUltraBuy->isHidden());
  EXPECT_FALSE(offer->viewUltraHasItText->isHidden());
  offer->pressedClose();
  r.run(1);
  EXPECT_EQ(r.race->presentedViewController(), nullptr) << "after a purchase close leaves at once, with the wheel";
  // The order matters too: the first close was an attempt to leave, the last one left after a
  // purchase.
  EXPECT_EQ(r.steps, (std::vector<std::string>{"Print", "TryLeave", "TryPurchase", "PurchaseSuccessful", "LeavePurchased"}));
}

TEST(BonusRoundWheel, APressNearTheEndOfATurnWrapsToTheFiftyPercentSector) {
  BonusRound r;
  ASSERT_TRUE(showBonusRoundOnTopOfController(*r.race, 4, 2, r.context()));
  BonusRoundViewController* wheel = r.wheel();
  r.run(0.1);
  wheel->pressedSpin();
  // The loop rounds this up to 96 steps, so the press comes near 0.96 and the stop is 0.0625 of
  // the next turn. Some 0.05 seconds later the wheel is just past the wrap and short of it;
  // another 0.2 take it beyond.
  r.run(0.955);
  wheel->pressedSpin();
  EXPECT_NEAR(wheel->porcentagemExibida(), 0.0625f, 0.01f);
  r.run(0.05);
  EXPECT_TRUE(wheel->isTurning()) << "it turns on past the wrap";
  r.run(0.2);
  EXPECT_FALSE(wheel->isTurning());
  r.run(4.5);
  ASSERT_TRUE(wheel->offer());
  EXPECT_EQ(wheel->offer()->discount(), 0);
  EXPECT_EQ(wheel->offer()->ghostProductIdentifier(), "velkorpaid.ghostoffer50off");
}

}  // namespace
}  // namespace velkor
