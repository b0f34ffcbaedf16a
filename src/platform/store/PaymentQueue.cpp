/*
 * Holds the transactions the game has yet to finish and passes the back end's reports on to the
 * observers. The queue is itself the back end's listener: addPayment hands over a shared
 * transaction, the back end changes it in place, and transactionUpdated announces it. Every
 * announcement goes through tellObservers, which runs later on the main queue and so must cope
 * with observers, or the queue itself, being gone by then.
 */
#include "platform/store/PaymentQueue.hpp"

#include <algorithm>

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/store/Store.hpp"

namespace velkor::platform::store {

PaymentQueue::PaymentQueue(StoreBackend& backend) : backend_(backend) {
  // This list holds what no observer has been told yet, while transactions_ is the queue proper;
  // an entry can leave one and stay in the other.
  leftFromEarlierRun_ = backend_.unfinishedTransactions();
  transactions_ = leftFromEarlierRun_;
  backend_.attach(*this);
}

PaymentQueue::~PaymentQueue() = default;

PaymentQueue& PaymentQueue::defaultQueue() { return Store::shared().paymentQueue(); }

template <class Call>
void PaymentQueue::tellObservers(Call call) {
  // Observers are read when the block runs, so one removed in between hears nothing more.
  std::weak_ptr<bool> alive = alive_;
  DispatchQueue::main().async([this, alive, call] {
    // The expired pointer shows that the queue was destroyed while the block waited, so no member
    // may be touched.
    if (alive.expired()) return;
    // The loop runs over a copy, because an observer may add or remove observers during its call.
    const std::vector<PaymentTransactionObserver*> observers = observers_;
    for (PaymentTransactionObserver* o : observers) {
      // Tested again on each turn, since the previous observer's call may have destroyed the
      // queue.
      if (alive.expired()) return;
      if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) call(*o);
    }
  });
}

void PaymentQueue::addTransactionObserver(PaymentTransactionObserver& observer) {
  if (std::find(observers_.begin(), observers_.end(), &observer) != observers_.end()) return;
  observers_.push_back(&observer);
  if (leftFromEarlierRun_.empty()) return;
  std::vector<TransactionPtr> waiting;
  // The exchange empties the list, so a second observer does not trigger the same report again.
  // Transactions finished in the meantime are filtered out.
  for (const TransactionPtr& t : std::exchange(leftFromEarlierRun_, {})) {
    if (std::find(transactions_.begin(), transactions_.end(), t) != transactions_.end()) waiting.push_back(t);
  }
  if (!waiting.empty()) {
    tellObservers([waiting](PaymentTransactionObserver& o) { o.paymentQueueUpdatedTransactions(waiting); });
  }
}

void PaymentQueue::removeTransactionObserver(PaymentTransactionObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void PaymentQueue::addPayment(const Payment& payment) {
  auto t = std::make_shared<PaymentTransaction>();
  t->payment = payment;
  t->transactionState = TransactionState::Purchasing;
  // Announced before the back end gets the payment, so the purchasing report is queued ahead of
  // any result.
  transactionUpdated(t);
  backend_.addPayment(t, *this);
}

void PaymentQueue::finishTransaction(const TransactionPtr& transaction) {
  if (!transaction || transaction->transactionState == TransactionState::Purchasing) return;
  // Matched by pointer, not by identifier: a copy is not found, and finishing twice does nothing
  // the second time.
  auto it = std::find(transactions_.begin(), transactions_.end(), transaction);
  if (it == transactions_.end()) return;
  transactions_.erase(it);
  backend_.finishTransaction(*transaction);
}

void PaymentQueue::restoreCompletedTransactions() { backend_.restoreCompletedTransactions(*this); }

void PaymentQueue::transactionUpdated(const TransactionPtr& transaction) {
  // One transaction is reported several times, for example as purchasing and then as purchased,
  // but takes one place in the queue.
  if (std::find(transactions_.begin(), transactions_.end(), transaction) == transactions_.end()) {
    transactions_.push_back(transaction);
  }
  // The state is read when the observers hear of it, as the store's own records change in place.
  tellObservers([transaction](PaymentTransactionObserver& o) { o.paymentQueueUpdatedTransactions({transaction}); });
}

void PaymentQueue::restoreFinished() {
  // Takes the same route as the updates, so it is queued behind those already reported.
  tellObservers([](PaymentTransactionObserver& o) { o.paymentQueueRestoreCompletedTransactionsFinished(); });
}

void PaymentQueue::restoreFailed(const StoreError& error) {
  tellObservers([error](PaymentTransactionObserver& o) { o.paymentQueueRestoreCompletedTransactionsFailedWithError(error); });
}

}  // namespace velkor::platform::store
