// The store of the run: one back end and the default payment queue over it. The game's is the
// local store over the data root; tests install their own for a scope.
//
// Implements: product requests, the payment queue with its observers, restores, unfinished
// transactions carried over to the next start, prices formatted in the product's locale.
// Does not: talk to any payment service. No real payment is ever made; the local store asks the
// player to confirm and says so.
#pragma once

#include <memory>

#include "platform/store/PaymentQueue.hpp"
#include "platform/store/StoreBackend.hpp"

namespace velkor::platform::store {

class Store {
 public:
  explicit Store(std::unique_ptr<StoreBackend> backend);
  /// The installed store; the local store over the shared data root when none was installed.
  static Store& shared();
  /// Installs `store` as the shared one until the returned guard goes (the previous one comes back).
  class Installation {
   public:
    explicit Installation(Store& store);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

   private:
    Store* previous_;
  };

  StoreBackend& backend() { return *backend_; }
  PaymentQueue& paymentQueue() { return *queue_; }

 private:
  std::unique_ptr<StoreBackend> backend_;
  std::unique_ptr<PaymentQueue> queue_;
};

}  // namespace velkor::platform::store
