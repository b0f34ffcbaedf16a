// The one interface behind the store: the local store of the game, or the scripted store of the
// tests. A back end answers product requests and moves payments through their states; it calls
// back on the main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.hpp"

namespace velkor::platform::store {

class StoreBackend {
 public:
  /// Where a back end reports what happens to transactions (the payment queue).
  class Listener {
   public:
    virtual ~Listener() = default;
    /// A new transaction or a new state of one already reported.
    virtual void transactionUpdated(const TransactionPtr& transaction) = 0;
    virtual void restoreFinished() = 0;
    virtual void restoreFailed(const StoreError& error) = 0;
  };

  using ProductsAnswer = std::function<void(const ProductsResponse&)>;
  using ProductsFailure = std::function<void(const StoreError&)>;

  virtual ~StoreBackend() = default;
  /// The payment queue made over this back end, told once; for reports the game did not start.
  virtual void attach(Listener&) {}
  /// Answers exactly one of the two, later, on the main thread.
  virtual void requestProducts(const std::vector<std::string>& identifiers, ProductsAnswer answer,
                               ProductsFailure failure) = 0;
  /// `transaction` is already reported as purchasing; the back end moves it on.
  virtual void addPayment(const TransactionPtr& transaction, Listener& listener) = 0;
  virtual void finishTransaction(const PaymentTransaction& transaction) = 0;
  /// Reports a restored transaction for each earlier purchase that can be restored, then the end.
  virtual void restoreCompletedTransactions(Listener& listener) = 0;
  /// Transactions left unfinished by an earlier run, reported again at start.
  virtual std::vector<TransactionPtr> unfinishedTransactions() = 0;
};

}  // namespace velkor::platform::store
