// The local store's question as an alert over the screen in front of the key window. Without a
// screen to show it on, the purchase is cancelled.
#pragma once

#include "platform/store/PurchaseConfirmation.hpp"

namespace velkor::platform::store {

class AlertPurchaseConfirmation final : public PurchaseConfirmation {
 public:
  void confirm(const Product& product, const std::string& priceText, std::function<void(bool)> answer) override;
};

}  // namespace velkor::platform::store
