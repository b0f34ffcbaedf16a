/*
 * Builds the purchase layer's own errors through one shared helper, which puts the message in the
 * domain and any product id in the user info.
 */
#include "shop/DVXStoreKit/DVXStoreKitErrorHelper.hpp"

namespace velkor {

namespace {
// Passed to buildAnalyticsParameters, such an error reports its domain as "error" and its code as
// "SKErrorWeird".
platform::store::StoreError make(const char* domain, long code, const std::optional<std::string>& productId) {
  platform::store::StoreError e{domain, code, {}};
  if (productId) e.userInfo["ProductID"] = *productId;
  return e;
}
}  // namespace

platform::store::StoreError DVXStoreKitErrorHelper::createErrorCouldNotLoadProducts(const std::optional<std::string>& productId) {
  return make("Could not load products yet", kCouldNotLoadProductsCode, productId);
}

platform::store::StoreError DVXStoreKitErrorHelper::createErrorWrongProductId(const std::optional<std::string>& productId) {
  return make("Product id passed is null", kWrongProductIdCode, productId);
}

}  // namespace velkor
