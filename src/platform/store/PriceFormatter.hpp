// Currency texts in a price locale ("en_US@currency=USD" → "$0.99", "de_DE@currency=EUR" →
// "0,99 €"), for the locales the catalogue uses; any other locale gets the currency code before
// the amount ("CHF 1.00"). Amounts are decimal texts, rounded half up to the currency's digits.
#pragma once

#include <string>
#include <string_view>

namespace velkor::platform::store {

class PriceFormatter {
 public:
  static std::string format(std::string_view decimalPrice, std::string_view localeIdentifier);
  /// "US" of "en_US@currency=USD"; empty when the locale names no country.
  static std::string countryCode(std::string_view localeIdentifier);
  /// The "@currency=" code, else the country's usual currency, else empty.
  static std::string currencyCode(std::string_view localeIdentifier);
};

}  // namespace velkor::platform::store
