// How the local store asks the player to confirm a purchase. The answer comes later, once.
#pragma once

#include <functional>

#include "platform/store/StoreTypes.hpp"

namespace velkor::platform::store {

class PurchaseConfirmation {
 public:
  virtual ~PurchaseConfirmation() = default;
  /// `priceText` is the product's price in its locale.
  virtual void confirm(const Product& product, const std::string& priceText, std::function<void(bool confirmed)> answer) = 0;
  /// The texts of the question, the same for every way of asking.
  static std::string title() { return "Local store"; }
  static std::string message(const Product& product, const std::string& priceText);
  static std::string confirmButton() { return "Buy"; }
  static std::string cancelButton() { return "Cancel"; }
};

}  // namespace velkor::platform::store
