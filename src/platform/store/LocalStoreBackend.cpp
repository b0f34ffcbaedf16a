/*
 * Sells catalogue products without payment and records each confirmed purchase in a property list.
 * A payment goes from addPayment through ask to the confirmation's callback, which either fails
 * the transaction or writes a receipt and reports it as purchased. Finishing sets a flag on the
 * receipt instead of deleting it, so the same list serves both later restores and the search for
 * unfinished purchases. receipts_ and nextNumber_ mirror the file, and loadReceipts() must run
 * before either is used.
 */
#include "platform/store/LocalStoreBackend.hpp"

#include <iostream>
#include <set>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/store/PriceFormatter.hpp"

namespace velkor::platform::store {

namespace {

constexpr const char* kReceipts = "receipts";
constexpr const char* kNext = "next";
constexpr const char* kIdentifier = "transactionIdentifier";
constexpr const char* kProduct = "productIdentifier";
constexpr const char* kDate = "date";
constexpr const char* kFinished = "finished";

// Builds a new transaction from a stored receipt. The caller supplies the state, because a receipt
// records only whether it was finished.
TransactionPtr transactionOf(const PlistValue& receipt, TransactionState state) {
  auto t = std::make_shared<PaymentTransaction>();
  t->transactionIdentifier = receipt[kIdentifier].stringValue();
  t->transactionDate = receipt[kDate].doubleValue();
  t->transactionState = state;
  t->payment.productIdentifier = receipt[kProduct].stringValue();
  return t;
}

}  // namespace

// Reads the catalogue all or nothing: one bad product makes the whole file an error, so a caller
// never gets part of a catalogue.
Result<LocalStoreBackend::Catalogue> LocalStoreBackend::readCatalogue(const std::filesystem::path& file) {
  const Result<std::string> text = AtomicFile::read(file);
  if (!text) return text.error();
  const Result<Json> doc = Json::parse(*text);
  if (!doc) return Error{file.string(), doc.error().message};
  Catalogue catalogue;
  const Json products = (*doc)["products"];
  for (std::size_t i = 0; i < products.size(); ++i) {
    const Json p = products.at(i);
    CatalogueEntry e;
    e.product.productIdentifier = p["id"].stringValue();
    e.product.price = p["price"].stringValue();
    // The currency travels inside the locale text: "en_US" with "USD" becomes
    // "en_US@currency=USD".
    e.product.priceLocale = p["locale"].stringValue() + "@currency=" + p["currency"].stringValue();
    e.product.localizedTitle = p["title"].stringValue();
    e.consumable = p["consumable"].boolValue();
    // The price is tested by formatting it, so a product that could not be shown with a price is
    // refused at load time and not when the player buys it.
    if (e.product.productIdentifier.empty() || PriceFormatter::format(e.product.price, e.product.priceLocale).empty()) {
      return Error{file.string(), "product " + std::to_string(i) + " has no identifier or no decimal price"};
    }
    // When an identifier occurs twice, the later product replaces the earlier one.
    catalogue[e.product.productIdentifier] = std::move(e);
  }
  return catalogue;
}

LocalStoreBackend::Catalogue LocalStoreBackend::defaultCatalogue() {
  const auto file = Paths::resource("store/catalogue.json");
  if (!file) {
    std::cerr << "local store: no catalogue store/catalogue.json among the resources\n";
    return {};
  }
  Result<Catalogue> c = readCatalogue(*file);
  if (!c) {
    std::cerr << "local store: " << c.error().describe() << "\n";
    return {};
  }
  return std::move(c).value();
}

LocalStoreBackend::LocalStoreBackend(Catalogue catalogue, std::filesystem::path dataRoot,
                                     std::shared_ptr<PurchaseConfirmation> confirmation)
    : catalogue_(std::move(catalogue)), root_(std::move(dataRoot)), confirmation_(std::move(confirmation)) {}

// Reads the file once, on first use. The flag is set before reading, so a missing or damaged file
// is not tried again and later calls cannot overwrite receipts added in memory.
void LocalStoreBackend::loadReceipts() {
  if (loaded_) return;
  loaded_ = true;
  const std::filesystem::path file = receiptsFile();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  Result<PlistValue> read = PropertyList::readFile(file);
  if (read && read->type() == PlistValue::Type::Dictionary && (*read)[kReceipts].type() == PlistValue::Type::Array) {
    receipts_ = (*read)[kReceipts].arrayValue();
    // A stored counter of zero or less is raised to 1, the number a new store starts with.
    nextNumber_ = std::max<std::int64_t>(1, (*read)[kNext].intValue());
    return;
  }
  // Keep the damaged file for a look later, and go on with no receipts rather than stop the game.
  std::filesystem::path aside = file;
  aside += ".damaged";
  std::filesystem::rename(file, aside, ec);
  std::cerr << "local store: unreadable receipts " << file.string() << " set aside\n";
}

// Writes the counter and the whole receipt list each time. A failed write is only reported on
// stderr; the receipts stay in memory and go out with the next save.
void LocalStoreBackend::saveReceipts() {
  PlistValue doc{PlistValue::Dictionary{}};
  doc[kNext] = PlistValue(static_cast<long long>(nextNumber_));
  doc[kReceipts] = PlistValue(receipts_);
  std::error_code ec;
  std::filesystem::create_directories(receiptsFile().parent_path(), ec);
  if (Result<void> w = PropertyList::writeFile(receiptsFile(), doc, PropertyList::Format::Xml); !w) {
    std::cerr << "local store: cannot write receipts: " << w.error().describe() << "\n";
  }
}

// Uses the number, then advances it: a counter of 1 gives "local-1" and leaves 2. The new counter
// reaches the disk only when the caller saves.
std::string LocalStoreBackend::nextIdentifier() { return "local-" + std::to_string(nextNumber_++); }

void LocalStoreBackend::requestProducts(const std::vector<std::string>& identifiers, ProductsAnswer answer,
                                        ProductsFailure) {
  ProductsResponse response;
  std::set<std::string> seen;
  for (const std::string& id : identifiers) {
    // A repeated identifier is answered once: asking for a, b, a looks up a and b only.
    if (!seen.insert(id).second) continue;
    auto it = catalogue_.find(id);
    if (it == catalogue_.end()) response.invalidProductIdentifiers.push_back(id);
    else response.products.push_back(it->second.product);
  }
  // Queued so that the answer comes after this method has returned, as it would from a remote
  // store.
  DispatchQueue::main().async([answer, response] { answer(response); });
}

// Changes the shared transaction in place before the listener is told, so everyone holding the
// pointer sees the failed state and its error.
void LocalStoreBackend::fail(const TransactionPtr& t, long code, Listener& listener) {
  t->transactionState = TransactionState::Failed;
  t->error = StoreError{kStoreErrorDomain, code, {}};
  listener.transactionUpdated(t);
}

void LocalStoreBackend::addPayment(const TransactionPtr& t, Listener& listener) {
  auto it = catalogue_.find(t->payment.productIdentifier);
  // With no way to ask the player, nothing can be bought, so this case is reported like an unknown
  // product.
  if (it == catalogue_.end() || !confirmation_) {
    DispatchQueue::main().async([this, t, &listener] { fail(t, kErrorStoreProductNotAvailable, listener); });
    return;
  }
  // Copied so that the queued block carries its own product and needs no iterator into the
  // catalogue.
  const Product product = it->second.product;
  // Asked from the main queue, so the purchasing state reaches the observers before any answer.
  DispatchQueue::main().async([this, t, &listener, product] { ask(product, t, listener); });
}

void LocalStoreBackend::ask(const Product& product, const TransactionPtr& t, Listener& listener) {
  confirmation_->confirm(product, PriceFormatter::format(product.price, product.priceLocale),
                         [this, t, &listener](bool confirmed) {
                           if (!confirmed) {
                             fail(t, kErrorPaymentCancelled, listener);
                             return;
                           }
                           // Must come before nextIdentifier() and push_back: loading replaces
                           // both the counter and the list, so a later load would reuse numbers
                           // and drop the new receipt.
                           loadReceipts();
                           t->transactionIdentifier = nextIdentifier();
                           t->transactionDate = Clock::shared().now();
                           t->transactionState = TransactionState::Purchased;
                           PlistValue receipt{PlistValue::Dictionary{}};
                           receipt[kIdentifier] = t->transactionIdentifier;
                           receipt[kProduct] = t->payment.productIdentifier;
                           receipt[kDate] = *t->transactionDate;
                           receipt[kFinished] = false;
                           receipts_.push_back(std::move(receipt));
                           // Kept before the game hears of it, so a crash in between loses nothing.
                           saveReceipts();
                           listener.transactionUpdated(t);
                         });
}

// Marks the matching receipt as finished and keeps it, since a restore still needs it. Restored
// and failed transactions have no receipt of their own and are left out by the state test.
void LocalStoreBackend::finishTransaction(const PaymentTransaction& t) {
  if (t.transactionState != TransactionState::Purchased) return;
  loadReceipts();
  for (PlistValue& r : receipts_) {
    if (r[kIdentifier].stringValue() == t.transactionIdentifier && !r[kFinished].boolValue()) {
      r[kFinished] = true;
      // Saved only when a flag changed; finishing the same purchase again finds no open receipt
      // and writes nothing.
      saveReceipts();
      return;
    }
  }
}

// Makes a new Restored transaction for each receipt of a non-consumable product, finished or not,
// and links it to one that describes the original purchase. The receipts themselves do not change.
void LocalStoreBackend::restoreCompletedTransactions(Listener& listener) {
  loadReceipts();
  std::vector<TransactionPtr> restored;
  for (const PlistValue& r : receipts_) {
    auto it = catalogue_.find(r[kProduct].stringValue());
    // A product that has left the catalogue is skipped too, as nothing tells any more whether it
    // was consumable.
    if (it == catalogue_.end() || it->second.consumable) continue;
    TransactionPtr t = transactionOf(r, TransactionState::Restored);
    t->originalTransaction = transactionOf(r, TransactionState::Purchased);
    // The restored copy gets its own number while the original keeps the old one: with the counter
    // at 7, a receipt "local-3" is restored as "local-7" with original "local-3".
    t->transactionIdentifier = nextIdentifier();
    t->transactionDate = Clock::shared().now();
    restored.push_back(t);
  }
  // No receipt was added, but the counter moved; saving it keeps these identifiers from being
  // given out again after a restart.
  if (!restored.empty()) saveReceipts();
  DispatchQueue::main().async([restored, &listener] {
    // Updates and the finish call share one block, so the listener has every restored transaction
    // before it hears the end. With nothing to restore, it hears only the end.
    for (const TransactionPtr& t : restored) listener.transactionUpdated(t);
    listener.restoreFinished();
  });
}

std::vector<TransactionPtr> LocalStoreBackend::unfinishedTransactions() {
  loadReceipts();
  std::vector<TransactionPtr> left;
  for (const PlistValue& r : receipts_) {
    // Consumables are included here, unlike in a restore, because an unfinished one may not have
    // been granted yet.
    if (!r[kFinished].boolValue()) left.push_back(transactionOf(r, TransactionState::Purchased));
  }
  return left;
}

}  // namespace velkor::platform::store
