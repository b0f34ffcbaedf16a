// The offers' views on a window driven by a manual clock: the special-offer stamp, the discount
// stamp, the earned-card popup, the card list, the gift-card buy button, the in-race bike banner
// and the shop's offer popup.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/GameAnalytics.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "common/NetworkClock.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/FRPromoDiscountStampViewController.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "shop/GiftCardListViewController.hpp"
#include "shop/OfferBikeDelegate.hpp"
#include "shop/OfferBikePopUpViewController.hpp"
#include "shop/OfferBikeViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "common/OrbSecureUDID.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using platform::PlistValue;
using platform::ui::ViewController;

// One manual clock drives the window, the network clock and the shared clock, so countdowns,
// timers and animations move only when a test calls run(). Every fixture below builds on this one.
struct ViewsTest : ::testing::Test {
  UITest ui;
  NetworkClock clock{ui.clock, nullptr};
  std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();

  ViewsTest() {
    // The singleton outlives each test, so the recording client is put in here and taken out in
    // the destructor; otherwise later tests in the same process would go on reporting into it.
    GameAnalytics::shared().setBackEnds({&recorded()});
    platform::Clock::setShared(ui.clock);
    ui.window->setRootViewController(screen);
    run(0.1);
  }
  ~ViewsTest() override {
    GameAnalytics::shared().setBackEnds({});
    platform::Clock::setShared(nullptr);
  }
  // What the views report, as the analytics service client receives it.
  static platform::RecordingAnalyticsServiceClient& recorded() {
    // One static client serves all tests, so events from an earlier test may still be waiting. A
    // test that compares a whole list of events calls take() first to drop them.
    static platform::RecordingAnalyticsServiceClient client;
    return client;
  }

  void run(double seconds, double step = 0.05) {
    // The small tolerance prevents an extra step when the summed steps land just under the target:
    // ten times 0.05 can add up to slightly less than 0.5. A time that isn't a multiple of the
    // step rounds up, so 0.12 takes three steps.
    for (double t = 0; t < seconds - 1e-9; t += step) {
      ui.step(step);
      // Pumped after every step, so work queued on the main run loop is done before the clock
      // moves on.
      platform::RunLoop::main().pump();
    }
  }
  // The card's life starts at the current manual time, so `lifeSpan` is the number of seconds a
  // test has to run before it expires. `dollars` decides how the popup shows the value.
  std::shared_ptr<GiftCard> card(double lifeSpan, int discount, bool dollars = true) {
    return std::make_shared<GiftCard>(GiftCard::kNotUsed, ui.clock->now(), lifeSpan, discount, std::function<void()>{},
                                      GiftCardEnvironment{&clock, false, dollars});
  }
  static std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    // Taking the events also empties the client, so a second call returns only what was reported
    // in between.
    for (const auto& e : recorded().take()) names.push_back(e.text);
    return names;
  }
};

// --- Special-offer stamp ---------------------------------------------------------------------

struct StampTest : ViewsTest {
  // Declared before the manager that receives its address, so it is built first and destroyed
  // last.
  platform::NotificationCenter center;
  FRPromoManager promos{{{&clock, {}}, false, &center}};
  std::vector<std::string> scrolledTo;
  int shopShown = 0;

  // Offsets count from the current manual time; a negative `startsIn` means the campaign has
  // already begun. The format has no fractions of a second, so an end at 104.5 is stored as 104.
  // The default text carries %@ and %n to show that remote text isn't treated as a format.
  void campaign(double startsIn, double endsIn, const std::string& stamp = "50% %@ %n") {
    PlistValue::Dictionary d;
    auto at = [this](double dt) {
      return platform::DateFormatter("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc).format(ui.clock->now() + dt);
    };
    d["initialDate"] = PlistValue(at(startsIn));
    d["finalDate"] = PlistValue(at(endsIn));
    d["productIdSuffix"] = PlistValue("superBike");
    d["stampText"] = PlistValue(stamp);
    d["exactDiscount"] = PlistValue(0.5);
    promos.setValues(PlistValue(std::move(d)), "PromotionList");
  }
  std::unique_ptr<FRPromoSpecialOfferStampViewController> stamp() {
    FRPromoSpecialOfferStampViewController::Collaborators c;
    c.promotions = &promos;
    // Counts the calls and hands out a new controller each time, so a test can tell how often the
    // shop was opened; the scroll requests are logged apart from it.
    c.shopScreen = [this] {
      ++shopShown;
      return std::make_shared<ViewController>();
    };
    c.scheduleAnimationToItemWithId = [this](const std::string& id) { scrolledTo.push_back(id); };
    return std::make_unique<FRPromoSpecialOfferStampViewController>(std::move(c));
  }
};

TEST_F(StampTest, CountsDownAndLeavesWithOneSecondLeft) {
  // From 100 the campaign's end of 104.5 becomes 104, so 4 s are left at the start. The tick just
  // after 101 leaves a little under 3 s, shown as 02; the one after 102 leaves just under 2 s, and
  // the one after 103 just under 1 s, which removes the stamp.
  ui.clock->setNow(100);  // campaign dates are whole seconds
  campaign(-10, 4.5);
  ASSERT_TRUE(promos.hasRunningCampaign());
  auto s = stamp();
  s->addToViewController(*screen);
  const auto& v = s->view();
  EXPECT_EQ(v->superview(), &screen->view());
  EXPECT_DOUBLE_EQ(v->frame().maxX(), screen->view().bounds().width()) << "touches the right edge";
  EXPECT_DOUBLE_EQ(v->frame().minY(), 0) << "touches the upper edge";
  EXPECT_EQ(s->lblTimeLeft->text(), "00:00:04s");
  run(1.1);  // the tick comes at the first frame after it is due
  EXPECT_EQ(s->lblTimeLeft->text(), "00:00:02s");
  run(1.0);
  EXPECT_EQ(v->superview(), &screen->view()) << "under 2 s left";
  run(1.5);  // 1 s or less left at this tick: the stamp goes
  EXPECT_EQ(v->superview(), nullptr);
  EXPECT_FALSE(s->isAnimating());
}

TEST_F(StampTest, OneShineAndStoppedCountdown) {
  campaign(-10, 100);
  auto s = stamp();
  s->addToViewController(*screen);
  // Adding the stamp already sets its countdown going, as the test above shows. This further start
  // must not stack a second spin on the shine, hence the checks for one SpinAnimation and no other
  // key.
  s->startAnimating();
  const auto keys = s->imgShine->animationKeys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "SpinAnimation"), 1);
  EXPECT_EQ(keys.size(), 1u);
  s->stopAnimating();
  EXPECT_TRUE(s->imgShine->animationKeys().empty());
  const std::string frozen = s->lblTimeLeft->text();
  // Long enough for several ticks, so a timer that survived stopAnimating() would change the text.
  run(3.0);
  EXPECT_EQ(s->lblTimeLeft->text(), frozen) << "the countdown stops with the animation";
}

TEST_F(StampTest, TapOpensTheShopAtTheProductOrUnscrolledWhenTheCampaignEnded) {
  campaign(-10, 100);
  auto s = stamp();
  s->addToViewController(*screen);
  s->pressedSpecialOffer();
  EXPECT_EQ(shopShown, 1);
  // The campaign holds only the suffix superBike; the shop is asked to scroll to the full product
  // identifier.
  EXPECT_EQ(scrolledTo, std::vector<std::string>{"velkorfree.superBike"});
  run(1.0);
  // The first shop has to be gone before the second tap, because the same screen presents again.
  screen->dismissViewController(false);
  run(0.2);

  // A plain string instead of a dictionary leaves the manager with no campaign. The stamp is still
  // there, so the tap must look up the campaign at that moment and not rely on what it showed
  // earlier.
  promos.setValues(PlistValue("none"), "PromotionList");
  s->pressedSpecialOffer();
  EXPECT_EQ(shopShown, 2);
  EXPECT_EQ(scrolledTo.size(), 1u) << "no campaign: the shop opens unscrolled";
}

TEST_F(StampTest, DiscountStampShowsRemoteTextAsIs) {
  FRPromoDiscountStampViewController discount;
  auto host = platform::ui::View::make();
  discount.addToView(*host);
  // The text is set after the view has joined its host, and its percent signs must reach the label
  // unchanged.
  discount.setDiscountText("50% %@ %n");
  EXPECT_EQ(discount.lblDiscountText->text(), "50% %@ %n");
  EXPECT_EQ(discount.view()->superview(), host.get());
}

// --- Gift-card views -------------------------------------------------------------------------

TEST_F(ViewsTest, EarnPopupShowsTheValueByCurrencyAndDropsThePrefixOnExpiry) {
  struct Case {
    int discount;
    bool dollars;
    bool written, simple, pictureDouble;
  };
  // Each row expects exactly one of the three views to be visible. Without dollars, 10 picks the
  // double picture and 5 the simple one; with dollars, 10 picks the written value.
  for (const Case& k : {Case{10, false, false, false, true}, Case{5, false, false, true, false},
                        Case{10, true, true, false, false}}) {
    auto popup = GiftCardEarnViewController::presentOver(*screen, card(600, k.discount, k.dollars), {}, {});
    run(0.5);
    EXPECT_EQ(!popup->viewDollars->isHidden(), k.written) << k.discount << k.dollars;
    EXPECT_EQ(!popup->viewSimpleGiftCard->isHidden(), k.simple) << k.discount << k.dollars;
    EXPECT_EQ(!popup->viewDoubleGiftCard->isHidden(), k.pictureDouble) << k.discount << k.dollars;
    if (k.written) {
      EXPECT_EQ(popup->lblDollars->text(), "10 dollars");
      EXPECT_EQ(popup->lblDollars->textColor(), platform::ui::Color::rgba(210 / 255.0f, 123 / 255.0f, 122 / 255.0f));
    }
    // Closed without animation and given a moment to go, so that the next row's popup is presented
    // from a free screen.
    popup->dismissViewController(false);
    run(0.2);
  }

  // A life of 2.5 s is still running after 0.2 s and over after 3.2 s, so both texts are seen.
  auto popup = GiftCardEarnViewController::presentOver(*screen, card(2.5, 5), {}, {});
  run(0.2);
  // rfind with position 0 can match only at the very start, which makes this a "begins with" test;
  // the remaining time after the prefix is left open.
  EXPECT_EQ(popup->lblRemainingTime->text().rfind("Expires in ", 0), 0u) << popup->lblRemainingTime->text();
  EXPECT_TRUE(popup->isCounting());
  run(3.0);
  EXPECT_EQ(popup->lblRemainingTime->text(), "EXPIRED");
  int closed = 0;
  // Set after presenting, as the popup was given empty callbacks. Cancelling must reach it exactly
  // once, even for an expired card, and the run gives the closing time to finish.
  popup->failure = [&closed] { ++closed; };
  popup->cancel();
  run(1.0);
  EXPECT_FALSE(popup->isCounting()) << "closing stops the countdown";
  EXPECT_EQ(closed, 1);
}

TEST_F(ViewsTest, EarnPopupButtonOpensTheShop) {
  int shops = 0;
  auto shop = std::make_shared<ViewController>();
  // The shop is passed as a factory. The count of one shows that it is called for the confirmation
  // and not a second time while the popup gives way to the shop.
  auto popup = GiftCardEarnViewController::presentEarned(*screen, card(600, 5), [&] {
    ++shops;
    return shop;
  });
  run(0.5);
  EXPECT_EQ(screen->presentedViewController(), popup.get());
  popup->confirm();
  run(1.0);
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(screen->presentedViewController(), shop.get());
}

TEST_F(ViewsTest, CardListLayouts) {
  // The extra half second keeps the first text steady: after 0.3 s, 600.2 s are left, shown as 10m
  // 0s. One second later 599.2 s are left, shown as 9m 59s.
  auto five = card(600.5, 5), ten = card(900, 10);
  auto one = std::make_shared<GiftCardListViewController>(std::vector<std::shared_ptr<GiftCard>>{five}, nullptr);
  screen->presentViewController(one, false);
  run(0.3);
  EXPECT_FALSE(one->viewOneGiftCard->isHidden());
  EXPECT_TRUE(one->viewTwoGiftCards->isHidden());
  EXPECT_EQ(one->lblExpiresOneGiftCard->text(), "10m 0s");
  run(1.0);
  EXPECT_EQ(one->lblExpiresOneGiftCard->text(), "9m 59s") << "refreshed every second";
  screen->dismissViewController(false);
  run(0.2);

  int dismissed = 0;
  // The five-dollar card comes first in the list and also expires first. The expected texts are
  // asked of the cards themselves, so they follow the same manual clock as the labels.
  auto two = std::make_shared<GiftCardListViewController>(std::vector<std::shared_ptr<GiftCard>>{five, ten},
                                                          [&dismissed] { ++dismissed; });
  screen->presentViewController(two, false);
  run(0.3);
  EXPECT_TRUE(two->viewOneGiftCard->isHidden());
  EXPECT_FALSE(two->viewTwoGiftCards->isHidden());
  EXPECT_EQ(two->lblExpiresTwoGiftCardsActive->text(), five->getRemainingTimeString()) << "the $5 card is active";
  EXPECT_EQ(two->lblExpiresTwoGiftCardsStandby->text(), ten->getRemainingTimeString());
  two->cancel();
  run(1.0);
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(screen->presentedViewController(), two.get()) << "the list leaves dismissing to its owner";
}

TEST_F(ViewsTest, BuyButtonPrices) {
  // With no card the factory still returns a button, only hidden, so the result can be used
  // without a null check.
  EXPECT_TRUE(BuyWithGiftCardButtonView::initWithGiftCard(nullptr, "$4.99", "$1.99", {})->isHidden());

  // Both prices are empty here: the label falls back to "Buy  +", where the two spaces are part of
  // the expected text.
  auto plain = BuyWithGiftCardButtonView::initWithGiftCard(card(600, 5), "", "", {});
  EXPECT_FALSE(plain->isHidden());
  EXPECT_EQ(plain->lblGiftCardPrice->text(), "Buy  +");
  EXPECT_TRUE(plain->imgViewRedLine->isHidden()) << "no regular price: nothing struck through";
  EXPECT_EQ(plain->lblOldRegularPrice->text(), "");

  int bought = 0;
  // The regular price comes before the price with the card. The first is struck through and the
  // second goes on the button, followed by the plus sign.
  auto priced = BuyWithGiftCardButtonView::initWithGiftCard(card(600, 5), "$4.99", "$1.99", [&] { ++bought; });
  EXPECT_EQ(priced->lblGiftCardPrice->text(), "$1.99 +");
  EXPECT_EQ(priced->lblOldRegularPrice->text(), "$4.99");
  EXPECT_FALSE(priced->imgViewRedLine->isHidden());
  priced->buyGiftCardPrice();
  EXPECT_EQ(bought, 1);
}

// --- Bike offers -----------------------------------------------------------------------------

struct RecordingOfferDelegate : OfferBikeDelegate {
  std::vector<std::string> log;
  void startedShopTransfer() override { log.push_back("started"); }
  void finishedShopTransferWithSucess() override { log.push_back("success"); }
  void finishedShopTransferWithError() override { log.push_back("error"); }
};

// The offers buy through a real shop over a store the test answers.
struct OfferPurchaseTest : ViewsTest {
  // The order matters: the defaults live in the temporary directory, the identifier uses the
  // defaults and the queue uses the store. The shop comes last and so is destroyed first, while
  // everything it was given pointers to still exists.
  TempDir root;
  platform::UserDefaults defaults{root / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  platform::store::ScriptedStoreBackend store;
  platform::store::PaymentQueue queue{store};
  ShopViewController shop;

  OfferPurchaseTest() {
    ShopViewController::PurchaseCollaborators c;
    c.paymentQueue = &queue;
    c.backend = &store;
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.generalEvent = [](const std::string&) {};
    c.presenter = [] { return nullptr; };
    shop.setPurchaseCollaborators(c);
    shop.reset();
    run(0.1);
  }
  /// Answers the latest payment for `productId` with `state`.
  void answer(const std::string& productId, platform::store::TransactionState state) {
    // An ASSERT in a helper returns only from the helper, so the test goes on after a failure
    // here. The payment has to exist and match before it is answered, or the wrong purchase would
    // be reported.
    ASSERT_FALSE(store.payments.empty());
    ASSERT_EQ(store.payments.back()->payment.productIdentifier, productId);
    std::optional<platform::store::StoreError> error;
    if (state == platform::store::TransactionState::Failed) {
      // Failures are always reported as cancelled by the user, which is why the banner's event
      // reads "Purchased Cancelled".
      error = platform::store::StoreError{platform::store::kStoreErrorDomain, platform::store::kErrorPaymentCancelled, {}};
    }
    store.report(store.payments.back(), state, error);
    // Lets the answer travel through the queue and the shop before the test looks at the views.
    run(0.1);
  }
};

// Slid down to the screen's upper edge, the banner shows every part of itself: its close tab too.
TEST_F(OfferPurchaseTest, BannerShowsItsCloseTabWholeAtTheUpperEdge) {
  // Declared before the banner that gets its address, so it outlives the banner.
  RecordingOfferDelegate delegate;
  auto banner = std::make_shared<OfferBikeViewController>(&shop);
  banner->setLevel(12, 3);
  banner->addOfferToView(screen->view(), "velkorfree.ghostBike", &delegate);
  // Time for the slide to end, as the frames are checked at rest.
  run(0.5);
  ASSERT_TRUE(banner->view());
  // Part frames are in the banner's own coordinates, so they are compared with its bounds and not
  // with its frame on the screen.
  const platform::ui::Rect bounds = banner->view()->bounds();
  for (const auto& part : banner->view()->subviews()) {
    const platform::ui::Rect f = part->frame();
    EXPECT_GE(f.minY(), 0) << part->className();
    EXPECT_GE(f.minX(), 0) << part->className();
    EXPECT_LE(f.maxX(), bounds.width()) << part->className();
    EXPECT_LE(f.maxY(), bounds.height()) << part->className();
  }
}

TEST_F(OfferPurchaseTest, BannerStepsThroughTheShop) {
  // Drops whatever earlier tests left in the shared client, because the list of names below must
  // match exactly.
  recorded().take();
  RecordingOfferDelegate delegate;
  auto banner = std::make_shared<OfferBikeViewController>(&shop);
  banner->setLevel(12, 3);
  banner->addOfferToView(screen->view(), "velkorfree.ghostBike", &delegate);
  run(0.5);
  ASSERT_TRUE(banner->view());
  EXPECT_DOUBLE_EQ(banner->view()->frame().minY(), 0) << "slid down to the upper edge";
  EXPECT_EQ(banner->lblBikeName->text(), "Ghost Bike");
  banner->buy();
  // Checked before the store has answered: the button is disabled while the purchase is pending,
  // so a second tap can't start another one.
  EXPECT_EQ(banner->lblTitle->text(), "Processing");
  EXPECT_FALSE(banner->btnGetIt->isEnabled());
  // Taken before the answer, so the check after the failure doesn't depend on what the banner's
  // view() returns by then.
  auto view = banner->view();
  answer("velkorfree.ghostBike", platform::store::TransactionState::Failed);
  EXPECT_EQ(view->superview(), nullptr) << "a failed purchase removes the banner at once";
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"started", "error"}));
  const auto events = recorded().take();
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e.text);
  EXPECT_EQ(names, (std::vector<std::string>{"[OFFERBIKE] 01. Impression - velkorfree.ghostBike",
                                             "[OFFERBIKE] 03. Clicked Get It - velkorfree.ghostBike",
                                             "[OFFERBIKE] 05. Purchased Cancelled - velkorfree.ghostBike"}));
  // World and level from setLevel(12, 3) are joined with an underscore and are sent with the
  // impression already.
  EXPECT_EQ(events.front().parameters.at("mundo_fase").stringValue(), "12_3");

  // Without clearing, the log would still begin with the first banner's "started" and "error".
  delegate.log.clear();
  auto bought = std::make_shared<OfferBikeViewController>(&shop);
  bought->addOfferToView(screen->view(), "velkorfree.superBike", &delegate);
  run(0.5);
  bought->buy();
  answer("velkorfree.superBike", platform::store::TransactionState::Purchased);
  // The purchase has to register in the shop itself, not only in the banner's delegate calls.
  EXPECT_TRUE(shop.comprouSuperNivlo());
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"started", "success"}));
  EXPECT_EQ(eventNames().back(), "[OFFERBIKE] 04. Finished Purchased - velkorfree.superBike");
  ASSERT_TRUE(bought->view());
  EXPECT_EQ(bought->view()->superview(), &screen->view()) << "stays, busy, until the race screen removes it";

  auto closing = std::make_shared<OfferBikeViewController>(&shop);
  // A banner can be shown without a delegate; closing it then only has to report the event.
  closing->addOfferToView(screen->view(), "velkorfree.ultraBike", nullptr);
  run(0.5);
  closing->close();
  // Longer than the other waits, to cover the closing before the last event is read. The earlier
  // eventNames() call emptied the client, so that event belongs to this banner.
  run(1.2);
  EXPECT_EQ(eventNames().back(), "[OFFERBIKE] 02. Closed Offer - velkorfree.ultraBike");
}

TEST_F(OfferPurchaseTest, OfferPopupCountsImpressionsAndSendsNoCancelAfterConfirming) {
  // Connected before the first popup appears, so that its impression is counted. The defaults are
  // in this test's own temporary directory, so the counts start from nothing.
  shop.setAnalytics(std::make_shared<VelkorAnalytics>(GameAnalytics::shared(), defaults));
  recorded().take();
  auto popup = std::make_shared<OfferBikePopUpViewController>("Ultra bike", "Get it now", "offer_bike_badge",
                                                              "velkorfree.ultraBike", "Buy", nullptr, nullptr,
                                                              nullptr, &shop);
  screen->presentViewController(popup, false);
  run(0.5);
  ASSERT_TRUE(popup->viewPurchase());
  // The busy view exists from the start but is hidden; confirm() shows it and the failed answer
  // hides it again.
  EXPECT_TRUE(popup->viewPurchase()->isHidden());
  popup->confirm();
  EXPECT_FALSE(popup->viewPurchase()->isHidden()) << "busy while the purchase runs";
  answer("velkorfree.ultraBike", platform::store::TransactionState::Failed);
  EXPECT_TRUE(popup->viewPurchase()->isHidden());
  EXPECT_EQ(screen->presentedViewController(), popup.get()) << "a failed purchase leaves the popup open";
  // This closes a popup that was already confirmed, so the step "02. Closed Offer" must be missing
  // from the events below.
  popup->cancel();
  run(1.0);
  EXPECT_EQ(screen->presentedViewController(), nullptr);
  auto events = recorded().take();
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(events.size(), 2u) << "no cancel step once confirmed";
  EXPECT_EQ(events[0].text, "[OFFERUNLOCK] 01. Impression - velkorfree.ultraBike");
  EXPECT_EQ(events[1].text, "[OFFERUNLOCK] 03. Clicked Get It - velkorfree.ultraBike");
  // The click carries the impression counts, and with one popup shown both the total and the
  // product's own count are 1.
  EXPECT_EQ(events[1].parameters.at("total_count").intValue(), 1);
  EXPECT_EQ(events[1].parameters.at("velkorfree.ultraBike_count").intValue(), 1);

  // A second popup: a completed purchase closes it; closing another unbought sends the cancel step.
  auto again = std::make_shared<OfferBikePopUpViewController>("Ultra bike", "Get it now", "offer_bike_badge",
                                                              "velkorfree.ultraBike", "Buy", nullptr, nullptr,
                                                              nullptr, &shop);
  screen->presentViewController(again, false);
  run(0.5);
  again->confirm();
  answer("velkorfree.ultraBike", platform::store::TransactionState::Purchased);
  run(1.0);
  // Nobody calls cancel() here: the popup closes itself once the purchase completes, unlike after
  // the failure above.
  EXPECT_EQ(screen->presentedViewController(), nullptr) << "a completed purchase closes the popup";
  EXPECT_TRUE(shop.comprouUltraBike());
  auto closed = std::make_shared<OfferBikePopUpViewController>("Ghost bike", "Get it now", "offer_bike_badge",
                                                               "velkorfree.ghostBike", "Buy", nullptr, nullptr,
                                                               nullptr, &shop);
  screen->presentViewController(closed, false);
  run(0.5);
  // Never confirmed, so this time closing does send the cancel step.
  closed->cancel();
  run(1.0);
  // Holds the events of the second and third popups only, since the earlier take() removed the
  // first one's.
  events = recorded().take();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().text, "[OFFERUNLOCK] 02. Closed Offer - velkorfree.ghostBike");
  // Two popups for the Ultra bike and one for the Ghost bike make a total of 3, while the Ghost
  // bike's own count is 1. The total runs on across popups and products and isn't reset by a
  // purchase.
  EXPECT_EQ(events.back().parameters.at("total_count").intValue(), 3) << "every impression counts";
  EXPECT_EQ(events.back().parameters.at("velkorfree.ghostBike_count").intValue(), 1);
}

}  // namespace
}  // namespace velkor::test
