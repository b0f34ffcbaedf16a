// A listener of the purchase layer (the shop, the ruby store).
#pragma once

#include <map>
#include <string>

#include "platform/store/StoreTypes.hpp"

namespace velkor {

class DVXStoreDelegate {
 public:
  virtual ~DVXStoreDelegate() = default;
  /// A purchased or restored product: YES once the listener has granted it, NO when it has not
  /// (yet); a transaction no listener took stays unfinished and comes again.
  virtual bool purchaseFinishedSucessfullyForProductId(const std::string& productId, const std::string& transactionId) = 0;
  /// A purchase failed or could not start; "ProductID" in the details where the product is known.
  virtual void purchaseFinishedWithError(const platform::store::StoreError& error) = 0;
  virtual void purchaseIsBeingProcessedWithProductId(const std::string&) {}
  virtual void finishedLoadingProductDataWithInformation(const std::map<std::string, platform::store::Product>&) {}
};

}  // namespace velkor
