/*
 * Stands between the platform's payment queue and the game's listeners: it loads product data,
 * starts payments and offers paid or restored transactions to the listeners. Products must be
 * registered first, because the first registration starts the watching of the queue and a data
 * request covers only registered ids. A product can be bought only after its data has arrived. A
 * paid transaction is finished once a listener has taken it, a failed one as soon as the listeners
 * have been told. Queue updates and newly added listeners lead to the same processing, under one
 * recursive lock.
 */
#include "shop/DVXStoreKit/DVXStoreKit.hpp"

#include <algorithm>

#include "platform/store/PriceFormatter.hpp"
#include "platform/store/Store.hpp"
#include "shop/DVXStoreKit/DVXStoreKitAnalytics.hpp"
#include "shop/DVXStoreKit/DVXStoreKitAnalyticsHelper.hpp"
#include "shop/DVXStoreKit/DVXStoreKitErrorHelper.hpp"

namespace velkor {

using platform::store::PaymentTransaction;
using platform::store::StoreError;
using platform::store::TransactionPtr;
using platform::store::TransactionState;

DVXStoreKit::DVXStoreKit() = default;
DVXStoreKit::DVXStoreKit(Collaborators collaborators) : c_(std::move(collaborators)) {}

// The timer's callback and the request's delegate both point at this object, so they are stopped
// before it goes.
DVXStoreKit::~DVXStoreKit() {
  if (retryTimer_) retryTimer_->invalidate();
  if (request_) request_->cancel();
  if (observing_) queue().removeTransactionObserver(*this);
}

DVXStoreKit& DVXStoreKit::sharedInstance() {
  // Never deleted, so the shared object stays usable while other statics are destroyed at exit.
  static DVXStoreKit* instance = new DVXStoreKit();
  return *instance;
}

platform::store::PaymentQueue& DVXStoreKit::queue() const {
  return c_.queue ? *c_.queue : platform::store::PaymentQueue::defaultQueue();
}

void DVXStoreKit::registerProduct(const std::string& productId) {
  // A repeated id is ignored, so the request lists each product once.
  if (std::find(registered_.begin(), registered_.end(), productId) == registered_.end()) registered_.push_back(productId);
  if (!observing_) {
    observing_ = true;
    queue().addTransactionObserver(*this);
  }
}

void DVXStoreKit::requestProductsData() {
  DVXStoreKitLogger::logInfo("%@|%s|%d|Requesting products data", __FILE__, __func__, __LINE__);
  // Only the latest request counts; one still held from before is cancelled. The retry timer comes
  // through here too.
  if (request_) request_->cancel();
  request_ = std::make_shared<platform::store::ProductsRequest>(registered_, c_.backend);
  request_->setDelegate(this);
  request_->start();
}

void DVXStoreKit::productsRequestDidReceiveResponse(platform::store::ProductsRequest&,
                                                    const platform::store::ProductsResponse& response) {
  Products fresh;
  for (const auto& p : response.products) fresh[p.productIdentifier] = p;
  // The map is replaced whole, so a product absent from the new answer can no longer be bought.
  products_ = std::move(fresh);
  const Products snapshot = products_;
  // Listeners are called from a copy of the list, so one that adds or removes a listener during
  // the call does not break the loop. The other notifications do the same.
  const std::vector<DVXStoreDelegate*> observers = storeObservers_;
  for (DVXStoreDelegate* o : observers) o->finishedLoadingProductDataWithInformation(snapshot);
  retryMilliseconds_ = kFirstRetryMilliseconds;
}

// Plans one retry, replacing any that is pending, and doubles the delay for the next failure. The
// limit is tested before doubling, so the delay can pass it: with a limit of 5000, a delay of 4000
// still becomes 8000 and then stays. A successful answer sets it back to the first value.
void DVXStoreKit::requestDidFailWithError(platform::store::ProductsRequest&, const StoreError&) {
  platform::RunLoop& loop = c_.timers ? *c_.timers : platform::RunLoop::main();
  if (retryTimer_) retryTimer_->invalidate();
  retryTimer_ = loop.scheduleTimer(retryMilliseconds_ / 1000.0, false, [this](platform::Timer&) { requestProductsData(); });
  if (retryMilliseconds_ < MAX_WAIT) retryMilliseconds_ *= 2;
}

void DVXStoreKit::addStoreObserver(DVXStoreDelegate& observer) {
  if (std::find(storeObservers_.begin(), storeObservers_.end(), &observer) == storeObservers_.end()) {
    storeObservers_.push_back(&observer);
  }
  // Runs even for a listener already in the list, so transactions nobody took before are offered
  // again.
  processQueue();
}

// The list holds bare pointers and owns nothing: a listener must be removed before it is
// destroyed.
void DVXStoreKit::removeStoreObserver(DVXStoreDelegate& observer) {
  storeObservers_.erase(std::remove(storeObservers_.begin(), storeObservers_.end(), &observer), storeObservers_.end());
}

void DVXStoreKit::tellError(const StoreError& error) {
  const std::vector<DVXStoreDelegate*> observers = storeObservers_;
  for (DVXStoreDelegate* o : observers) o->purchaseFinishedWithError(error);
}

// Returns true only when a payment was added to the queue. Each refusal is told to the listeners:
// a missing id or unloaded product as an error, a purchase already under way as being processed.
bool DVXStoreKit::buyReturningPurchaseStartedProduct(const std::optional<std::string>& productId) {
  DVXStoreKitLogger::logInfo("%@|%s|%d|Starting buy product with product id: %@", __FILE__, __func__, __LINE__, productId);
  if (!productId) {
    tellError(DVXStoreKitErrorHelper::createErrorWrongProductId(productId));
    return false;
  }
  if (inFlight_.count(*productId)) {
    sendEvent("IAP_01_AlreadyProcessing", nullptr, productId, nullptr);
    const std::vector<DVXStoreDelegate*> observers = storeObservers_;
    for (DVXStoreDelegate* o : observers) o->purchaseIsBeingProcessedWithProductId(*productId);
    return false;
  }
  if (products_.count(*productId)) {
    // Marked before the payment is added, so a second press finds the product in flight. A failure
    // or finishTransaction clears the mark.
    inFlight_.insert(*productId);
    queue().addPayment({*productId, 1});
    return true;
  }
  sendEvent("IAP_01_ProductNotLoaded", nullptr, productId, nullptr);
  tellError(DVXStoreKitErrorHelper::createErrorCouldNotLoadProducts(productId));
  return false;
}

void DVXStoreKit::buyProduct(const std::optional<std::string>& productId, platform::PlistValue::Dictionary parameters) {
  if (!buyReturningPurchaseStartedProduct(productId)) return;
  // Stored before the event so that this event already carries them. sendEvent adds them to later
  // events of the product until another purchase replaces them.
  dictionaryWithAnalyticsParametersForProductIds_[*productId] = std::move(parameters);
  sendEvent("IAP_01_BuyProduct", nullptr, productId, nullptr);
}

void DVXStoreKit::restorePurchases() { queue().restoreCompletedTransactions(); }

std::optional<std::string> DVXStoreKit::getProductPriceByProductId(const std::optional<std::string>& productId) const {
  if (!productId) return std::nullopt;
  auto it = products_.find(*productId);
  // No price is known until the product's data has loaded.
  if (it == products_.end()) return std::nullopt;
  return platform::store::PriceFormatter::format(it->second.price, it->second.priceLocale);
}

// Lets a transaction that was left in the queue be finished later by its id; an unknown id does
// nothing. The lock is recursive, so a listener may call this from within a delivery on the same
// thread.
void DVXStoreKit::finishTransactionWithId(const std::string& transactionId) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  const std::vector<TransactionPtr> queued = queue().transactions();
  for (const TransactionPtr& t : queued) {
    if (t->transactionIdentifier == transactionId) {
      finishTransaction(t);
      return;
    }
  }
}

void DVXStoreKit::paymentQueueUpdatedTransactions(const std::vector<TransactionPtr>& transactions) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  processPaymentQueue(transactions);
}

void DVXStoreKit::processQueue() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  processPaymentQueue(queue().transactions());
}

// Both callers hold lock_ while this runs.
void DVXStoreKit::processPaymentQueue(const std::vector<TransactionPtr>& transactions) {
  for (const TransactionPtr& t : transactions) {
    const std::string productId = t->payment.productIdentifier;
    // A purchase that refers to an original transaction is handled as a restore, even though its
    // state says Purchased.
    const bool restored = t->transactionState == TransactionState::Restored ||
                          (t->transactionState == TransactionState::Purchased && t->originalTransaction);
    if (restored) {
      sendEvent("IAP_02_PaymentRestore", nullptr, productId, t.get());
      // The listeners are given the original's product id where there is one, while the event
      // above names the payment's.
      deliver(t, t->originalTransaction ? t->originalTransaction->payment.productIdentifier : productId);
      continue;
    }
    switch (t->transactionState) {
      case TransactionState::Purchasing:
        sendEvent("IAP_02_PaymentProcessing", nullptr, productId, t.get());
        break;
      case TransactionState::Purchased:
        sendEvent("IAP_02_PaymentOK", nullptr, productId, t.get());
        deliver(t, productId);
        break;
      case TransactionState::Failed: {
        sendEvent("IAP_02_PaymentFailed", t->error ? &*t->error : nullptr, productId, t.get());
        // Listeners get only domain, code and product id. A failure without an error arrives with
        // an empty domain and code 0.
        StoreError forListeners{t->error ? t->error->domain : std::string(), t->error ? t->error->code : 0, {}};
        forListeners.userInfo["ProductID"] = productId;
        tellError(forListeners);
        inFlight_.erase(productId);
        finishTransaction(t);
        break;
      }
      default:
        break;
    }
  }
}

void DVXStoreKit::deliver(const TransactionPtr& t, const std::string& productId) {
  // An id that was already given skips the listeners and is only finished, so the same transaction
  // does not grant its product twice.
  if (!arrayOfTransactionIdsGiven_.count(t->transactionIdentifier)) {
    bool taken = false;
    const std::vector<DVXStoreDelegate*> observers = storeObservers_;
    for (DVXStoreDelegate* o : observers) {
      // The call stands left of the ||, so every listener is asked even after one has taken the
      // product; the other way round, the rest would be skipped.
      taken = o->purchaseFinishedSucessfullyForProductId(productId, t->transactionIdentifier) || taken;
    }
    // Nobody could grant it: it stays in the queue and comes again with the next listener or start.
    if (!taken) return;
  }
  arrayOfTransactionIdsGiven_.insert(t->transactionIdentifier);
  finishTransaction(t);
}

void DVXStoreKit::finishTransaction(const TransactionPtr& t) {
  const std::string productId = t->payment.productIdentifier;
  const StoreError* error = t->error ? &*t->error : nullptr;
  switch (t->transactionState) {
    case TransactionState::Failed: sendEvent("IAP_04_TransactionFailed", error, productId, t.get()); break;
    case TransactionState::Restored: sendEvent("IAP_04_TransactionRestored", error, productId, t.get()); break;
    case TransactionState::Purchased: {
      sendEvent("IAP_04_TransactionFinishedOK_" + productId, error, productId, t.get());
      if (c_.itemPurchased) {
        // Price and currency come from the loaded data. A purchase left from an earlier run can
        // arrive before that data and is then reported without them.
        auto it = products_.find(productId);
        if (it == products_.end()) c_.itemPurchased(productId, std::nullopt, std::nullopt);
        else c_.itemPurchased(productId, it->second.priceValue(),
                              platform::store::PriceFormatter::currencyCode(it->second.priceLocale));
      }
      break;
    }
    default: break;
  }
  inFlight_.erase(productId);
  queue().finishTransaction(t);
}

void DVXStoreKit::sendEvent(const std::string& name, const StoreError* error, const std::optional<std::string>& productId,
                            const PaymentTransaction* transaction) {
  platform::PlistValue::Dictionary p = DVXStoreKitAnalyticsHelper::buildAnalyticsParameters(
      error, productId, transaction ? transaction->transactionDate : std::nullopt,
      transaction ? std::optional<std::string>(transaction->transactionIdentifier) : std::nullopt);
  if (productId) {
    auto stored = dictionaryWithAnalyticsParametersForProductIds_.find(*productId);
    if (stored != dictionaryWithAnalyticsParametersForProductIds_.end()) {
      // Stored parameters replace built ones of the same name; country and currency, set below,
      // replace both.
      for (const auto& [k, v] : stored->second) p[k] = v;
    }
  }
  if (!products_.empty()) {
    // The first product in the map gives the locale for the event, whichever product the event is
    // about.
    const std::string& locale = products_.begin()->second.priceLocale;
    if (!locale.empty()) {
      p["country"] = platform::store::PriceFormatter::countryCode(locale);
      p["currency"] = platform::store::PriceFormatter::currencyCode(locale);
    }
  }
  if (c_.sendEvent) c_.sendEvent(name, std::move(p));
  else DVXStoreKitAnalytics::sendEvent(name, std::move(p));
}

}  // namespace velkor
