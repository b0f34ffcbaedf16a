// The records the store hands the game: products with their price and price locale, payments,
// transactions with their state, and the store's error records.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor::platform::store {

/// An error record: a domain naming what went wrong, a code and free-form details.
struct StoreError {
  std::string domain;
  long code = 0;
  PlistValue::Dictionary userInfo;
};

/// The store's own error domain and the codes the game tells apart.
inline constexpr const char* kStoreErrorDomain = "SKErrorDomain";
enum StoreErrorCode : long {
  kErrorUnknown = 0,
  kErrorClientInvalid = 1,
  kErrorPaymentCancelled = 2,
  kErrorPaymentInvalid = 3,
  kErrorPaymentNotAllowed = 4,
  kErrorStoreProductNotAvailable = 5,
};

struct Product {
  std::string productIdentifier;
  /// The price as a decimal text ("0.99"), so no binary rounding reaches what players see.
  std::string price;
  /// A locale identifier with its currency, as "en_US@currency=USD".
  std::string priceLocale;
  std::string localizedTitle;
  double priceValue() const;
};

struct ProductsResponse {
  std::vector<Product> products;
  std::vector<std::string> invalidProductIdentifiers;
};

struct Payment {
  std::string productIdentifier;
  int quantity = 1;
};

enum class TransactionState : int { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3, Deferred = 4 };

/// One payment's life in the queue. The store changes the state of the same record as the payment
/// goes on, so the game holds it by reference.
struct PaymentTransaction {
  std::string transactionIdentifier;
  /// Seconds since 2001-01-01 UTC; none while purchasing.
  std::optional<double> transactionDate;
  TransactionState transactionState = TransactionState::Purchasing;
  Payment payment;
  std::shared_ptr<const PaymentTransaction> originalTransaction;
  std::optional<StoreError> error;
};

using TransactionPtr = std::shared_ptr<PaymentTransaction>;

}  // namespace velkor::platform::store
