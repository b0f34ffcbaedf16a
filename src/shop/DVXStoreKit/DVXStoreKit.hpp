// The game's purchase layer over the store: the registered product ids and the loaded products,
// purchases with the analytics parameters of where they began, the payment queue's transactions
// turned into calls on the listeners (each transaction's content handed out at most once per run),
// finished transactions, and one analytics event for every step. Main thread only; transaction
// batches are processed under one re-entrant lock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/ProductsRequest.hpp"
#include "shop/DVXStoreKit/DVXStoreDelegate.hpp"

namespace velkor {

class DVXStoreKit final : public platform::store::ProductsRequestDelegate,
                          public platform::store::PaymentTransactionObserver {
 public:
  using Products = std::map<std::string, platform::store::Product>;
  struct Collaborators {
    /// None: the installed store's payment queue and back end.
    platform::store::PaymentQueue* queue = nullptr;
    platform::store::StoreBackend* backend = nullptr;
    /// Where the retry timer of a failed products request runs; none: the main run loop.
    platform::RunLoop* timers = nullptr;
    /// Where the events go; none: `DVXStoreKitAnalytics`.
    std::function<void(const std::string& name, platform::PlistValue::Dictionary parameters)> sendEvent;
    /// The analytics session's record of a finished purchase (product, price, currency code),
    /// none until the session exists.
    std::function<void(const std::string&, std::optional<double>, std::optional<std::string>)> itemPurchased;
  };

  static constexpr double kFirstRetryMilliseconds = 2000.0;
  static constexpr double MAX_WAIT = 32000.0;

  DVXStoreKit();
  explicit DVXStoreKit(Collaborators collaborators);
  ~DVXStoreKit() override;
  DVXStoreKit(const DVXStoreKit&) = delete;
  DVXStoreKit& operator=(const DVXStoreKit&) = delete;

  static DVXStoreKit& sharedInstance();
  /// Registers the id with the shared layer.
  static void registerProductId(const std::string& productId) { sharedInstance().registerProduct(productId); }
  /// Adds the id once; the first registration makes the layer the payment queue's observer.
  void registerProduct(const std::string& productId);
  const std::vector<std::string>& registeredProductIds() const { return registered_; }
  bool isObservingPaymentQueue() const { return observing_; }

  void requestProductsData();
  /// Adds the listener once, then processes the whole queue so it hears what waits there.
  void addStoreObserver(DVXStoreDelegate& observer);
  void removeStoreObserver(DVXStoreDelegate& observer);
  void buyProduct(const std::optional<std::string>& productId, platform::PlistValue::Dictionary analyticsParameters);
  void restorePurchases();
  /// The loaded product's price in its own locale; none for no id or a product not loaded.
  std::optional<std::string> getProductPriceByProductId(const std::optional<std::string>& productId) const;
  /// Finishes the first queued transaction with that identifier, for a listener that granted later.
  void finishTransactionWithId(const std::string& transactionId);
  const Products& products() const { return products_; }
  double millisecondsToRetry() const { return retryMilliseconds_; }
  bool isBeingProcessed(const std::string& productId) const { return inFlight_.count(productId) > 0; }

  void productsRequestDidReceiveResponse(platform::store::ProductsRequest& request,
                                         const platform::store::ProductsResponse& response) override;
  void requestDidFailWithError(platform::store::ProductsRequest& request, const platform::store::StoreError& error) override;
  void paymentQueueUpdatedTransactions(const std::vector<platform::store::TransactionPtr>& transactions) override;

  /// One event about a purchase, with the product's stored parameters and the store's country.
  void sendEvent(const std::string& name, const platform::store::StoreError* error,
                 const std::optional<std::string>& productId, const platform::store::PaymentTransaction* transaction);

 private:
  platform::store::PaymentQueue& queue() const;
  bool buyReturningPurchaseStartedProduct(const std::optional<std::string>& productId);
  void processPaymentQueue(const std::vector<platform::store::TransactionPtr>& transactions);
  void processQueue();
  void deliver(const platform::store::TransactionPtr& transaction, const std::string& productId);
  void finishTransaction(const platform::store::TransactionPtr& transaction);
  void tellError(const platform::store::StoreError& error);

  Collaborators c_;
  std::set<std::string> arrayOfTransactionIdsGiven_;
  std::map<std::string, platform::PlistValue::Dictionary> dictionaryWithAnalyticsParametersForProductIds_;
  Products products_;
  std::set<std::string> inFlight_;
  std::vector<DVXStoreDelegate*> storeObservers_;
  std::vector<std::string> registered_;
  bool observing_ = false;
  double retryMilliseconds_ = kFirstRetryMilliseconds;
  std::shared_ptr<platform::store::ProductsRequest> request_;
  std::shared_ptr<platform::Timer> retryTimer_;
  std::recursive_mutex lock_;
};

}  // namespace velkor
