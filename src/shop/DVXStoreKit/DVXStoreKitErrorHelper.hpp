// The error records the purchase layer hands its listeners.
#pragma once

#include <optional>
#include <string>

#include "platform/store/StoreTypes.hpp"

namespace velkor {

class DVXStoreKitErrorHelper {
 public:
  static constexpr long kCouldNotLoadProductsCode = 900002;
  static constexpr long kWrongProductIdCode = 900003;
  /// A purchase of a product whose data is not loaded.
  static platform::store::StoreError createErrorCouldNotLoadProducts(const std::optional<std::string>& productId);
  /// A purchase without a product id.
  static platform::store::StoreError createErrorWrongProductId(const std::optional<std::string>& productId);
};

}  // namespace velkor
