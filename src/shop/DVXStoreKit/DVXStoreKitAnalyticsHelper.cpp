/*
 * Builds the parameters of a purchase event from whatever the caller has: an absent error,
 * product, date or transaction id leaves its keys out. The vendor id comes from a replaceable
 * source held for the whole process, with the per-install identifier behind it.
 */
#include "shop/DVXStoreKit/DVXStoreKitAnalyticsHelper.hpp"

#include "platform/foundation/Clock.hpp"
#include "common/OrbSecureUDID.hpp"

namespace velkor {

namespace {
// A function-local static is built on first use, so it can be reached even while other globals are
// still being initialised.
std::function<std::string()>& vendorSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

void DVXStoreKitAnalyticsHelper::setVendorIdentifierSource(std::function<std::string()> source) {
  vendorSource() = std::move(source);
}

std::string DVXStoreKitAnalyticsHelper::vendorIdentifier() {
  // An installed source wins even when it answers an empty string; the fallback runs only with no
  // source set.
  if (vendorSource()) return vendorSource()();
  return OrbSecureUDID::identifier().value_or(std::string());
}

std::string DVXStoreKitAnalyticsHelper::getStringForTransactionErrorCode(long code) {
  switch (code) {
    case 0: return "SKErrorUnknown";
    case 1: return "SKErrorClientInvalid";
    case 2: return "SKErrorPaymentCancelled";
    case 3: return "SKErrorPaymentInvalid";
    case 4: return "SKErrorPaymentNotAllowed";
    case 5: return "SKErrorStoreProductNotAvailable";
    default: return "SKErrorWeird";
  }
}

platform::PlistValue::Dictionary DVXStoreKitAnalyticsHelper::buildAnalyticsParameters(
    const platform::store::StoreError* error, const std::optional<std::string>& productId,
    std::optional<double> transactionDate, const std::optional<std::string>& transactionId) {
  platform::PlistValue::Dictionary p;
  if (error) {
    p["errorCode"] = getStringForTransactionErrorCode(error->code);
    p["error"] = error->domain;
  }
  if (productId) p["productId"] = *productId;
  p["iOSVersion"] = isBeforeiOS7() ? "before_iOS7" : "iOS7+";
  // Wall time is kept from 2001; the event wants seconds since 1970.
  if (transactionDate) p["transaction_date"] = *transactionDate + platform::kReferenceDateUnixOffset;
  // An empty id counts as none, here and for the vendor.
  if (transactionId && !transactionId->empty()) p["transaction_id"] = *transactionId;
  if (const std::string vendor = vendorIdentifier(); !vendor.empty()) p["vendor_id"] = vendor;
  return p;
}

}  // namespace velkor
