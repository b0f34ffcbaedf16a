// The stored balance of one World Cup currency, kept in the encrypted key-value store under
// "quantity_" + the currency name; a missing or unreadable entry reads as 0. A wallet reads the
// balance once when made; every change is stored at once and, except the silent increase, posted
// with the new balance under the user-info key "quantity". Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "common/OrbFileSaver.hpp"

namespace velkor {

class CurrencyWallet {
 public:
  CurrencyWallet(std::string currencyName, std::string notificationConstant, OrbFileSaver::Backing store,
                 platform::NotificationCenter& notifications);
  virtual ~CurrencyWallet() = default;

  std::uint64_t quantity() const { return quantity_; }
  const std::string& currencyKey() const { return currencyKey_; }
  const std::string& notificationConstant() const { return notificationConstant_; }

  void restoreFromUserDefaults();
  /// NO and no change when the balance is short.
  bool spendValue(std::uint64_t amount);
  void increaseValue(std::uint64_t amount);
  void increaseValueDoNotNotify(std::uint64_t amount);
  void notifyChanges();
  void persistQuantity();

 private:
  std::string currencyKey_;
  std::string notificationConstant_;
  OrbFileSaver::Backing store_;
  platform::NotificationCenter& notifications_;
  std::uint64_t quantity_ = 0;
};

}  // namespace velkor
