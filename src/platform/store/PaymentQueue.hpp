// The payment queue: where payments are added, where the store's transactions wait until the game
// finishes them, and the observers told of every change. Observers hear on the main queue, in the
// order they were added; transactions a back end left unfinished in an earlier run are in the queue
// from the start and reported to the first observer.
#pragma once

#include <memory>
#include <vector>

#include "platform/store/StoreBackend.hpp"

namespace velkor::platform::store {

class PaymentTransactionObserver {
 public:
  virtual ~PaymentTransactionObserver() = default;
  virtual void paymentQueueUpdatedTransactions(const std::vector<TransactionPtr>& transactions) = 0;
  virtual void paymentQueueRestoreCompletedTransactionsFinished() {}
  virtual void paymentQueueRestoreCompletedTransactionsFailedWithError(const StoreError&) {}
};

class PaymentQueue final : private StoreBackend::Listener {
 public:
  explicit PaymentQueue(StoreBackend& backend);
  ~PaymentQueue() override;
  PaymentQueue(const PaymentQueue&) = delete;
  PaymentQueue& operator=(const PaymentQueue&) = delete;

  /// The queue over the installed store (see `Store`).
  static PaymentQueue& defaultQueue();

  void addTransactionObserver(PaymentTransactionObserver& observer);
  void removeTransactionObserver(PaymentTransactionObserver& observer);
  void addPayment(const Payment& payment);
  /// Takes the transaction out of the queue for good (ignored while it is still purchasing).
  void finishTransaction(const TransactionPtr& transaction);
  void restoreCompletedTransactions();
  /// The transactions not finished yet, oldest first.
  const std::vector<TransactionPtr>& transactions() const { return transactions_; }

 private:
  void transactionUpdated(const TransactionPtr& transaction) override;
  void restoreFinished() override;
  void restoreFailed(const StoreError& error) override;
  template <class Call>
  void tellObservers(Call call);

  StoreBackend& backend_;
  std::vector<PaymentTransactionObserver*> observers_;
  std::vector<TransactionPtr> transactions_;
  std::vector<TransactionPtr> leftFromEarlierRun_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor::platform::store
