/*
 * Sends a set of product identifiers to a store back end and passes the answer to the delegate,
 * which is looked up only when that answer arrives.
 */
#include "platform/store/ProductsRequest.hpp"

#include "platform/store/Store.hpp"

namespace velkor::platform::store {

ProductsRequest::ProductsRequest(std::vector<std::string> productIdentifiers, StoreBackend* backend)
    : ids_(std::move(productIdentifiers)), backend_(backend) {}

void ProductsRequest::start() {
  StoreBackend& backend = backend_ ? *backend_ : Store::shared().backend();
  // Both callbacks hold this pointer, which keeps the request alive while the back end holds them.
  // The request must already be owned by a shared_ptr, or shared_from_this throws.
  auto self = shared_from_this();
  backend.requestProducts(
      ids_,
      [self](const ProductsResponse& response) {
        if (self->delegate_) self->delegate_->productsRequestDidReceiveResponse(*self, response);
      },
      [self](const StoreError& error) {
        if (self->delegate_) self->delegate_->requestDidFailWithError(*self, error);
      });
}

}  // namespace velkor::platform::store
