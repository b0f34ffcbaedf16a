/*
 * Holds a balance in memory and writes it through to the store. Changes are made to quantity_
 * first, and both the notification and the stored value are then taken from it.
 */
#include "worldcup/CurrencyWallet.hpp"

namespace velkor {

CurrencyWallet::CurrencyWallet(std::string currencyName, std::string notificationConstant, OrbFileSaver::Backing store,
                               platform::NotificationCenter& notifications)
    : currencyKey_("quantity_" + currencyName),
      notificationConstant_(std::move(notificationConstant)),
      store_(store),
      notifications_(notifications) {
  // Needs currencyKey_ and store_, which the initialiser list has already set.
  restoreFromUserDefaults();
}

void CurrencyWallet::restoreFromUserDefaults() {
  const auto stored = OrbFileSaver::recoverValueWithKey(currencyKey_, true, store_);
  // A negative number would turn into a huge balance when cast to unsigned, so it reads as 0.
  quantity_ = stored && stored->isNumber() && stored->intValue() > 0 ? static_cast<std::uint64_t>(stored->intValue()) : 0;
}

bool CurrencyWallet::spendValue(std::uint64_t amount) {
  // Must precede the subtraction, which would wrap around: 3 minus 5 is not negative in an
  // unsigned type.
  if (quantity_ < amount) return false;
  quantity_ -= amount;
  notifyChanges();
  persistQuantity();
  return true;
}

void CurrencyWallet::increaseValue(std::uint64_t amount) {
  increaseValueDoNotNotify(amount);
  notifyChanges();
}

void CurrencyWallet::increaseValueDoNotNotify(std::uint64_t amount) {
  quantity_ += amount;
  persistQuantity();
}

void CurrencyWallet::notifyChanges() {
  notifications_.post(notificationConstant_, this, {{"quantity", quantity_}});
}

void CurrencyWallet::persistQuantity() {
  (void)OrbFileSaver::saveValue(platform::PlistValue(static_cast<long long>(quantity_)), currencyKey_, true, store_);
}

}  // namespace velkor
