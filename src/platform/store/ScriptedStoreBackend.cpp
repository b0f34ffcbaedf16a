/*
 * Queues product requests and records payments, finishes and restores, leaving every outcome to
 * the caller. Product answers go out through the main dispatch queue, while transaction reports
 * reach the listener directly, inside the call. The listener is the last one handed over by
 * attach, addPayment or a restore, so one of these has to come before any report.
 */
#include "platform/store/ScriptedStoreBackend.hpp"

#include <stdexcept>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"

namespace velkor::platform::store {

void ScriptedStoreBackend::requestProducts(const std::vector<std::string>& identifiers, ProductsAnswer answer,
                                           ProductsFailure failure) {
  requestedIdentifiers.push_back(identifiers);
  // Both callbacks are stored as a pair and dropped together, so a request is answered or failed,
  // not both.
  waiting_.push_back({std::move(answer), std::move(failure)});
}

void ScriptedStoreBackend::answerProducts(const ProductsResponse& response, double delaySeconds) {
  if (waiting_.empty()) throw std::logic_error("no product request is waiting");
  // The callback is moved out before the pop destroys its entry. The request stops counting as
  // waiting here, even if the delay has yet to run.
  ProductsAnswer answer = std::move(waiting_.front().answer);
  waiting_.pop_front();
  DispatchQueue::main().after(delaySeconds, [answer, response] { answer(response); });
}

void ScriptedStoreBackend::failProducts(const StoreError& error, double delaySeconds) {
  if (waiting_.empty()) throw std::logic_error("no product request is waiting");
  ProductsFailure failure = std::move(waiting_.front().failure);
  waiting_.pop_front();
  DispatchQueue::main().after(delaySeconds, [failure, error] { failure(error); });
}

void ScriptedStoreBackend::addPayment(const TransactionPtr& transaction, Listener& listener) {
  listener_ = &listener;
  payments.push_back(transaction);
}

void ScriptedStoreBackend::report(const TransactionPtr& t, TransactionState state, std::optional<StoreError> error) {
  if (!listener_) throw std::logic_error("no payment queue has reached the scripted store");
  // An identifier is given once, on the first report of another state than purchasing: the first
  // is "scripted-1". Later reports, and transactions that came with an identifier, keep theirs.
  if (t->transactionIdentifier.empty() && state != TransactionState::Purchasing) {
    t->transactionIdentifier = "scripted-" + std::to_string(++numbered_);
    t->transactionDate = Clock::shared().now();
  }
  t->transactionState = state;
  // The record is complete before the listener sees it. Passing no error clears one left by an
  // earlier report.
  t->error = std::move(error);
  listener_->transactionUpdated(t);
}

TransactionPtr ScriptedStoreBackend::reportNew(const std::string& productIdentifier, TransactionState state,
                                               std::shared_ptr<const PaymentTransaction> original,
                                               std::string identifier) {
  auto t = std::make_shared<PaymentTransaction>();
  t->payment.productIdentifier = productIdentifier;
  t->originalTransaction = std::move(original);
  t->transactionIdentifier = std::move(identifier);
  report(t, state);
  return t;
}

void ScriptedStoreBackend::finishTransaction(const PaymentTransaction& transaction) {
  finishedIdentifiers.push_back(transaction.transactionIdentifier);
}

// Only notes the request; restored transactions come from reportNew, and finishRestore then ends
// the restore.
void ScriptedStoreBackend::restoreCompletedTransactions(Listener& listener) {
  listener_ = &listener;
  ++restoreRequests;
}

void ScriptedStoreBackend::finishRestore() {
  if (listener_) listener_->restoreFinished();
}

}  // namespace velkor::platform::store
