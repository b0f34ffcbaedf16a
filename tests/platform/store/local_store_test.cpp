// The local store over a real data root: confirm and cancel, receipts that survive the run, a
// restore with the originals, a purchase left unfinished reported again at the next start, and a
// damaged receipts file set aside.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/RunLoop.hpp"
#include "platform/store/LocalStoreBackend.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/PriceFormatter.hpp"
#include "platform/store/ProductsRequest.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using namespace platform::store;

// Answers the question as the test says, and keeps what was asked.
struct Player : PurchaseConfirmation {
  bool answer = true;
  std::string asked;
  // Answers inside the call, before returning, where a real dialog would call done later. The
  // wording comes from the base class, so the test sees the text a player would.
  void confirm(const Product& p, const std::string& price, std::function<void(bool)> done) override {
    asked = message(p, price);
    done(answer);
  }
};

struct Observer : PaymentTransactionObserver {
  std::vector<TransactionPtr> seen;
  // Copies of the state at each notice. The entries in seen are shared pointers, so their state
  // can move on after they were stored.
  std::vector<TransactionState> states;
  bool restoreEnded = false;
  void paymentQueueUpdatedTransactions(const std::vector<TransactionPtr>& ts) override {
    for (const auto& t : ts) {
      seen.push_back(t);
      states.push_back(t->transactionState);
    }
  }
  void paymentQueueRestoreCompletedTransactionsFinished() override { restoreEnded = true; }
};

// The flag at the end of each entry is its consumable mark: the hills pack is kept for good, the
// retries are used up. The restore test depends on having one of each.
LocalStoreBackend::Catalogue catalogue() {
  LocalStoreBackend::Catalogue c;
  c["velkorfree.unlockhills"] = {{"velkorfree.unlockhills", "0.99", "en_US@currency=USD", "Hills pack"}, false};
  c["velkorfree.multiplayerretry3"] = {{"velkorfree.multiplayerretry3", "0.99", "en_US@currency=USD", "3 retries"}, true};
  return c;
}

// Repeats until a pass reports no work, since a task that has run may have queued another.
void pump() {
  while (platform::RunLoop::main().pump() > 0) {
  }
}

struct LocalStore : ::testing::Test {
  TempDir root;
  std::shared_ptr<Player> player = std::make_shared<Player>();
  std::unique_ptr<LocalStoreBackend> backend;
  std::unique_ptr<PaymentQueue> queue;
  Observer observer;
  // Plays a fresh start of the program. The old queue goes first because it was built on the old
  // backend, which is replaced next. The root folder stays, so receipts carry over. The observer
  // is emptied before it is added, so what it holds after pump() was reported by this start.
  void start() {
    queue.reset();
    backend = std::make_unique<LocalStoreBackend>(catalogue(), root.path(), player);
    queue = std::make_unique<PaymentQueue>(*backend);
    observer = {};
    queue->addTransactionObserver(observer);
    pump();
  }
  void buy(const std::string& id) {
    queue->addPayment({id, 1});
    pump();
  }
};

TEST_F(LocalStore, ConfirmingPurchasesSayingNoPaymentIsMadeAndCancellingFailsWithTheCancelledCode) {
  start();
  buy("velkorfree.unlockhills");
  EXPECT_NE(player->asked.find("no payment is made"), std::string::npos);
  // One purchase gives two notices, in this order.
  ASSERT_EQ(observer.states, (std::vector{TransactionState::Purchasing, TransactionState::Purchased}));
  EXPECT_FALSE(observer.seen.back()->transactionIdentifier.empty());
  ASSERT_TRUE(observer.seen.back()->transactionDate);

  player->answer = false;
  buy("velkorfree.unlockhills");
  ASSERT_EQ(observer.states.back(), TransactionState::Failed);
  EXPECT_EQ(observer.seen.back()->error->code, kErrorPaymentCancelled);
  // The player still answers no at this point, so a code other than the cancelled one shows that
  // the refusal was about the product.
  buy("velkorfree.unknown");
  EXPECT_EQ(observer.seen.back()->error->code, kErrorStoreProductNotAvailable);
}

TEST_F(LocalStore, AnUnfinishedPurchaseComesBackAtTheNextStartAndAFinishedOneDoesNot) {
  start();
  buy("velkorfree.unlockhills");
  const std::string id = observer.seen.back()->transactionIdentifier;
  // Starting again without finishTransaction() leaves the purchase open on disk.
  start();
  // The reopened purchase arrives in one notice, already Purchased, with no Purchasing before it
  // and with the identifier it had.
  ASSERT_EQ(observer.seen.size(), 1u);
  EXPECT_EQ(observer.seen[0]->transactionIdentifier, id);
  EXPECT_EQ(observer.seen[0]->transactionState, TransactionState::Purchased);
  // Finishing is what ends the reporting: the next start finds nothing in the queue.
  queue->finishTransaction(observer.seen[0]);
  start();
  EXPECT_TRUE(observer.seen.empty());
  EXPECT_TRUE(queue->transactions().empty());
}

TEST_F(LocalStore, RestoreBringsBackNonConsumablesWithTheirOriginals) {
  start();
  buy("velkorfree.unlockhills");
  buy("velkorfree.multiplayerretry3");
  // Loops over a copy, because finishing a transaction can change the queue's own list during the
  // loop.
  for (const auto& t : std::vector(queue->transactions())) queue->finishTransaction(t);
  // Index 0 is the Purchasing notice for the hills pack and index 1 its Purchased notice.
  const std::string original = observer.seen[1]->transactionIdentifier;
  start();
  queue->restoreCompletedTransactions();
  pump();
  // Two products were bought but one comes back, because the retries are consumable. Both were
  // finished, so the start itself reported nothing either.
  ASSERT_EQ(observer.seen.size(), 1u);
  const TransactionPtr& r = observer.seen[0];
  EXPECT_EQ(r->transactionState, TransactionState::Restored);
  ASSERT_TRUE(r->originalTransaction);
  EXPECT_EQ(r->originalTransaction->payment.productIdentifier, "velkorfree.unlockhills");
  EXPECT_EQ(r->originalTransaction->transactionIdentifier, original);
  // A restored transaction gets an identifier of its own, and the first one is reached through
  // originalTransaction.
  EXPECT_NE(r->transactionIdentifier, original);
  EXPECT_TRUE(observer.restoreEnded);
}

TEST_F(LocalStore, AnUnreadableReceiptsFileIsSetAsideAndTheStoreGoesOn) {
  // Used for the path of the receipts file. The bad text has to be on disk before start() builds
  // the backend under test.
  LocalStoreBackend probe(catalogue(), root.path(), player);
  std::filesystem::create_directories(probe.receiptsFile().parent_path());
  std::ofstream(probe.receiptsFile()) << "not a property list";
  start();
  EXPECT_TRUE(queue->transactions().empty());
  EXPECT_TRUE(std::filesystem::exists(probe.receiptsFile().string() + ".damaged"));
  // Buying again proves that the store still works after the old file was moved to the ".damaged"
  // name.
  buy("velkorfree.unlockhills");
  EXPECT_EQ(observer.states.back(), TransactionState::Purchased);
}

TEST(LocalStoreProducts, AnswersKnownProductsAndNamesTheOthersInvalid) {
  TempDir root;
  // No confirmation object is needed, since looking up products doesn't ask the player anything.
  LocalStoreBackend backend(catalogue(), root.path(), nullptr);
  struct Delegate : ProductsRequestDelegate {
    ProductsResponse got;
    // Copies the response, which is passed by reference, so it can be checked after the callback
    // has returned.
    void productsRequestDidReceiveResponse(ProductsRequest&, const ProductsResponse& r) override { got = r; }
    void requestDidFailWithError(ProductsRequest&, const StoreError&) override {}
  } delegate;
  auto request = std::make_shared<ProductsRequest>(std::vector<std::string>{"velkorfree.unlockhills", "nope"}, &backend);
  request->setDelegate(&delegate);
  request->start();
  // The answer is read after the run loop has been drained, not straight after start().
  pump();
  ASSERT_EQ(delegate.got.products.size(), 1u);
  EXPECT_EQ(delegate.got.products[0].price, "0.99");
  EXPECT_EQ(delegate.got.invalidProductIdentifiers, std::vector<std::string>{"nope"});
}

// The locale sets separators and symbol position, the currency sets the decimals: yen has none, so
// "120" gives ¥120. A third decimal is rounded, 4.995 to 5,00. Dollars read $0.99 in en_US but USD
// 0.99 in en_GB, and text that is no number gives an empty string.
TEST(PriceFormatter, WritesPricesInTheirLocale) {
  const struct {
    const char* price;
    const char* locale;
    const char* text;
  } cases[] = {
      {"0.99", "en_US@currency=USD", "$0.99"},     {"1234.5", "en_GB@currency=GBP", "£1,234.50"},
      {"0.99", "de_DE@currency=EUR", "0,99 €"},    {"120", "ja_JP@currency=JPY", "¥120"},
      {"4.995", "pt_BR@currency=BRL", "R$ 5,00"},  {"1", "de_CH@currency=CHF", "CHF 1.00"},
      {"0.99", "en_GB@currency=USD", "USD 0.99"},  {"abc", "en_US@currency=USD", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PriceFormatter::format(c.price, c.locale), c.text) << c.price << " " << c.locale;
  EXPECT_EQ(PriceFormatter::countryCode("en_GB@currency=GBP"), "GB");
  EXPECT_EQ(PriceFormatter::currencyCode("en_GB@currency=GBP"), "GBP");
}

TEST(StoreCatalogue, TheShippedCatalogueReadsAndHoldsBothEditions) {
  const auto c = LocalStoreBackend::defaultCatalogue();
  for (const char* id : {"velkorfree.unlockhills", "velkorpaid.unlockhills", "velkorfree.unlockhills2",
                         "velkorpro.onehundredseventyrubies", "velkorpaid.stars30"}) {
    EXPECT_TRUE(c.count(id)) << id;
  }
  // at() throws for an id that isn't there, so a product dropped from the catalogue fails here
  // too.
  EXPECT_TRUE(c.at("velkorfree.multiplayerretry15").consumable);
  EXPECT_FALSE(c.at("velkorpaid.ultraBike").consumable);
}

}  // namespace
}  // namespace velkor::test
