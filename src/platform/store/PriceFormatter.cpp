/*
 * Turns a decimal price text and a locale identifier into the text a player sees. The part of the
 * identifier before '@' picks a row of the style table, and a currency named after it overrides
 * the row's own. The amount stays a string through parsing, rounding and grouping, so no floating
 * point touches it. Nothing here keeps state, and a price that is not a plain unsigned decimal
 * gives an empty text.
 */
#include "platform/store/PriceFormatter.hpp"

#include <array>
#include <cctype>

namespace velkor::platform::store {

namespace {

struct LocaleStyle {
  std::string_view locale;
  std::string_view currency;
  std::string_view symbol;
  char decimal;
  char group;
  bool symbolFirst;
  bool spaced;
  int digits;
};

// The usual currency display of each catalogue locale.
constexpr std::array<LocaleStyle, 10> kStyles{{
    {"en_US", "USD", "$", '.', ',', true, false, 2},
    {"en_GB", "GBP", "£", '.', ',', true, false, 2},
    {"en_AU", "AUD", "$", '.', ',', true, false, 2},
    {"en_CA", "CAD", "$", '.', ',', true, false, 2},
    {"de_DE", "EUR", "€", ',', '.', false, true, 2},
    {"fr_FR", "EUR", "€", ',', ' ', false, true, 2},
    {"es_ES", "EUR", "€", ',', '.', false, true, 2},
    {"it_IT", "EUR", "€", ',', '.', false, true, 2},
    {"pt_BR", "BRL", "R$", ',', '.', true, true, 2},
    {"ja_JP", "JPY", "¥", '.', ',', true, false, 0},
}};

// Without an '@', find gives npos and substr keeps the whole text, so "de_DE" and
// "de_DE@currency=EUR" share one base.
std::string_view baseLocale(std::string_view id) { return id.substr(0, id.find('@')); }

// The match is exact: a bare "en" finds no row and gives null, which the callers have to handle.
const LocaleStyle* styleOf(std::string_view id) {
  const std::string_view base = baseLocale(id);
  for (const LocaleStyle& s : kStyles) {
    if (s.locale == base) return &s;
  }
  return nullptr;
}

// Whole part and fraction digits of a decimal text, rounded to `digits`; false for no number.
bool splitAmount(std::string_view text, int digits, std::string& whole, std::string& fraction) {
  std::string w, f;
  std::size_t i = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) w += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) f += text[i++];
  }
  // The scan must have used up the whole text, so "-1", "1,50", "1e3" and "." are refused, while
  // ".5" and "5." pass.
  if (i != text.size() || (w.empty() && f.empty())) return false;
  if (w.empty()) w.push_back('0');
  // The deciding digit has to be read before the resize cuts it off. "1.995" at two digits sees
  // the last '5', keeps "99", and "199" then rounds to "200", giving "2" and "00".
  const bool roundUp = static_cast<int>(f.size()) > digits && f[static_cast<std::size_t>(digits)] >= '5';
  f.resize(static_cast<std::size_t>(digits), '0');
  std::string all = w + f;
  if (roundUp) {
    int k = static_cast<int>(all.size()) - 1;
    while (k >= 0 && all[static_cast<std::size_t>(k)] == '9') all[static_cast<std::size_t>(k--)] = '0';
    // When every digit was a nine the carry needs a new place: "9.999" becomes "000" and then
    // "1000", which splits into "10" and "00".
    if (k < 0) all.insert(all.begin(), '1');
    else ++all[static_cast<std::size_t>(k)];
  }
  // Counting from the right puts a carried digit into the whole part; with zero digits the
  // fraction is empty.
  whole = all.substr(0, all.size() - static_cast<std::size_t>(digits));
  fraction = all.substr(all.size() - static_cast<std::size_t>(digits));
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  return true;
}

std::string grouped(const std::string& whole, char separator) {
  std::string out;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes in wherever a multiple of three digits is left: "1234567" gets one with six
    // left and one with three left, "1,234,567". The test on i keeps "123" from starting with one.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += whole[i];
  }
  return out;
}

}  // namespace

std::string PriceFormatter::countryCode(std::string_view id) {
  const std::string_view base = baseLocale(id);
  const std::size_t underscore = base.find('_');
  return underscore == std::string_view::npos ? std::string() : std::string(base.substr(underscore + 1));
}

std::string PriceFormatter::currencyCode(std::string_view id) {
  const std::size_t at = id.find("@currency=");
  // 10 is the length of "@currency=".
  if (at != std::string_view::npos) return std::string(id.substr(at + 10));
  const LocaleStyle* s = styleOf(id);
  return s ? std::string(s->currency) : std::string();
}

std::string PriceFormatter::format(std::string_view decimalPrice, std::string_view id) {
  const std::string code = currencyCode(id);
  const LocaleStyle* s = styleOf(id);
  // A locale shown in another currency than its own writes the code, not a symbol that would lie.
  const bool ownCurrency = s && s->currency == code;
  // A row's digit count belongs to its own currency: "ja_JP@currency=JPY" turns "120.5" into
  // "¥121", while the same locale with USD keeps two digits.
  const int digits = ownCurrency ? s->digits : 2;
  std::string whole, fraction;
  if (!splitAmount(decimalPrice, digits, whole, fraction)) return {};
  // Separators follow the locale even for a foreign currency: "1234.5" in "de_DE@currency=USD"
  // gives "USD 1.234,50".
  const char decimal = s ? s->decimal : '.';
  std::string amount = grouped(whole, s ? s->group : ',');
  if (digits > 0) amount += decimal + fraction;
  if (!ownCurrency) return code.empty() ? amount : code + " " + amount;
  const std::string symbol(s->symbol);
  const std::string gap = s->spaced ? " " : "";
  return s->symbolFirst ? symbol + gap + amount : amount + gap + symbol;
}

}  // namespace velkor::platform::store
