/*
 * Holds which store is the current one, falling back to a local store built on first need.
 * Installing one swaps a plain global pointer without a lock.
 */
#include "platform/store/Store.hpp"

#include "platform/foundation/Paths.hpp"
#include "platform/store/AlertPurchaseConfirmation.hpp"
#include "platform/store/LocalStoreBackend.hpp"

namespace velkor::platform::store {

namespace {
Store* installed = nullptr;
}

// The queue is built over *backend_, so backend_ has to stay declared before queue_: it is then
// built first and destroyed last.
Store::Store(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), queue_(std::make_unique<PaymentQueue>(*backend_)) {}

Store& Store::shared() {
  if (installed) return *installed;
  static Store local(std::make_unique<LocalStoreBackend>(LocalStoreBackend::defaultCatalogue(),
                                                         Paths::shared().root(),
                                                         std::make_shared<AlertPurchaseConfirmation>()));
  return local;
}

Store::Installation::Installation(Store& store) : previous_(installed) { installed = &store; }
// Nested guards must end in reverse order, or an older pointer comes back too early.
Store::Installation::~Installation() { installed = previous_; }

}  // namespace velkor::platform::store
