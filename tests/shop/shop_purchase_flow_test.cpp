// Purchases through the shop on both paths over the scripted store: grants, the one waiting
// listener, cancellations without an alert, ruby packs left alone, prices that arrive during a race,
// and the retry offer popup.
#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopOfferPopUpViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using namespace platform::store;

// Repeats until a pass runs nothing, so work posted by other work is done too. A test that must
// stop between two turns calls the run loop's own pump() instead.
void pump() {
  while (platform::RunLoop::main().pump() > 0) {
  }
}

// Records which products were reported. The shop drops its listener after the first report, so a
// test that expects a second one has to set it again.
struct Listener : ShopEventListener {
  std::vector<std::string> completed, failed;
  void handleOnShopTransactionCompleted(const std::string& p) override { completed.push_back(p); }
  void handleOnShopTransactionFailed(const std::string& p) override { failed.push_back(p); }
};

// Runs the shop against a scripted store, on the direct payment queue or through the purchase
// layer. The shop gets a raw pointer to the kit, and the kit is declared first so that it outlives
// the shop. Grants show up in the shop's own state, in gems, and in the store's list of finished
// transactions.
struct Flow : ::testing::Test {
  TempDir root;
  platform::UserDefaults defaults{root / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  ScriptedStoreBackend store;
  PaymentQueue queue{store};
  std::unique_ptr<DVXStoreKit> kit;
  ShopViewController shop;
  bool storeKit = false;
  bool inRace = false;
  std::vector<std::string> events;
  std::uint64_t gems = 0;
  int saves = 0;
  // With `holdSaves`, every save of a grant waits here for its answer.
  bool holdSaves = false;
  // Each entry is the answer one save is waiting for; calling it with true or false makes that
  // save succeed or fail.
  std::vector<ShopViewController::SaveDone> heldSaves;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  // May be called again within a test. The old kit is then replaced, and the shop must receive the
  // new pointer through setPurchaseCollaborators before anything else uses it. holdSaves has to be
  // set before the call, since it is read here and not at the time of a save.
  void start(bool useStoreKit) {
    storeKit = useStoreKit;
    DVXStoreKit::Collaborators k;
    k.queue = &queue;
    k.backend = &store;
    k.sendEvent = [](const std::string&, platform::PlistValue::Dictionary) {};
    kit = std::make_unique<DVXStoreKit>(k);
    ShopViewController::PurchaseCollaborators c;
    c.storeKit = kit.get();
    c.paymentQueue = &queue;
    c.backend = &store;
    c.useStoreKit = [this] { return storeKit; };
    c.isInGame = [this] { return inRace; };
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.generalEvent = [this](const std::string& e) { events.push_back(e); };
    c.addGems = [this](std::uint64_t g) { gems += g; };
    c.saveRecords = [this] { ++saves; };
    if (holdSaves) c.saveRecordsThen = [this](ShopViewController::SaveDone done) { heldSaves.push_back(std::move(done)); };
    c.presenter = [] { return nullptr; };
    shop.setPurchaseCollaborators(c);
    shop.reset();
    // Plays the switch from the direct path to the layer after a reset made on the direct path.
    // This leaves two product requests open, which is why the layer tests answer twice.
    if (useStoreKit) shop.useStoreKitChanged(false, true);
    pump();
  }
  // There is no presenter to show an alert on, so the event sent with it serves as the sign.
  bool alerted() const { return std::find(events.begin(), events.end(), "Shop - fail to connect to appstore") != events.end(); }
};

TEST_F(Flow, DirectPathGrantsOnceAndTellsTheListener) {
  start(false);
  shop.setEventListener(listener);
  shop.buyProduct("velkorfree.unlockhills", "WorldScreen");
  TransactionPtr t = store.payments.at(0);
  store.report(t, TransactionState::Purchased);
  pump();
  EXPECT_TRUE(shop.comprouHill());
  // Buying the hills also sets the no-ads flag.
  EXPECT_TRUE(shop.comprouNoAds());
  EXPECT_EQ(shop.gasto(), 1);
  EXPECT_EQ(listener->completed, std::vector<std::string>{"velkorfree.unlockhills"});
  EXPECT_EQ(store.finishedIdentifiers.size(), 1u);
  EXPECT_TRUE(shop.countingDownToOffer());
  // The same transaction delivered again grants nothing more.
  EXPECT_FALSE(shop.completeTransaction(t->transactionIdentifier, "velkorfree.unlockhills"));
  EXPECT_EQ(shop.gasto(), 1);
}

TEST_F(Flow, ATransactionIsFinishedOnlyOnceItsGrantIsSavedOnBothPaths) {
  for (bool layer : {false, true}) {
    SCOPED_TRACE(layer ? "purchase layer" : "payment queue");
    // Must come before start(), which decides there whether saves are held.
    holdSaves = true;
    heldSaves.clear();
    start(layer);
    // Answers the request made by reset(), with no products.
    store.answerProducts({});
    if (layer) {
      // The second answer belongs to the layer's own request and lists the two products bought
      // below.
      store.answerProducts({{{"velkorfree.star", "0.99", "en_US@currency=USD", ""},
                             {"velkorfree.stars5", "2.99", "en_US@currency=USD", ""}},
                            {}});
    }
    pump();
    const int stars = shop.estrelasBonus();
    const std::size_t finished = store.finishedIdentifiers.size();
    // Buys, lets the store report success and pumps until the grant is made. With saves held, it
    // returns while the transaction still waits for its save.
    auto buyStar = [&](const char* productId) {
      shop.buyProduct(productId, "Shop");
      store.report(store.payments.back(), TransactionState::Purchased);
      pump();
      return store.payments.back();
    };
    // A save that fails: granted in memory, left unfinished for the next start, never twice.
    const TransactionPtr lost = buyStar("velkorfree.star");
    // The stars are granted before the save is answered; only the finishing waits for it.
    EXPECT_EQ(shop.estrelasBonus(), stars + 1);
    ASSERT_EQ(heldSaves.size(), 1u);
    EXPECT_EQ(store.finishedIdentifiers.size(), finished);
    // The list is emptied before the callback runs, so the later check for one held save counts
    // just the new one.
    std::exchange(heldSaves, {}).front()(false);
    pump();
    EXPECT_EQ(store.finishedIdentifiers.size(), finished);
    // A failed save does not take the grant back, so the same transaction must not grant a second
    // time.
    EXPECT_FALSE(shop.completeTransaction(lost->transactionIdentifier, "velkorfree.star"));
    EXPECT_EQ(shop.estrelasBonus(), stars + 1);

    // A save that lands finishes its own transaction, and only then (the layer still holds the
    // first one in flight, so the second is another product).
    const TransactionPtr kept = buyStar("velkorfree.stars5");
    EXPECT_EQ(store.finishedIdentifiers.size(), finished);
    ASSERT_EQ(heldSaves.size(), 1u);
    std::exchange(heldSaves, {}).front()(true);
    pump();
    // One entry, the second purchase: its save landed, while the first stays open.
    EXPECT_EQ(store.finishedIdentifiers, std::vector<std::string>(1, kept->transactionIdentifier));
    // The store is shared by both rounds, and the comparison above needs the list to hold a single
    // round's entries.
    store.finishedIdentifiers.clear();

    // The saved state names the granted ids, so a shop restored from it finishes them ungranted.
    ShopViewController next;
    next.setPurchaseCollaborators(shop.purchaseCollaborators());
    next.inicia(shop.toArray(), 22);
    pump();
    // One star from the first purchase and five from the second, both carried over by the saved
    // array.
    EXPECT_EQ(next.estrelasBonus(), stars + 6);
    bool finishedAgain = false;
    // Returns false because nothing new is granted, but the callback still runs, and no held save
    // has to be answered for it. That lets a transaction left open by a failed save be closed
    // after a restart.
    EXPECT_FALSE(next.completeTransaction(lost->transactionIdentifier, "velkorfree.star", [&] { finishedAgain = true; }));
    pump();
    EXPECT_EQ(next.estrelasBonus(), stars + 6);
    EXPECT_TRUE(finishedAgain);
  }
}

TEST_F(Flow, CancellingShowsNoAlertAndOtherFailuresDo) {
  start(false);
  shop.setEventListener(listener);
  shop.buyProduct("velkorfree.unlockhills", "WorldScreen");
  // Code 2 is StoreKit's code for a purchase the user cancelled; the code 0 used below is an
  // unknown error.
  store.report(store.payments.at(0), TransactionState::Failed, StoreError{kStoreErrorDomain, 2, {}});
  pump();
  // The listener hears of a cancellation too; only the alert is left out.
  EXPECT_EQ(listener->failed.size(), 1u);
  EXPECT_FALSE(alerted());
  EXPECT_FALSE(shop.comprouHill());
  shop.buyProduct("velkorfree.unlockhills", "WorldScreen");
  store.report(store.payments.at(1), TransactionState::Failed, StoreError{kStoreErrorDomain, 0, {}});
  pump();
  EXPECT_TRUE(alerted());
  EXPECT_EQ(listener->failed.size(), 1u) << "the listener is one-shot";
}

TEST_F(Flow, RubyPacksAreLeftToTheRubyStoreOnTheDirectPath) {
  start(false);
  // The transaction arrives without a purchase started by the shop. It is neither granted nor
  // finished, so it stays open for the ruby store.
  store.reportNew("velkorfree.onehundredseventyrubies", TransactionState::Purchased);
  pump();
  EXPECT_FALSE(shop.comprouNoAds());
  EXPECT_TRUE(store.finishedIdentifiers.empty());
}

TEST_F(Flow, GrantsOfTheCatalogue) {
  start(false);
  shop.setUseNinjaBike(true);
  EXPECT_TRUE(shop.provideContent("velkorfree.ultraoffer50off"));
  // The grant also equips the bike and takes the ninja bike off, and the new bike goes to the
  // front of the recent list.
  EXPECT_TRUE(shop.useUltraBike());
  EXPECT_FALSE(shop.useNinjaBike());
  EXPECT_EQ(shop.gasto(), 10);
  EXPECT_EQ(shop.recentlyEquippedBikes().front(), 14);
  EXPECT_FALSE(shop.provideContent("velkorfree.stars30"));
  EXPECT_EQ(shop.estrelasBonus(), 30);
  // The star pack adds 10 to the 10 already spent, while the gem pack below leaves the amount at
  // 20.
  EXPECT_EQ(shop.gasto(), 20);
  shop.provideContent("velkorfree.sixtygems");
  EXPECT_EQ(gems, 60u);
  EXPECT_EQ(shop.gasto(), 20);
  shop.provideContent("velkorpaid.unlockhills2");
  EXPECT_FALSE(shop.comprouHills2()) << "Hills 2 keeps the free prefix in both editions";
  shop.provideContent("velkorfree.unlockhills2");
  EXPECT_TRUE(shop.comprouHills2());
  // The lookup takes the prefix into account: the same pack gives 170 under one prefix and 0 under
  // the other.
  EXPECT_EQ(ShopCatalogue::rubiesToGiveWithProductIdentifier("velkorpro.onehundredseventyrubies", true), 170);
  EXPECT_EQ(ShopCatalogue::rubiesToGiveWithProductIdentifier("velkorpaid.onehundredseventyrubies", true), 0);
  EXPECT_EQ(ShopCatalogue::getGemsToGiveForShopProductIdentifier("velkorfree.superBike", false), 1);
}

TEST_F(Flow, PurchaseLayerPathAndARestoreOfThreeTellsTheListenerOnce) {
  start(true);
  EXPECT_TRUE(shop.isObservingStoreKit());
  // The fresh state asked on the direct path, the switch through the layer: rubies first both times.
  ASSERT_EQ(store.requestedIdentifiers.size(), 2u);
  EXPECT_EQ(store.requestedIdentifiers[1].front(), "velkorfree.tworubies");
  // The answers go to the two open requests in order: an empty one first, then the layer's, whose
  // price is checked below.
  store.answerProducts({});
  store.answerProducts({{{"velkorfree.multiplayerretry15", "1.99", "en_US@currency=USD", ""}}, {}});
  pump();
  EXPECT_EQ(shop.getPriceForShopIdentifier("velkorfree.multiplayerretry15"), "$1.99");

  shop.setEventListener(listener);
  for (const char* id : {"velkorfree.unlockhills", "velkorfree.unlockbeach", "velkorfree.ghostBike"}) {
    // A restored transaction carries the one from the original purchase, which names the product
    // as well.
    auto original = std::make_shared<PaymentTransaction>();
    original->payment.productIdentifier = id;
    store.reportNew(id, TransactionState::Restored, original);
  }
  pump();
  EXPECT_TRUE(shop.comprouHill() && shop.comprouBeach() && shop.comprouMagicNivlo());
  // Three grants and three finished transactions, but one report, since the first uses up the
  // listener.
  EXPECT_EQ(listener->completed.size(), 1u);
  EXPECT_EQ(store.finishedIdentifiers.size(), 3u);
}

TEST_F(Flow, ProductResponseDuringARaceWaitsOnTheWorkQueueAndIsAppliedOnTheMainQueue) {
  start(false);
  store.answerProducts({});
  pump();
  inRace = true;
  // Asked again with the race on, so that this answer takes the route through the work queue.
  shop.requestProductData();
  store.answerProducts({{{"velkorfree.unlockhills", "0.99", "en_US@currency=USD", ""}}, {}});
  // One turn of the main queue hands the answer to the work queue; the prices wait for the next.
  platform::RunLoop::main().pump();
  // Once the work queue is idle, a missing price shows that the result is waiting for the main
  // queue and not that the work is still running.
  GameThreadManager::sharedGameThreadManager().getOperationById("").operationQueue().waitUntilAllOperationsAreFinished();
  EXPECT_FALSE(shop.getPriceForShopIdentifier("velkorfree.unlockhills"));
  pump();
  EXPECT_EQ(shop.getPriceForShopIdentifier("velkorfree.unlockhills"), "$0.99");
}

TEST_F(Flow, AFailedTransactionWithoutAnErrorStillReachesTheListenerThroughTheLayer) {
  start(true);
  store.answerProducts({});
  store.answerProducts({{{"velkorfree.unlockhills", "0.99", "en_US@currency=USD", ""}}, {}});
  pump();
  int failures = 0;
  shop.setEventListener(listener);
  // The two callbacks are for success and failure. The failure must reach both the callback and
  // the listener, though the store reports no error object.
  shop.buyProduct("velkorfree.unlockhills", "WorldScreen", [] {}, [&] { ++failures; });
  ASSERT_EQ(store.payments.size(), 1u);
  store.report(store.payments.at(0), TransactionState::Failed);
  pump();
  EXPECT_EQ(listener->failed, std::vector<std::string>{"velkorfree.unlockhills"});
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(shop.comprouHill());
  // A failed transaction is finished as well, although it granted nothing.
  EXPECT_EQ(store.finishedIdentifiers.size(), 1u);
}

TEST_F(Flow, RetryPopupBuysFifteenAndCancellingLeavesNone) {
  for (bool cancel : {false, true}) {
    start(false);
    shop.setEstoqueDeRetry(0);
    auto popup = std::make_shared<ShopOfferPopUpViewController>();
    int finished = 0;
    popup->setShop(&shop);
    popup->setOnFinish([&] { ++finished; });
    // The result is not used; asking for the view makes the popup load it before a button method
    // is called.
    popup->view();
    // Payments of the first round stay in the store, so the second is counted from here.
    const std::size_t before = store.payments.size();
    popup->buy15();
    ASSERT_EQ(store.payments.size(), before + 1);
    EXPECT_EQ(store.payments.back()->payment.productIdentifier, "velkorfree.multiplayerretry15");
    if (cancel) store.report(store.payments.back(), TransactionState::Failed, StoreError{kStoreErrorDomain, 2, {}});
    else store.report(store.payments.back(), TransactionState::Purchased);
    pump();
    // The popup reports its end once, whether the purchase went through or was cancelled.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shop.estoqueDeRetry(), cancel ? 0 : 15);
  }
  EXPECT_NE(ShopCatalogue::productId("multiplayerretry15", true), ShopCatalogue::productId("multiplayerretry15", false));
}

}  // namespace
}  // namespace velkor::test
