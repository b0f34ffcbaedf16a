// The parameters of the purchase layer's analytics events, and the names of the store's error
// codes. The platform facts come from the desktop profile: a system of the newer kind, and the
// per-install identifier as the vendor id.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/store/StoreTypes.hpp"

namespace velkor {

class DVXStoreKitAnalyticsHelper {
 public:
  static platform::PlistValue::Dictionary buildAnalyticsParameters(const platform::store::StoreError* error,
                                                                   const std::optional<std::string>& productId,
                                                                   std::optional<double> transactionDate,
                                                                   const std::optional<std::string>& transactionId);
  static std::string getStringForTransactionErrorCode(long code);
  /// The desktop is never the old system.
  static bool isBeforeiOS7() { return false; }
  /// Where the vendor id comes from; none: the per-install identifier of the run.
  static void setVendorIdentifierSource(std::function<std::string()> source);
  static std::string vendorIdentifier();
};

}  // namespace velkor
