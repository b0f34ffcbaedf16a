// One request for the products of a set of identifiers. Its delegate hears once, on the main
// thread: the response (products and the identifiers the store does not know), or the failure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/StoreBackend.hpp"

namespace velkor::platform::store {

class ProductsRequest;

class ProductsRequestDelegate {
 public:
  virtual ~ProductsRequestDelegate() = default;
  virtual void productsRequestDidReceiveResponse(ProductsRequest& request, const ProductsResponse& response) = 0;
  virtual void requestDidFailWithError(ProductsRequest& request, const StoreError& error) = 0;
};

class ProductsRequest : public std::enable_shared_from_this<ProductsRequest> {
 public:
  /// `backend` none: the installed store's.
  ProductsRequest(std::vector<std::string> productIdentifiers, StoreBackend* backend = nullptr);
  void setDelegate(ProductsRequestDelegate* delegate) { delegate_ = delegate; }
  /// The request keeps itself alive until it has answered; `cancel` drops the answer.
  void start();
  void cancel() { delegate_ = nullptr; }
  const std::vector<std::string>& productIdentifiers() const { return ids_; }

 private:
  std::vector<std::string> ids_;
  StoreBackend* backend_;
  ProductsRequestDelegate* delegate_ = nullptr;
};

}  // namespace velkor::platform::store
