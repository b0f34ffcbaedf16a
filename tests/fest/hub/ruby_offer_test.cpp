// The missing-rubies offer and the ruby shop canvas on a headless UI with a manual clock, over a
// real ruby store and the scripted purchase layer: the offer's texts, seeded pack draw, its one
// completion (at once on Close, after the dismissal on a purchase), answers that are not its own
// and failed purchases; the shop's cards and its one alert at a time.
#include <gtest/gtest.h>

#include <set>

#include "../../platform/ui/UITestSupport.hpp"
#include "common/ScreenSize.hpp"
#include "fest/RubyStore.hpp"
#include "fest/hub/FestCanvasShopViewController.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "platform/ui/AlertController.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;
using platform::store::TransactionState;

// The hub as the canvases see it: it holds the canvas area and presents their alerts.
struct Host : ViewController, FestStackHost {
  // Made with the host and not in loadView, so viewCanvas() has a view to return even before the
  // host's own view is loaded. It covers 48 to 270 of the 320 points in height.
  std::shared_ptr<View> canvas = View::make<View>(Rect(0, 48, 480, 222));
  // Counts the calls of dismissLoading, by which the shop test sees that the canvas area was
  // enabled.
  int loadingDismissals = 0;
  void loadView() override {
    setView(View::make<View>(Rect(0, 0, 480, 320)));
    view().addSubview(canvas);
  }
  ViewController& hubController() override { return *this; }
  View* viewCanvas() override { return canvas.get(); }
  ViewController* controllerCanvas() override { return nullptr; }
  Label* labelTitle() override { return nullptr; }
  void disableAllButtons() override {}
  void enableAllButtons() override {}
  void disableAllButtonsIncludingBack() override {}
  void enableAllButtonsIncludingBack() override {}
  void showLoading() override {}
  void dismissLoading() override { ++loadingDismissals; }
  void closeFest() override {}
  void updateCanvasTo(int) override {}
};

// The chain runs from the scripted backend through the queue and the kit to the ruby store. Each
// is declared after what it points to, so destruction goes the other way round and no link
// outlives the one it uses.
struct RubyScreens : ::testing::Test {
  UITest ui;
  // The payment queue and the scripted store answer on the main run loop.
  platform::RunLoop& loop = platform::RunLoop::main();
  platform::store::ScriptedStoreBackend backend;
  platform::store::PaymentQueue queue{backend};
  DVXStoreKit kit{DVXStoreKit::Collaborators{&queue, &backend, &loop, [](auto&&...) {}, {}}};
  std::unique_ptr<RubyStore> store;
  platform::RandomSource random{7};
  std::shared_ptr<Host> host = std::make_shared<Host>();
  // Every call is appended rather than overwriting a value, so a completion called twice shows up
  // as a second element.
  std::vector<int> completions;
  int buttonSounds = 0, buySounds = 0;

  RubyScreens() {
    ScreenSize::set(480, 320);
    registerFestHubScreens();
    RubyStore::Collaborators c;
    c.storeKit = &kit;
    c.timers = &loop;
    // Analytics are swallowed, as no test here looks at them.
    c.sendEvent = [](const std::string&, int, const FestEvents::Parameters&) {};
    store = std::make_unique<RubyStore>(nullptr, "player-1", nullptr, c);
    ui.window->setRootViewController(host);
    ui.step(0);
  }
  ~RubyScreens() override {
    // A fade still running keeps its offer, which lets go of the store when it goes: end it first.
    run(1.0);
    ui.window->setRootViewController(nullptr);
  }

  // All services made here share one random source, so offers opened one after another take
  // successive draws from a single sequence. The store is a plain pointer that the fixture owns.
  FestRubyOfferServices services(bool paid = false) {
    FestRubyOfferServices s;
    s.store = store.get();
    s.paidEdition = paid;
    s.buttonSound = [this] { ++buttonSounds; };
    s.buySound = [this] { ++buySounds; };
    s.random = &random;
    return s;
  }
  // Opens an offer over the host and waits 0.5 s, long enough for the fade-in, so tests start with
  // the offer fully shown.
  std::shared_ptr<FestRubyOfferViewController> offer(std::int64_t missing = 3) {
    auto o = FestRubyOfferViewController::addOfferToViewController(
        *host, missing, [this](int rubies) { completions.push_back(rubies); }, services());
    run(0.5);
    return o;
  }
  void run(double seconds) {
    // Adding 0.5 before the cut rounds to the nearest step count: 0.3 / 0.05 comes out just under
    // 6 and would otherwise lose a step. The pump comes first, so an answer already queued is
    // handled before time moves and its animations get the whole run.
    for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) {
      loop.pump();
      ui.step(0.05);
    }
  }
  // Null both when nothing is presented and when what is presented is not an alert, so a test can
  // use it to check that no alert is up.
  AlertController* alert(ViewController& over) const { return dynamic_cast<AlertController*>(over.presentedViewController()); }
};

TEST_F(RubyScreens, TextsForShortfallsAndFailures) {
  // Shortfalls below 1 read as one ruby, in the singular. 4294967298 is 2^32 + 2: cut to 32 bits
  // it would read as 2, so the line shows that the count stays 64 bits wide.
  const std::pair<std::int64_t, const char*> missing[] = {
      {1, "You are missing 1 ruby"},  {0, "You are missing 1 ruby"},   {-1, "You are missing 1 ruby"},
      {5, "You are missing 5 rubies"}, {4294967298LL, "You are missing 4294967298 rubies"}};
  for (const auto& [n, text] : missing) EXPECT_EQ(FestRubyOfferViewController::missingRubiesText(n), text) << n;

  // Only 2 and -1 have texts of their own; other codes, 0 among them, fall back to the general
  // failure.
  const std::tuple<long, const char*, const char*> errors[] = {
      {2, "Cancelled", "Purchase cancelled"},
      {-1, "Connection problem",
       "We lost connection with our server. Your purchase is secured and your rubies will be delivered soon"},
      {500, "Error", "Purchase failed"},
      {0, "Error", "Purchase failed"}};
  for (const auto& [code, title, message] : errors) {
    EXPECT_EQ(FestRubyOfferViewController::errorTexts(code), std::make_pair(std::string(title), std::string(message)))
        << code;
  }

  auto o = offer(5);
  EXPECT_EQ(o->labelMissingRubies->text(), "You are missing 5 rubies");
  EXPECT_TRUE(o->activityIndicatorLoading->isHidden());
  EXPECT_EQ(host->presentedViewController(), o.get());
  // The offer lies over the host's context, so the host's view stays visible behind it. Presenting
  // it also changes the host's own style, which is why both are checked.
  EXPECT_EQ(o->modalPresentationStyle(), ModalPresentationStyle::OverCurrentContext);
  EXPECT_EQ(host->modalPresentationStyle(), ModalPresentationStyle::CurrentContext);
  EXPECT_EQ(o->view().alpha(), 1) << "faded in";
}

TEST_F(RubyScreens, SeededDrawsOfferBothPacksWithMatchingPictureNumberAndProduct) {
  std::set<std::string> seen;
  // Twenty draws for each edition, odd rounds being the paid one. The offers are never presented;
  // loading the view is enough to draw a pack and fill in the labels. The pack is read from the
  // label, and the product and the picture must agree with it.
  for (int i = 0; i < 40; ++i) {
    auto o = std::make_shared<FestRubyOfferViewController>(3, nullptr, services(i % 2 == 1));
    o->loadViewIfNeeded();
    const std::string id = o->shopProductIdentifier();
    const bool twelve = o->labelNumberOfRubiesToSell->text() == "12";
    const std::string prefix = i % 2 ? "velkorpro." : "velkorfree.";
    EXPECT_EQ(id, prefix + (twelve ? "twelverubies" : "twentyfourrubies"));
    if (!twelve) {
      EXPECT_EQ(o->labelNumberOfRubiesToSell->text(), "24");
    }
    ASSERT_TRUE(o->imageRubyToSell->image());
    EXPECT_EQ(o->imageRubyToSell->image()->name(), twelve ? "shop_ruby1" : "shop_ruby2");
    seen.insert(o->labelNumberOfRubiesToSell->text());
  }
  // Both packs must have come up. The fixture's seed is fixed, so this result does not vary from
  // run to run.
  EXPECT_EQ(seen, (std::set<std::string>{"12", "24"}));

  // The same seed draws the same packs.
  std::vector<std::string> first, second;
  // The source is seeded again before each pass, which brings both to the same starting point.
  // Eight draws in a row make an accidental match unlikely when there are only two packs.
  for (auto* list : {&first, &second}) {
    random.seed(99);
    for (int i = 0; i < 8; ++i) {
      auto o = std::make_shared<FestRubyOfferViewController>(3, nullptr, services());
      o->loadViewIfNeeded();
      list->push_back(o->shopProductIdentifier());
    }
  }
  EXPECT_EQ(first, second);
}

TEST_F(RubyScreens, CloseReportsNoRubiesAtOnceThenFadesAndGoes) {
  auto o = offer();
  o->buttonClose->sendActionsForControlEvents(ControlEventTouchUpInside);
  // No time has passed since the press, so the completion ran within it. The offer is still
  // presented at this point and goes only once the fade is over.
  EXPECT_EQ(completions, std::vector<int>{0}) << "before the fade-out";
  EXPECT_EQ(buttonSounds, 1);
  EXPECT_EQ(host->presentedViewController(), o.get());
  run(0.6);
  EXPECT_EQ(host->presentedViewController(), nullptr);
  // A late answer for its own pack and a second Close find nothing to call.
  EXPECT_FALSE(o->purchaseFinishedSucessfullyWithPlayer(platform::Json(), o->shopProductIdentifier()));
  o->close();
  run(0.6);
  EXPECT_EQ(completions, std::vector<int>{0});
}

TEST_F(RubyScreens, OnlyItsOwnPackClosesItAndTheCompletionFollowsTheDismissal) {
  auto o = offer();
  // The draw decides which pack the offer sells, so the foreign one is taken as the other of the
  // two.
  const std::string other = o->shopProductIdentifier() == "velkorfree.twelverubies" ? "velkorfree.twentyfourrubies"
                                                                                      : "velkorfree.twelverubies";
  // False means that the offer did not take the purchase as its own. The wait that follows is
  // longer than a fade, so a closing started by mistake would show.
  EXPECT_FALSE(o->purchaseFinishedSucessfullyWithPlayer(platform::Json(), other));
  run(0.6);
  EXPECT_EQ(host->presentedViewController(), o.get()) << "another screen's pack leaves the offer open";
  EXPECT_TRUE(o->hasCompletion());
  EXPECT_TRUE(o->buttonBuy->isEnabled());

  // Read before the purchase, since this is the number that the completion has to report.
  const int rubies = o->labelNumberOfRubiesToSell->text() == "12" ? 12 : 24;
  EXPECT_TRUE(o->purchaseFinishedSucessfullyWithPlayer(platform::Json(), o->shopProductIdentifier()));
  EXPECT_EQ(buttonSounds, 1);
  // The two waits bracket the dismissal: at 0.3 s nothing has been reported, at 0.7 s the offer
  // has gone and the rubies have been passed on.
  run(0.3);
  EXPECT_TRUE(completions.empty()) << "still fading out";
  run(0.4);
  EXPECT_EQ(host->presentedViewController(), nullptr);
  EXPECT_EQ(completions, std::vector<int>{rubies});
  // With the completion used up, even its own pack is answered with false and the count is not
  // reported again.
  EXPECT_FALSE(o->purchaseFinishedSucessfullyWithPlayer(platform::Json(), o->shopProductIdentifier()));
  run(0.6);
  EXPECT_EQ(completions, std::vector<int>{rubies}) << "once";
}

TEST_F(RubyScreens, ACancelledPurchaseExplainsItselfAndLeavesTheOfferReady) {
  // Both packs are registered and priced because the draw decides which one the offer will ask
  // for.
  kit.registerProduct("velkorfree.twelverubies");
  kit.registerProduct("velkorfree.twentyfourrubies");
  kit.requestProductsData();
  backend.answerProducts({{{"velkorfree.twelverubies", "1.99", "en_US@currency=USD", ""},
                           {"velkorfree.twentyfourrubies", "3.99", "en_US@currency=USD", ""}},
                          {}});
  run(0.1);
  auto o = offer();
  o->buttonBuy->sendActionsForControlEvents(ControlEventTouchUpInside);
  // A pump without a step: the payment reaches the backend through the run loop while the clock
  // stands still.
  loop.pump();
  EXPECT_EQ(buySounds, 1);
  // Until the store answers, neither button works, so a second purchase cannot be started and the
  // offer cannot be closed under a running one.
  EXPECT_FALSE(o->buttonBuy->isEnabled());
  EXPECT_FALSE(o->buttonClose->isEnabled());
  EXPECT_FALSE(o->activityIndicatorLoading->isHidden());
  ASSERT_EQ(backend.payments.size(), 1u);
  EXPECT_EQ(backend.payments[0]->payment.productIdentifier, o->shopProductIdentifier());

  backend.report(backend.payments[0], TransactionState::Failed,
                 platform::store::StoreError{platform::store::kStoreErrorDomain, platform::store::kErrorPaymentCancelled, {}});
  run(0.5);
  AlertController* a = alert(*o);
  ASSERT_NE(a, nullptr) << "the alert is shown over the offer";
  EXPECT_EQ(a->title(), "Cancelled");
  EXPECT_EQ(a->message(), "Purchase cancelled");
  EXPECT_TRUE(o->buttonBuy->isEnabled());
  EXPECT_TRUE(o->buttonClose->isEnabled());
  EXPECT_TRUE(o->activityIndicatorLoading->isHidden());
  // A failed purchase does not use up the one completion; the offer stays open, and a later
  // purchase or Close still has it to call.
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(host->presentedViewController(), o.get());
}

TEST_F(RubyScreens, WithoutAStoreABuyFailsAtOnce) {
  auto s = services();
  s.store = nullptr;
  // With neither a store nor a completion the offer still opens; the buy goes straight to the
  // general error and gives the button back.
  auto o = FestRubyOfferViewController::addOfferToViewController(*host, 2, nullptr, s);
  run(0.5);
  o->buy();
  run(0.5);
  ASSERT_NE(alert(*o), nullptr);
  EXPECT_EQ(alert(*o)->title(), "Error");
  EXPECT_TRUE(o->buttonBuy->isEnabled());
}

TEST_F(RubyScreens, ThePopupFactoryShowsTheOfferOverTheControllerItIsGivenOrReportsNothingBought) {
  FestPopupFactory popups(nullptr, nullptr, nullptr, nullptr);
  popups.setRubyOfferServices(services());
  // With no controller to show the offer over, the factory returns null but still calls the
  // completion with 0, so a caller waiting for the answer is not left hanging.
  EXPECT_EQ(popups.presentRubyOffer(4, [this](int r) { completions.push_back(r); }), nullptr);
  EXPECT_EQ(completions, std::vector<int>{0}) << "nothing to show it over";

  auto o = popups.presentRubyOffer(4, [this](int r) { completions.push_back(r); }, host.get());
  run(0.5);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(host->presentedViewController(), o.get());
  EXPECT_EQ(o->missingRubies(), 4);
  o->close();
  EXPECT_EQ(completions, (std::vector<int>{0, 0}));
}

TEST_F(RubyScreens, TheShopShowsTheSixPacksOfItsEditionTenPointsApart) {
  for (const bool paid : {false, true}) {
    // No store is given, so there are no prices to show and the cards fall back on "Buy it".
    FestRubyShopIngredients in;
    in.paidEdition = paid;
    auto shop = std::make_shared<FestCanvasShopViewController>(in);
    shop->loadViewIfNeeded();
    EXPECT_EQ(shop->description(), "RUBY SHOP");
    EXPECT_TRUE(shop->viewLoading->isHidden());
    const auto& cards = shop->controllers();
    // Must hold before the loop, which uses the same index for the cards and for the two lists of
    // six.
    ASSERT_EQ(cards.size(), 6u);
    const std::string prefix = paid ? "velkorpro." : "velkorfree.";
    const char* ids[] = {"tworubies", "twelverubies", "twentyfourrubies", "sixtyrubies", "onehundredtwentyrubies",
                         "onehundredseventyrubies"};
    const char* rewards[] = {"2", "12", "24", "60", "120", "170"};
    // x is the expected left edge of the next card. With cards of width w the edges are 10, 20 +
    // w, 30 + 2w and so on; after the sixth x is 70 + 6w, one gap past the last card, and that is
    // the right inset.
    double x = 10;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(cards[i]->productIdentifier(), prefix + ids[i]);
      EXPECT_EQ(cards[i]->cardTitle(), std::string(rewards[i]) + " rubies");
      EXPECT_EQ(cards[i]->reward(), rewards[i]);
      EXPECT_EQ(cards[i]->price(), "Buy it") << "no store prices";
      // The pictures are numbered from 0 in the order of the cards, which gives 12 and 24 rubies
      // the same shop_ruby1 and shop_ruby2 as in the offer.
      EXPECT_EQ(cards[i]->imgBackCardImage->image()->name(), "shop_ruby" + std::to_string(i));
      EXPECT_DOUBLE_EQ(cards[i]->view().frame().minX(), x);
      x += cards[i]->view().frame().width() + 10;
    }
    EXPECT_DOUBLE_EQ(shop->scrollViewWithItens->contentInset().right, x);
  }
}

TEST_F(RubyScreens, AFailedShopPurchaseShowsOneAlertAtATime) {
  kit.registerProduct("velkorfree.sixtyrubies");
  kit.requestProductsData();
  backend.answerProducts({{{"velkorfree.sixtyrubies", "4.99", "en_US@currency=USD", ""}}, {}});
  run(0.1);
  // The shop gets a plain pointer to this stack, so the stack is declared first and outlives the
  // shop.
  FestControllerStack stack(host.get());
  FestRubyShopIngredients in;
  in.stack = &stack;
  in.store = store.get();
  in.buySound = [this] { ++buySounds; };
  auto shop = std::make_shared<FestCanvasShopViewController>(in);
  // Putting the view into the canvas is what makes the shop appear; loading it alone, as the
  // layout test does, is not followed by these steps.
  host->canvas->addSubview(shop->viewPointer());
  run(0.1);
  EXPECT_EQ(host->loadingDismissals, 1) << "the canvas area is enabled when it shows";

  // Index 3 is the sixty-ruby pack, the one product registered above.
  shop->controllers()[3]->button->sendActionsForControlEvents(ControlEventTouchUpInside);
  loop.pump();
  EXPECT_EQ(buySounds, 1);
  EXPECT_FALSE(shop->viewLoading->isHidden());
  ASSERT_EQ(backend.payments.size(), 1u);
  EXPECT_EQ(backend.payments[0]->payment.productIdentifier, "velkorfree.sixtyrubies");
  backend.report(backend.payments[0], TransactionState::Failed,
                 platform::store::StoreError{platform::store::kStoreErrorDomain, platform::store::kErrorPaymentCancelled, {}});
  run(0.5);
  EXPECT_TRUE(shop->viewLoading->isHidden());
  AlertController* a = alert(*host);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->title(), "Cancelled");
  EXPECT_EQ(a->message(), "Purchase cancelled");
  EXPECT_TRUE(shop->showingError());

  // A delivery retried while the alert is up adds none.
  shop->purchaseFinishedWithError(RubyStoreError{RubyStore::kDeliveryErrorDomain, -1, "velkorfree.sixtyrubies"});
  run(0.5);
  // Comparing the pointer, not the title, shows that the first alert stayed up and was not
  // replaced.
  EXPECT_EQ(alert(*host), a);
  // Dismissing the alert clears showingError, and only then does the next failure get an alert.
  // Its code -1 selects the connection text.
  a->buttons()[0]->sendActionsForControlEvents(ControlEventTouchUpInside);
  run(0.5);
  EXPECT_FALSE(shop->showingError());
  shop->purchaseFinishedWithError(RubyStoreError{RubyStore::kDeliveryErrorDomain, -1, "velkorfree.sixtyrubies"});
  run(0.5);
  ASSERT_NE(alert(*host), nullptr);
  EXPECT_EQ(alert(*host)->title(), "Connection problem");

  // Off screen, the store no longer reaches it.
  alert(*host)->buttons()[0]->sendActionsForControlEvents(ControlEventTouchUpInside);
  run(0.5);
  shop->view().removeFromSuperview();
  // Sent through the store and not to the shop directly, because what is tested is whether the
  // store still knows the shop after its view was removed.
  store->purchaseFinishedWithError(platform::store::StoreError{platform::store::kStoreErrorDomain, 0, {}});
  run(0.5);
  EXPECT_EQ(alert(*host), nullptr);
}

}  // namespace
}  // namespace velkor::test
