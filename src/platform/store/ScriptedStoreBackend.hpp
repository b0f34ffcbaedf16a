// A store that does what a test tells it: product requests wait until the test answers or fails
// them (at once or after a delay on the run loop's clock), and transactions take whatever state
// the test reports, in any order. It records what the game asked for.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreBackend.hpp"

namespace velkor::platform::store {

class ScriptedStoreBackend final : public StoreBackend {
 public:
  void requestProducts(const std::vector<std::string>& identifiers, ProductsAnswer answer,
                       ProductsFailure failure) override;
  void addPayment(const TransactionPtr& transaction, Listener& listener) override;
  void finishTransaction(const PaymentTransaction& transaction) override;
  void restoreCompletedTransactions(Listener& listener) override;
  std::vector<TransactionPtr> unfinishedTransactions() override { return unfinishedAtStart; }
  void attach(Listener& listener) override { listener_ = &listener; }

  /// Answers the oldest waiting product request, `delaySeconds` later on the main run loop.
  void answerProducts(const ProductsResponse& response, double delaySeconds = 0);
  void failProducts(const StoreError& error, double delaySeconds = 0);
  std::size_t waitingProductRequests() const { return waiting_.size(); }

  /// Moves `transaction` to `state` (an identifier and date are given on leaving purchasing).
  void report(const TransactionPtr& transaction, TransactionState state, std::optional<StoreError> error = {});
  /// A transaction the game did not start (a purchase from elsewhere, a restore), reported at once.
  TransactionPtr reportNew(const std::string& productIdentifier, TransactionState state,
                           std::shared_ptr<const PaymentTransaction> original = nullptr,
                           std::string identifier = {});
  void finishRestore();

  /// What the game asked for.
  std::vector<std::vector<std::string>> requestedIdentifiers;
  std::vector<TransactionPtr> payments;
  std::vector<std::string> finishedIdentifiers;
  int restoreRequests = 0;
  /// Handed to the payment queue made over this store.
  std::vector<TransactionPtr> unfinishedAtStart;

 private:
  struct Waiting {
    ProductsAnswer answer;
    ProductsFailure failure;
  };
  std::deque<Waiting> waiting_;
  Listener* listener_ = nullptr;
  int numbered_ = 0;
};

}  // namespace velkor::platform::store
