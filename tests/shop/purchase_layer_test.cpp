// The purchase layer over the scripted store: refused purchases, delivery at most once per
// transaction, transactions no listener took, restores, the events and their parameters, and the
// retry waits of failed product requests.
#include <gtest/gtest.h>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"
#include "shop/DVXStoreKit/DVXStoreKitAnalyticsHelper.hpp"

namespace velkor::test {
namespace {

using namespace platform::store;

// Drives the purchase layer against a scripted store and checks what reaches its listeners, its
// event sender and the store's list of finished transactions. In the Layer fixture a product
// answer makes buying possible, buyProduct queues a payment, and a state reported by the store
// comes back through the payment queue when the main run loop is pumped. The listener's answer
// then decides whether the transaction is finished or kept for a later listener. Listener and the
// events vector record calls in order, so a test reads the newest error or looks an event up by
// name.
struct Listener : DVXStoreDelegate {
  bool answer = true;
  std::vector<std::pair<std::string, std::string>> granted;
  std::vector<StoreError> errors;
  std::vector<std::string> processing;
  bool purchaseFinishedSucessfullyForProductId(const std::string& p, const std::string& t) override {
    granted.emplace_back(p, t);
    return answer;
  }
  void purchaseFinishedWithError(const StoreError& e) override { errors.push_back(e); }
  void purchaseIsBeingProcessedWithProductId(const std::string& p) override { processing.push_back(p); }
};

struct Event {
  std::string name;
  platform::PlistValue::Dictionary parameters;
};

// Repeats until a turn runs nothing, since a block that ran may have queued another.
void pump() {
  while (platform::RunLoop::main().pump() > 0) {
  }
}

struct Layer : ::testing::Test {
  ScriptedStoreBackend store;
  PaymentQueue queue{store};
  std::vector<Event> events;
  std::unique_ptr<DVXStoreKit> kit;
  Listener listener;
  Layer() {
    DVXStoreKitAnalyticsHelper::setVendorIdentifierSource([] { return std::string("vendor-1"); });
    DVXStoreKit::Collaborators c;
    c.queue = &queue;
    c.backend = &store;
    c.sendEvent = [this](const std::string& n, platform::PlistValue::Dictionary p) { events.push_back({n, std::move(p)}); };
    kit = std::make_unique<DVXStoreKit>(c);
    kit->registerProduct("velkorfree.unlockhills");
    // Registered twice on purpose: the first test expects a single id, so a repeated registration
    // must not add one.
    kit->registerProduct("velkorfree.unlockhills");
    kit->addStoreObserver(listener);
  }
  // The identifier source is static and outlives the fixture, so it is emptied here to keep
  // vendor-1 out of other tests.
  ~Layer() override { DVXStoreKitAnalyticsHelper::setVendorIdentifierSource({}); }
  void loadProducts() {
    kit->requestProductsData();
    // The locale is where later events get their country and currency: en_GB@currency=GBP gives GB
    // and GBP.
    store.answerProducts({{{"velkorfree.unlockhills", "0.99", "en_GB@currency=GBP", ""}}, {}});
    pump();
  }
  // Returns the first event of that name, or null. The pointer aims into events, so it must not be
  // used after another event is added or the vector is cleared.
  const Event* find(const std::string& name) const {
    for (const auto& e : events) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }
};

TEST_F(Layer, RefusedPurchasesTellTheListenersAndQueueNothing) {
  EXPECT_EQ(kit->registeredProductIds().size(), 1u);
  // No product answer has arrived yet, so there is nothing to pay for and the purchase ends in
  // error 900002.
  kit->buyProduct("velkorfree.unlockhills", {{"Source", "Shop"}});
  ASSERT_EQ(listener.errors.size(), 1u);
  EXPECT_EQ(listener.errors[0].code, 900002);
  EXPECT_EQ(listener.errors[0].userInfo.at("ProductID").stringValue(), "velkorfree.unlockhills");
  EXPECT_TRUE(find("IAP_01_ProductNotLoaded"));
  // The country comes from a loaded product's locale, and here there is none.
  EXPECT_FALSE(find("IAP_01_ProductNotLoaded")->parameters.count("country"));

  events.clear();
  // Without an id there is no product to name, so the error carries no details and no event is
  // sent.
  kit->buyProduct(std::nullopt, {});
  EXPECT_EQ(listener.errors.back().code, 900003);
  EXPECT_TRUE(listener.errors.back().userInfo.empty());
  EXPECT_TRUE(events.empty());

  loadProducts();
  kit->buyProduct("velkorfree.unlockhills", {{"Source", "WorldScreen"}});
  // The first purchase is still pending. The second adds no payment and no processing call; only
  // an event tells of it.
  kit->buyProduct("velkorfree.unlockhills", {{"Source", "Shop"}});
  EXPECT_EQ(store.payments.size(), 1u);
  EXPECT_EQ(listener.processing, std::vector<std::string>{"velkorfree.unlockhills"});
  EXPECT_TRUE(find("IAP_01_AlreadyProcessing"));
}

TEST_F(Layer, APurchaseIsGrantedOnceFinishedAndReportedWithItsSource) {
  loadProducts();
  kit->buyProduct("velkorfree.unlockhills", {{"Source", "WorldScreen"}});
  pump();
  TransactionPtr t = store.payments.at(0);
  store.report(t, TransactionState::Purchased);
  pump();
  ASSERT_EQ(listener.granted.size(), 1u);
  // Finishing follows the listener's true; the next test shows that a false leaves this list
  // empty.
  EXPECT_EQ(store.finishedIdentifiers, std::vector<std::string>{t->transactionIdentifier});
  const Event* ok = find("IAP_04_TransactionFinishedOK_velkorfree.unlockhills");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->parameters.at("Source").stringValue(), "WorldScreen");
  EXPECT_EQ(ok->parameters.at("country").stringValue(), "GB");
  EXPECT_EQ(ok->parameters.at("currency").stringValue(), "GBP");
  EXPECT_EQ(ok->parameters.at("transaction_id").stringValue(), t->transactionIdentifier);
  EXPECT_EQ(ok->parameters.at("vendor_id").stringValue(), "vendor-1");
  EXPECT_EQ(ok->parameters.at("iOSVersion").stringValue(), "iOS7+");
  EXPECT_FALSE(ok->parameters.count("error"));
  EXPECT_FALSE(kit->isBeingProcessed("velkorfree.unlockhills"));

  // The same transaction met again is only finished.
  kit->paymentQueueUpdatedTransactions({t});
  // The callback was called directly, past the payment queue, so the layer itself has to recognise
  // a transaction it has already granted.
  EXPECT_EQ(listener.granted.size(), 1u);
}

TEST_F(Layer, ATransactionNoListenerTookWaitsForALaterListener) {
  loadProducts();
  listener.answer = false;
  kit->buyProduct("velkorfree.unlockhills", {});
  TransactionPtr t = store.payments.at(0);
  store.report(t, TransactionState::Purchased);
  pump();
  EXPECT_TRUE(store.finishedIdentifiers.empty());
  // The refused transaction is unfinished and keeps its product in processing, so buying again
  // starts nothing new.
  kit->buyProduct("velkorfree.unlockhills", {});
  EXPECT_EQ(listener.processing.size(), 1u);

  Listener later;
  // Adding a listener offers it the waiting transaction at once; no pump is needed before the
  // checks.
  kit->addStoreObserver(later);
  EXPECT_EQ(later.granted.size(), 1u);
  EXPECT_EQ(store.finishedIdentifiers.size(), 1u);
  // later is a local and the kit outlives it, so it has to be taken off before it goes out of
  // scope.
  kit->removeStoreObserver(later);
}

TEST_F(Layer, RestoresDeferredAndFailedTransactions) {
  loadProducts();
  auto original = std::make_shared<PaymentTransaction>();
  // Deliberately another product than the one reported below, so that the grant proves the id is
  // taken from the original transaction.
  original->payment.productIdentifier = "velkorfree.unlockbeach";
  original->transactionIdentifier = "first";
  kit->restorePurchases();
  EXPECT_EQ(store.restoreRequests, 1);
  // The state is Purchased, yet the presence of an original transaction makes the layer treat it
  // as a restore.
  store.reportNew("velkorfree.unlockhills", TransactionState::Purchased, original);
  pump();
  ASSERT_EQ(listener.granted.size(), 1u);
  EXPECT_EQ(listener.granted[0].first, "velkorfree.unlockbeach");
  EXPECT_TRUE(find("IAP_02_PaymentRestore"));
  EXPECT_FALSE(find("IAP_02_PaymentOK"));

  events.clear();
  store.reportNew("velkorfree.unlockhills", TransactionState::Deferred);
  pump();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(listener.granted.size(), 1u);

  const struct {
    long code;
    const char* name;
  } failures[] = {{2, "SKErrorPaymentCancelled"}, {6, "SKErrorWeird"}, {0, "SKErrorUnknown"}};
  for (const auto& f : failures) {
    events.clear();
    TransactionPtr t = store.reportNew("velkorfree.unlockhills", TransactionState::Failed);
    // Set before the pump, because that is when the layer looks at the transaction and its error.
    t->error = StoreError{kStoreErrorDomain, f.code, {{"extra", "dropped"}}};
    pump();
    ASSERT_TRUE(find("IAP_02_PaymentFailed"));
    EXPECT_EQ(find("IAP_02_PaymentFailed")->parameters.at("errorCode").stringValue(), f.name);
    EXPECT_TRUE(find("IAP_04_TransactionFailed"));
    EXPECT_EQ(listener.errors.back().code, f.code);
    EXPECT_EQ(listener.errors.back().userInfo.size(), 1u);
  }
}

TEST_F(Layer, FailedProductRequestsAreRetriedWithDoublingWaits) {
  // A clock and loop of its own let the retry timers run on manual time, while the store's answers
  // still arrive through the main loop.
  auto clock = std::make_shared<platform::ManualClock>(1000.0, 1000.0);
  platform::RunLoop loop(clock);
  DVXStoreKit::Collaborators c;
  c.queue = &queue;
  c.backend = &store;
  c.timers = &loop;
  c.sendEvent = [](const std::string&, platform::PlistValue::Dictionary) {};
  DVXStoreKit retrying(c);
  retrying.requestProductsData();
  std::vector<double> waits;
  for (int i = 0; i < 7; ++i) {
    store.failProducts({kStoreErrorDomain, 0, {}});
    pump();
    const double before = clock->now();
    const std::size_t asked = store.requestedIdentifiers.size();
    // The limit of 100 seconds lies above the longest wait of 32, so it only stops the loop when
    // no retry comes.
    ASSERT_TRUE(loop.runUntil([&] { return store.requestedIdentifiers.size() > asked; }, 100));
    waits.push_back(clock->now() - before);
  }
  // Each wait doubles the last, from 2 up to 32 seconds, and then stays there.
  EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 32, 32}));
  // A successful answer resets the wait even without products: the next retry is back at 2000 ms,
  // the first 2 seconds.
  store.answerProducts({});
  pump();
  EXPECT_EQ(retrying.millisecondsToRetry(), 2000.0);
}

}  // namespace
}  // namespace velkor::test
