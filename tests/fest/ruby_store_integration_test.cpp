// The ruby store over the scripted store and the local tournaments server, on a manual clock:
// credit, final refusal, the growing retry delays, products without rubies, transactions left by an
// earlier run, and one delivery per transaction however many stores are alive.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FestServerTest.hpp"
#include "fest/FestClient.hpp"
#include "fest/RubyStore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"

namespace velkor {
namespace {

using test::TournamentsServer;
using Answer = TournamentsServer::Answer;
using platform::store::TransactionState;

// The request body checked below carries the amount 12 for this product, so one credit takes the
// player from 200 rubies to 212.
constexpr const char* kTwelve = "velkorfree.twelverubies";

struct Delegate : RubyStoreDelegate {
  std::vector<long long> credited;  // the player's rubies after each credit
  std::vector<RubyStoreError> errors;
  bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string&) override {
    // Records the total after the credit rather than the gain, so a second credit of the same
    // purchase would show as another entry.
    credited.push_back(player["gems_count"].intValue());
    return true;
  }
  void purchaseFinishedWithError(const RubyStoreError& error) override { errors.push_back(error); }
};

struct Event {
  std::string name;
  // Read from the manual clock when the event is sent; the retry test takes its delays from the
  // differences.
  double at;
  FestEvents::Parameters parameters;
};

// One fixture serves several stores at once: they share the client, the purchase layer and a
// single delegate, and their callbacks write into the counters and lists here. A test therefore
// reads the combined effect of all living stores.
class RubyStoreTest : public test::FestServerTest {
 protected:
  // The payment queue tells its observers on the main queue, so everything runs on the main loop.
  RubyStoreTest() : FestServerTest(true) {
    playerId = createPlayer();
    client = std::make_shared<FestClient>(httpClient(), playerId, executor());
  }
  ~RubyStoreTest() override {
    // The stores go first, while the delegate, events and counters they point to still exist. Left
    // to member order, the delegate and events, declared after the stores, would be destroyed
    // before them.
    stores.clear();
    client.reset();
  }

  /// The purchase layer over the scripted store, with the ruby packs loaded.
  void makeKit() {
    // The kit below receives raw pointers to this queue, the backend and the loop, so all three
    // must outlive it. The declaration order of the members ensures that for the queue and the
    // backend.
    queue = std::make_unique<platform::store::PaymentQueue>(backend);
    kit = std::make_unique<DVXStoreKit>(
        DVXStoreKit::Collaborators{queue.get(), &backend, &loop, [](auto&&...) {}, {}});
    for (const char* id : {kTwelve, "velkorfree.unlockhills"}) kit->registerProduct(id);
    kit->requestProductsData();
    // The scripted backend is given its product answer by hand, after the request; the second,
    // empty list follows the two products.
    backend.answerProducts({{{kTwelve, "1.99", "en_US@currency=USD", ""},
                             {"velkorfree.unlockhills", "0.99", "en_US@currency=USD", ""}},
                            {}});
    // Pumps until a pass has nothing left to run, since one callback may queue another.
    while (loop.pump() > 0) {
    }
    ASSERT_EQ(kit->products().size(), 2u);
  }
  RubyStore& addStore() {
    // Built on first use, so a test can still fill the backend, for instance with unfinished
    // transactions, before the queue exists. Later stores reuse the same kit.
    if (!kit) makeKit();
    RubyStore::Collaborators c;
    c.storeKit = kit.get();
    c.timers = &loop;
    c.setNoAds = [this] { ++noAds; };
    c.userPaid = [this] { ++paid; };
    c.sendEvent = [this](const std::string& name, int type, const FestEvents::Parameters& p) {
      EXPECT_EQ(type, FestEvents::kRubies);
      events.push_back({name, clock->now(), p});
    };
    stores.push_back(std::make_unique<RubyStore>(client, playerId, nullptr, c));
    stores.back()->addDelegate(&delegate);
    // Added twice on purpose of the checks: a single credit must still leave one entry in the
    // delegate's list.
    stores.back()->addDelegate(&delegate);
    // The reference stays valid when the vector grows, because the store itself is on the heap; it
    // dangles once that store is erased.
    return *stores.back();
  }
  /// Buys the product and completes its payment in the store.
  std::string buy(RubyStore& ruby, const std::string& product = kTwelve) {
    ruby.buyRubiesWithProductId(product, "FestShop");
    // Lets the payment reach the backend before the list of payments is read.
    loop.pump();
    EXPECT_FALSE(backend.payments.empty());
    // The expectation above does not stop the function, and back() on an empty vector is undefined
    // behaviour.
    if (backend.payments.empty()) return {};
    const auto t = backend.payments.back();
    backend.report(t, TransactionState::Purchased);
    // Runs the callbacks that are ready without waiting for the server, so the caller gets the
    // identifier while the delivery is still open.
    loop.pump();
    return t->transactionIdentifier;
  }
  bool finished(const std::string& transaction) const {
    for (const auto& id : backend.finishedIdentifiers) {
      if (id == transaction) return true;
    }
    return false;
  }
  /// Runs the loop for `seconds` of the manual clock, replies and timers included.
  void run(double seconds) { loop.runUntil([] { return false; }, seconds); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
  // Asks the server's own record, so a credit is seen even when no delegate was told about it.
  long long serverRubies() const { return server->player(playerId)["gems_count"].get<long long>(); }

  std::string playerId;
  std::shared_ptr<FestClient> client;
  platform::store::ScriptedStoreBackend backend;
  std::unique_ptr<platform::store::PaymentQueue> queue;
  std::unique_ptr<DVXStoreKit> kit;
  std::vector<std::unique_ptr<RubyStore>> stores;
  Delegate delegate;
  std::vector<Event> events;
  int noAds = 0, paid = 0;
};

TEST_F(RubyStoreTest, ACreditedPurchaseTellsTheDelegatesOnceAndThenFinishesTheTransaction) {
  RubyStore& ruby = addStore();
  const std::string t = buy(ruby);
  EXPECT_FALSE(finished(t)) << "open until the server answered";
  // The query is static and takes just the transaction identifier, so it is not tied to one store
  // object. It must turn false again once the delivery ends.
  EXPECT_TRUE(RubyStore::isInDelivery(t));
  ASSERT_TRUE(loop.runUntil([&] { return finished(t); }, 30));
  EXPECT_EQ(names(), (std::vector<std::string>{"IAP_05_RequestToBackend_velkorfree.twelverubies",
                                               "IAP_06_DeliveredOK_velkorfree.twelverubies"}));
  EXPECT_TRUE(events[0].parameters->at("fez request").boolValue());
  EXPECT_EQ(events[1].parameters->at("recebeu resposta").stringValue(), "sucesso");
  ASSERT_EQ(server->count("gem_purchase"), 1);
  const auto body = nlohmann::json::parse(server->requests("gem_purchase")[0].body);
  EXPECT_EQ(body, (nlohmann::json{{"gem_purchase", {{"transaction_id", t}, {"amount", 12}}}}));
  EXPECT_EQ(delegate.credited, std::vector<long long>{212});
  EXPECT_EQ(serverRubies(), 212);
  EXPECT_EQ(noAds, 1);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(RubyStore::isInDelivery(t));
}

TEST_F(RubyStoreTest, AFinalRefusalIsToldOnceAndFinishedWithoutRetry) {
  RubyStore& ruby = addStore();
  server->answerNext("gem_purchase", {{Answer::Status, 422, ""}});
  const std::string t = buy(ruby);
  // A refused transaction has to be finished too; left open, it would be replayed to the next
  // store that registers.
  ASSERT_TRUE(loop.runUntil([&] { return finished(t); }, 30));
  // Two minutes is four times the longest retry delay of 30 s, so a wrongly scheduled retry would
  // show in the count.
  run(120);
  EXPECT_EQ(server->count("gem_purchase"), 1);
  ASSERT_EQ(delegate.errors.size(), 1u);
  EXPECT_EQ(delegate.errors[0].domain, "com.dravix.velkor");
  EXPECT_EQ(delegate.errors[0].code, 422);
  EXPECT_EQ(names().back(), "IAP_06_DeliveredFailed_velkorfree.twelverubies");
  EXPECT_EQ(events.back().parameters->at("recebeu resposta").stringValue(), "falha com id: 422");
  EXPECT_TRUE(delegate.credited.empty());
}

TEST_F(RubyStoreTest, OtherFailuresAreRetriedAfterFourEightSixteenThenThirtySeconds) {
  struct Case {
    const char* what;
    Answer answer;
    long code;
  };
  const std::vector<Case> cases{{"401", {Answer::Status, 401, ""}, 401},
                                {"503", {Answer::Status, 503, ""}, 503},
                                {"no reply", {Answer::NoReply, 0, ""}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    delegate.errors.clear();
    RubyStore& ruby = addStore();
    // Five failures are queued and the sixth request gets the server's normal answer, hence five
    // errors, six requests and one credit of 12.
    server->answerNext("gem_purchase", std::vector<Answer>(5, c.answer));
    const long long before = serverRubies();
    const int requestsBefore = server->count("gem_purchase");
    const std::string t = buy(ruby);
    ASSERT_TRUE(loop.runUntil([&] { return finished(t); }, 600));
    std::vector<double> gaps;
    // Negative means no request seen yet, so the first one sets the starting time without adding a
    // gap.
    double last = -1;
    for (const Event& e : events) {
      if (e.name.rfind("IAP_05_", 0) != 0) continue;
      if (last >= 0) gaps.push_back(e.at - last);
      last = e.at;
    }
    // The delay doubles from 4 s and is capped: 32 becomes 30. The gaps run from request to
    // request and are compared exactly, so waiting for a reply must not move the manual clock.
    EXPECT_EQ(gaps, (std::vector<double>{4, 8, 16, 30, 30}));
    ASSERT_EQ(delegate.errors.size(), 5u);
    EXPECT_EQ(delegate.errors[0].code, c.code);
    EXPECT_EQ(server->count("gem_purchase") - requestsBefore, 6);
    EXPECT_EQ(serverRubies(), before + 12);
    // Drops this case's store so that the next case's purchase meets a single one.
    stores.clear();
  }
}

TEST_F(RubyStoreTest, AProductWithoutRubiesIsNotDeliveredButSwitchesTheAdsOff) {
  RubyStore& ruby = addStore();
  const std::string t = buy(ruby, "velkorfree.unlockhills");
  run(30);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(server->count("gem_purchase"), 0);
  // Switching the ads off does not depend on a delivery: it happens although no request or event
  // was sent.
  EXPECT_EQ(noAds, 1);
  EXPECT_FALSE(finished(t)) << "left for the listener whose product it is";
}

TEST_F(RubyStoreTest, ATransactionLeftOpenByAnEarlierRunIsDeliveredWhenTheStoreRegisters) {
  auto left = std::make_shared<platform::store::PaymentTransaction>();
  left->transactionIdentifier = "earlier-run-1";
  left->transactionDate = kNow - 3600;
  left->transactionState = TransactionState::Purchased;
  left->payment = {kTwelve, 1};
  // Must be set before addStore, which creates the queue; there is no purchase in this test, so
  // registration alone has to start the delivery.
  backend.unfinishedAtStart = {left};
  addStore();
  ASSERT_TRUE(loop.runUntil([&] { return finished("earlier-run-1"); }, 30));
  EXPECT_EQ(server->count("gem_purchase"), 1);
  EXPECT_EQ(delegate.credited, std::vector<long long>{212});
}

TEST_F(RubyStoreTest, TwoStoresAliveDeliverOneTransactionOnceAndAStoreThatGoesHandsItOver) {
  RubyStore& first = addStore();
  server->answerNext("gem_purchase", {{Answer::Status, 503, ""}});
  const std::string t = buy(first);
  // The failure's reply is in and its retry waits 4 s.
  ASSERT_TRUE(loop.runUntil([&] { return !delegate.errors.empty(); }, 30));
  EXPECT_EQ(server->count("gem_purchase"), 1);

  // A new hub opening: its store's registration replays the open transaction.
  addStore();
  // One second stays within the 4 s wait, so a second request here could come only from the new
  // store, not from the first one's retry.
  run(1);
  EXPECT_EQ(server->count("gem_purchase"), 1) << "the transaction is the first store's";

  // The first store goes before its retry: the second takes the transaction over.
  stores.erase(stores.begin());
  ASSERT_TRUE(loop.runUntil([&] { return finished(t); }, 60));
  // Leaves time for the erased store's retry to fire, which would raise the count to three.
  run(120);
  // The refused request of the first store plus the successful one of the second.
  EXPECT_EQ(server->count("gem_purchase"), 2);
  EXPECT_EQ(delegate.credited, std::vector<long long>{212});
  EXPECT_EQ(serverRubies(), 212);
}

TEST_F(RubyStoreTest, AReplyAfterItsStoreWentStillFinishesTheTransactionOnce) {
  RubyStore& first = addStore();
  const std::string t = buy(first);
  addStore();
  // The first store goes with its request out; the second does not send the transaction again.
  stores.erase(stores.begin());
  // The reply must finish the transaction without its store; the second store is alive but has not
  // taken the delivery over.
  ASSERT_TRUE(loop.runUntil([&] { return finished(t); }, 30));
  run(60);
  EXPECT_EQ(server->count("gem_purchase"), 1);
  EXPECT_EQ(serverRubies(), 212);
  // The same delegate is also registered with the surviving store, so the empty list shows that
  // this store does not announce the credit either.
  EXPECT_TRUE(delegate.credited.empty()) << "the delegates belonged to the store that went";
}

TEST_F(RubyStoreTest, PurchaseLayerFailuresReachTheDelegatesWithTheirProduct) {
  RubyStore& ruby = addStore();
  ruby.buyRubiesWithProductId(kTwelve, "RubyOfferPopup");
  loop.pump();
  // The failure comes from the purchase layer, before any delivery: the delegate gets its domain
  // and code unchanged, together with the product, and no delivery event is sent.
  backend.report(backend.payments.back(), TransactionState::Failed, platform::store::StoreError{"SKErrorDomain", 2, {}});
  loop.pump();
  ASSERT_EQ(delegate.errors.size(), 1u);
  EXPECT_EQ(delegate.errors[0].domain, "SKErrorDomain");
  EXPECT_EQ(delegate.errors[0].code, 2);
  EXPECT_EQ(delegate.errors[0].productId, kTwelve);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace velkor
