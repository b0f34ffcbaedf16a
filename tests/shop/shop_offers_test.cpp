// The bike offers between races on a window driven by a manual clock: the level counter's offer
// points in both editions, the rotation, offers held back by a race or a due rating, the alert and
// its answers, the custom popup of the A/B groups above 1, and the offer a minute after a purchase.
#include <gtest/gtest.h>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/OfferBikePopUpViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using platform::ui::AlertController;

// Keeps the three offer steps as "verb product" lines in call order. The overrides do not call the
// base class, so these steps stop here and never reach the sink. Tests compare the whole log to
// catch a step too many, or its last line for the latest answer.
struct Steps : VelkorAnalytics {
  using VelkorAnalytics::VelkorAnalytics;
  std::vector<std::string> log;
  void unlockBikeOfferPresented(const std::string& p) override { log.push_back("presented " + p); }
  void unlockBikeOfferConfirmed(const std::string& p) override { log.push_back("confirmed " + p); }
  void unlockBikeOfferCanceled(const std::string& p) override { log.push_back("canceled " + p); }
};

// Joins a real shop to a scripted store, with a plain view controller as the race screen and hooks
// that answer from the fixture's own flags. Members are built in declaration order and several
// take earlier ones: defaults needs dir, udid needs defaults, queue needs store, and steps needs
// sink and defaults.
struct Offers : ::testing::Test {
  UITest ui;
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  platform::store::ScriptedStoreBackend store;
  platform::store::PaymentQueue queue{store};
  GameAnalytics sink;
  std::shared_ptr<Steps> steps = std::make_shared<Steps>(sink, defaults);
  ShopViewController shop;
  std::shared_ptr<platform::ui::ViewController> race = std::make_shared<platform::ui::ViewController>();
  // The hooks read these through the fixture at the time of the call, so a test can change an
  // answer between two levels without calling start() again.
  bool playing = false, ratingDue = false, popUps = true;
  int abGroup = 0, multiplayerOffers = 0, animationRestarts = 0, raceReappears = 0;
  std::vector<std::string> events;

  void start(bool paid = false) {
    platform::Clock::setShared(ui.clock);
    ShopViewController::PurchaseCollaborators c;
    c.paidEdition = paid;
    c.paymentQueue = &queue;
    c.backend = &store;
    // Separate from the isPlaying hook below: a test that puts a race on screen changes only that
    // one.
    c.isInGame = [] { return false; };
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.presenter = [this] { return race.get(); };
    c.generalEvent = [this](const std::string& e) { events.push_back(e); };
    c.addGems = [](std::uint64_t) {};
    shop.setPurchaseCollaborators(c);
    shop.reset();
    shop.setAnalytics(steps);
    shop.setMultiplayerOfferPresenter([this] {
      ++multiplayerOffers;
      return true;
    });
    ShopViewController::OfferHooks h;
    h.isPlaying = [this] { return playing; };
    h.shouldAskRating = [this] { return ratingDue; };
    h.shouldShowPopUps = [this] { return popUps; };
    // Any key but the custom popup's gets group 0, so abGroup cannot switch on another experiment.
    h.abTestGroup = [this](const std::string& key) { return key == "kABTest_custom_unlock_bike_pop_up" ? abGroup : 0; };
    h.raceScreen = [this] { return race.get(); };
    h.startRaceAnimation = [this] { ++animationRestarts; };
    h.raceScreenWillAppear = [this] { ++raceReappears; };
    shop.setOfferHooks(h);
    ui.window->setRootViewController(race);
    run(0.1);
  }
  ~Offers() override {
    // Popups shown over the race reach the shop, which goes before the window would.
    ui.window->setRootViewController(nullptr);
    // The shared clock outlives the fixture as a setting, so it is cleared here before the next
    // test starts.
    platform::Clock::setShared(nullptr);
  }

  // Moves time in steps of 0.05 s and pumps the main loop after each, so posted work runs close to
  // the moment it falls due. The tolerance absorbs rounding: ten additions of 0.05 give slightly
  // less than 0.5, and without it run(0.5) would take an eleventh step.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      ui.step(0.05);
      platform::RunLoop::main().pump();
    }
  }
  // Null when nothing is presented, and also when the presented controller is of another type,
  // such as the custom popup.
  AlertController* alert() const { return dynamic_cast<AlertController*>(race->presentedViewController()); }
  std::string offerTitle() const { return alert() ? alert()->title() : ""; }
  void dismiss() {
    if (race->presentedViewController()) race->dismissViewController(false);
    run(0.5);
  }
  // Plays the end of a won level: clearedFase moves the counter, then the offers are asked for.
  // With canShowOffer false the second call is skipped and the result is false. The run afterwards
  // lets a new popup settle before the test looks at it.
  bool finishLevel(bool canShowOffer = true) {
    shop.clearedFase(1, 1, canShowOffer);
    const bool shown = canShowOffer && shop.showClearedLevelOffers();
    run(0.5);
    return shown;
  }
  // The assertion leaves only this helper, so the calling test goes on after a missing alert. A
  // title that matches no button presses nothing.
  void press(const std::string& title) {
    ASSERT_NE(alert(), nullptr);
    for (const auto& b : alert()->buttons()) {
      if (b->currentTitle() == title) b->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    }
    run(0.5);
  }
  // The four flags stand for Super, Ultra, Kids Mode and Ghost, the bikes the rotation goes
  // through.
  void ownAllFour() {
    shop.setComprouSuperNivlo(true);
    shop.setComprouUltraBike(true);
    shop.setComprouKidsMode(true);
    shop.setComprouMagicNivlo(true);
  }
};

TEST_F(Offers, ThirteenthLevelOffersSuperUnlessTheRaceShowedAPopup) {
  start();
  shop.setLevelsPlayed(12);
  // A popup of the race's own: the point is kept for the next finish.
  EXPECT_FALSE(finishLevel(false));
  // Had the counter gone on to 13 here, the next finish would reach 14 and the Super offer would
  // be lost.
  EXPECT_EQ(shop.levelsPlayed(), 12);
  EXPECT_EQ(alert(), nullptr);
  EXPECT_TRUE(finishLevel());
  EXPECT_EQ(shop.levelsPlayed(), 13);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(offerTitle(), "Unlock Super Bike!");
  EXPECT_EQ(alert()->message(), "Do you want to go faster and have more power?\n Unlock the Super Bike!");
  EXPECT_EQ(steps->log, std::vector<std::string>{"presented velkorfree.superBike"});
  press("Get it!");
  EXPECT_EQ(steps->log.back(), "confirmed velkorfree.superBike");
  ASSERT_EQ(store.payments.size(), 1u);
  EXPECT_EQ(store.payments[0]->payment.productIdentifier, "velkorfree.superBike");
  EXPECT_EQ(events.back(), "Shop: Product offer - clicou <Get it!> ");
  // Answering the alert restarts the race screen's animation, once for the one alert shown.
  EXPECT_EQ(animationRestarts, 1);
}

TEST_F(Offers, DecliningAndPointsThatCannotBeServedNow) {
  start();
  shop.setLevelsPlayed(24);
  EXPECT_TRUE(finishLevel());
  EXPECT_EQ(offerTitle(), "Unlock Ultra Bike!");
  press("No Thanks");
  EXPECT_EQ(steps->log.back(), "canceled velkorfree.ultraBike");
  // The event has its own wording, which differs from the button's title "No Thanks".
  EXPECT_EQ(events.back(), "Shop: Product offer - clicou <No, thanks> ");
  EXPECT_TRUE(store.payments.empty());

  // A race on screen: the counter steps back and the next finish reaches the point again.
  shop.setLevelsPlayed(44);
  playing = true;
  EXPECT_FALSE(finishLevel());
  // The Ghost point is 45. Held back by the race, the counter returns from 45 to 44, so the finish
  // below reaches 45 again.
  EXPECT_EQ(shop.levelsPlayed(), 44);
  playing = false;
  EXPECT_TRUE(finishLevel());
  EXPECT_EQ(offerTitle(), "Unlock Ghost Rider!");
  dismiss();

  // Optional popups off: no bike offer, but the multiplayer offer still comes.
  popUps = false;
  shop.setLevelsPlayed(64);
  // 64 leads to 65, the Kids Mode point, where the switched-off popups suppress the alert.
  finishLevel();
  EXPECT_EQ(alert(), nullptr);
  shop.setLevelsPlayed(34);
  EXPECT_TRUE(finishLevel());
  EXPECT_EQ(multiplayerOffers, 1);
}

TEST_F(Offers, FailedLevelsNeverLandOnTheirOwnPoints) {
  start();
  const struct {
    // The first seven stay put because one more would be 13, 25, 35, 45, 65, 90 or 140, points
    // kept for a won level. The last three move on by one as usual.
    int before, after;
  } cases[] = {{12, 12}, {24, 24}, {34, 34}, {44, 44}, {64, 64}, {89, 89}, {139, 139}, {119, 120}, {20, 21}, {99, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    shop.setLevelsPlayed(c.before);
    shop.gameOverFase(1, 1);
    EXPECT_EQ(shop.levelsPlayed(), c.after);
  }
  // 120 was passed by: the next finish goes on to 121 with nothing to offer.
  shop.setLevelsPlayed(120);
  EXPECT_FALSE(finishLevel());
  EXPECT_EQ(shop.levelsPlayed(), 121);
  EXPECT_EQ(alert(), nullptr);
  EXPECT_EQ(shop.gameOvers(), 0);
}

TEST_F(Offers, WithEveryPremiumBikeOwnedTheCounterHoldsAt89) {
  start();
  ownAllFour();
  shop.setLevelsPlayed(89);
  // Wins and losses alternate, to show that neither moves the counter past 89 once there is no
  // bike left to sell.
  for (int i = 0; i < 6; ++i) {
    if (i % 2) shop.gameOverFase(1, 1);
    else EXPECT_FALSE(finishLevel());
    EXPECT_EQ(shop.levelsPlayed(), 89);
  }
  // Unlike a point held back by a race, an owned bike's point is not kept: 12 goes on to 13 and
  // stays there. 34 is left out because 35 belongs to the multiplayer offer.
  for (int n : {12, 24, 44, 64}) {
    shop.setLevelsPlayed(n);
    EXPECT_FALSE(finishLevel());
    EXPECT_EQ(shop.levelsPlayed(), n + 1) << "an owned bike's point is passed by";
  }
  EXPECT_EQ(alert(), nullptr);
}

TEST_F(Offers, Rotation) {
  start();
  shop.setComprouKidsMode(true);
  EXPECT_EQ(shop.getSomeProductToOffer(), "velkorfree.superBike");
  // One call moved two places: Kids Mode was passed by as owned, then Super was handed out.
  EXPECT_EQ(shop.countDownOffers(), 2);
  EXPECT_EQ(shop.getSomeProductToOffer(), "velkorfree.ultraBike");
  EXPECT_EQ(shop.getSomeProductToOffer(), "velkorfree.ghostBike");
  // Past Ghost the rotation starts over at Kids Mode, owned, and moves on to Super.
  EXPECT_EQ(shop.getSomeProductToOffer(), "velkorfree.superBike");
  ownAllFour();
  const int before = shop.countDownOffers();
  EXPECT_EQ(shop.getSomeProductToOffer(), "");
  // The search ends with an empty result when all four are owned, yet the position still moves on.
  EXPECT_GT(shop.countDownOffers(), before);
  EXPECT_FALSE(shop.tryOfferSomeProduct());
}

TEST_F(Offers, PaidEditionOffersOnlyAfterAPurchase) {
  start(true);
  // Goes well past the free edition's last point at 140; the assertion stops at the first count
  // that offers something.
  for (int n = 0; n <= 400; ++n) {
    shop.setLevelsPlayed(n);
    ASSERT_EQ(shop.getOfferToShow(), "") << n;
  }
  shop.provideContent("velkorpaid.unlockhills");
  EXPECT_TRUE(shop.countingDownToOffer());
  // Stops half a second short of the minute; the next run ends at 60.5 s and crosses it.
  run(59.5);
  EXPECT_EQ(alert(), nullptr);
  run(1.0);
  EXPECT_FALSE(shop.countingDownToOffer());
  EXPECT_EQ(offerTitle(), "Unlock Kids Mode!");
}

TEST_F(Offers, PurchaseDuringARaceOffersAfterTheNextFinishedLevel) {
  start();
  playing = true;
  shop.provideContent("velkorfree.unlockhills");
  // The countdown runs out during the race, so the product is kept in waitingToOffer instead of
  // being shown.
  run(61);
  EXPECT_EQ(alert(), nullptr);
  EXPECT_EQ(shop.waitingToOffer(), "velkorfree.kidsMode");
  // The level is won; a rating still due keeps it waiting.
  playing = false;
  ratingDue = true;
  EXPECT_FALSE(finishLevel());
  EXPECT_EQ(shop.waitingToOffer(), "velkorfree.kidsMode");
  ratingDue = false;
  EXPECT_TRUE(finishLevel());
  EXPECT_EQ(offerTitle(), "Unlock Kids Mode!");
  // "nada" is the value that means no product is waiting.
  EXPECT_EQ(shop.waitingToOffer(), "nada");
}

TEST_F(Offers, AbGroupsAboveOneGetTheCustomPopup) {
  for (int group : {1, 2, 5}) {
    SCOPED_TRACE(group);
    abGroup = group;
    start();
    // The log lives as long as the fixture, so steps of the previous group must go before the
    // exact comparison below.
    steps->log.clear();
    shop.setLevelsPlayed(64);
    EXPECT_TRUE(finishLevel());
    auto* popup = dynamic_cast<OfferBikePopUpViewController*>(race->presentedViewController());
    // Group 1 still gets the plain alert; the custom popup begins at group 2.
    if (group == 1) {
      EXPECT_EQ(offerTitle(), "Unlock Kids Mode!");
      EXPECT_EQ(popup, nullptr);
      dismiss();
      continue;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->productId(), "velkorfree.kidsMode");
    EXPECT_EQ(popup->modalPresentationStyle(), platform::ui::ModalPresentationStyle::OverCurrentContext);
    EXPECT_EQ(race->modalPresentationStyle(), platform::ui::ModalPresentationStyle::CurrentContext);
    // Only the popup's own impression, once it is on screen.
    EXPECT_EQ(steps->log, std::vector<std::string>{"presented velkorfree.kidsMode"});
    // Compared with the count so far, because earlier groups may already have raised it.
    const int before = raceReappears;
    popup->cancel();
    run(1.0);
    EXPECT_EQ(raceReappears, before + 1);
    EXPECT_EQ(steps->log.back(), "canceled velkorfree.kidsMode");
    dismiss();
  }
}

}  // namespace
}  // namespace velkor::test
