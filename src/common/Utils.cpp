/*
 * Gathers small helpers for the shell. The screen questions are handed on to ScreenSize, which
 * holds the size. The label overloads pass down to the fullest one, each filling in what its
 * caller left out. Both time texts split a duration with the same helper and differ in how they
 * print it. The currency comes from a mutex-guarded override or, without one, from the
 * environment, which is read again on each call.
 */
#include "common/Utils.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/ui/Font.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "common/ScreenSize.hpp"

namespace velkor {

namespace {
// The platform's standard label font size, which the minimum scale is taken against.
constexpr double kStandardLabelFontSize = 17;

struct Units {
  long long days, hours, minutes, seconds;
};
Units unitsOf(double duration) {
  // The cast drops fractions of a second: 59.9 counts as 59.
  const long long whole = static_cast<long long>(duration);
  // Each remainder takes off the larger units first: 93784 seconds become 1 day, 2 hours, 3
  // minutes and 4 seconds.
  return {whole / 86400, (whole % 86400) / 3600, (whole % 3600) / 60, whole % 60};
}
}  // namespace

void Utils::setScreenSize(float width, float height) { ScreenSize::set(width, height); }

bool Utils::isIpad() { return ScreenSize::isIpad(); }

bool Utils::isFourInchDisplay() { return ScreenSize::isFourInchDisplay(); }

float Utils::getScreenHeight() { return ScreenSize::longSide(); }
float Utils::getScreenWidth() { return ScreenSize::shortSide(); }

std::string Utils::deviceSuffix() {
  if (isIpad()) return "iPad";
  return isFourInchDisplay() ? "Iphone5" : "";
}

void Utils::resizeAndCenterView(platform::ui::View* view) {
  if (!view) return;
  // The long side serves as the width here, because getScreenHeight returns the long side and the
  // layout is landscape. On a 568×320 screen the centre is (284, 160).
  view->setFrame(platform::ui::Rect(0, 0, getScreenHeight(), getScreenWidth()));
  view->setCenter(platform::ui::Point{getScreenHeight() / 2, getScreenWidth() / 2});
}

std::string Utils::getWorldName(int world) { return BikeCatalogue::getWorldName(world); }

void Utils::formatStarsLabelToAvengeanceFont(platform::ui::Label* label, int size, const platform::ui::Color& color,
                                             platform::ui::Size shadowOffset, const platform::ui::Color& shadowColor) {
  if (!label) return;
  // Lets the text shrink to 8/17, about 0.47 of its font size. The factor is the same whatever
  // `size` is, so a 34 point label may go down to about 16 points.
  label->setMinimumScaleFactor(8 / kStandardLabelFontSize);
  label->setFont(platform::ui::Font::game(size));
  label->setTextColor(color);
  label->setShadowOffset(shadowOffset);
  label->setShadowColor(shadowColor);
}

// Also clears a shadow the label had, since the offset becomes zero and the colour clear.
void Utils::formatStarsLabelToAvengeanceFont(platform::ui::Label* label, int size, const platform::ui::Color& color) {
  formatStarsLabelToAvengeanceFont(label, size, color, platform::ui::Size{0, 0}, platform::ui::Color::clear());
}

void Utils::formatStarsLabelToAvengeanceFont(platform::ui::Label* label, int size) {
  formatStarsLabelToAvengeanceFont(label, size, platform::ui::Color::rgba(0, 0, 0, 1));
}

// Keeps only the point size, cut to a whole number; the text turns black and loses its shadow.
// formatKeepingAttributesToAvengeanceFont is the one that keeps those.
void Utils::formatStarsLabelToAvengeanceFont(platform::ui::Label* label) {
  if (!label) return;
  formatStarsLabelToAvengeanceFont(label, static_cast<int>(label->font().pointSize()));
}

void Utils::formatKeepingAttributesToAvengeanceFont(platform::ui::Label* label) {
  if (!label) return;
  // The label's values are read as arguments before the call changes them. A label without a
  // shadow colour gets a clear one.
  formatStarsLabelToAvengeanceFont(label, static_cast<int>(label->font().pointSize()), label->textColor(),
                                   label->shadowOffset(), label->shadowColor().value_or(platform::ui::Color::clear()));
}

namespace {
std::mutex gCurrencyMutex;
std::optional<std::string> gCurrency;

std::string currencyOfCountry(const std::string& country) {
  static const std::map<std::string, std::string> table = {
      {"US", "USD"}, {"PR", "USD"}, {"EC", "USD"}, {"SV", "USD"}, {"PA", "USD"}, {"GU", "USD"}, {"VI", "USD"},
      {"AS", "USD"}, {"MP", "USD"}, {"TL", "USD"}, {"MH", "USD"}, {"FM", "USD"}, {"PW", "USD"}, {"GB", "GBP"},
      {"CA", "CAD"}, {"AU", "AUD"}, {"NZ", "NZD"}, {"BR", "BRL"}, {"JP", "JPY"}, {"CH", "CHF"}, {"MX", "MXN"},
      {"DE", "EUR"}, {"FR", "EUR"}, {"ES", "EUR"}, {"IT", "EUR"}, {"PT", "EUR"}, {"NL", "EUR"}, {"BE", "EUR"},
      {"AT", "EUR"}, {"IE", "EUR"}, {"FI", "EUR"}, {"GR", "EUR"}, {"LU", "EUR"}, {"SK", "EUR"}, {"SI", "EUR"},
      {"EE", "EUR"}, {"LV", "EUR"}, {"LT", "EUR"}, {"MT", "EUR"}, {"CY", "EUR"}, {"HR", "EUR"}};
  // The match is exact, so the country must be two upper-case letters; an unlisted one gives an
  // empty text.
  const auto it = table.find(country);
  return it == table.end() ? std::string() : it->second;
}
}  // namespace

std::string Utils::currencyCode() {
  {
    std::lock_guard lock(gCurrencyMutex);
    // An override set to an empty text still counts as set and ends the search here.
    if (gCurrency) return *gCurrency;
  }
  if (const char* code = std::getenv("VELKOR_CURRENCY"); code && *code) return code;
  // The first variable that is set and not empty decides, even when it names no country: with
  // LC_ALL set to "C" the result is empty and LANG is not read.
  for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    // language_COUNTRY[.codeset][@modifier]
    std::string locale(value);
    // "de_DE@euro" becomes "de_DE". Without a dot or an at sign, find_first_of returns npos and
    // substr keeps the whole text.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    return currencyOfCountry(locale.substr(underscore + 1));
  }
  return {};
}

// Passing no value removes the override, so currencyCode reads the environment again.
void Utils::setCurrencyCode(std::optional<std::string> code) {
  std::lock_guard lock(gCurrencyMutex);
  gCurrency = std::move(code);
}

std::string Utils::getFormattedTimeLeft(double seconds) {
  const Units u = unitsOf(seconds);
  char text[64];
  if (u.days >= 1) {
    std::snprintf(text, sizeof text, "%lldd %lldh %lldm %llds", u.days, u.hours, u.minutes, u.seconds);
  } else if (u.hours >= 1) {
    std::snprintf(text, sizeof text, "%lldh %lldm %llds", u.hours, u.minutes, u.seconds);
  } else if (u.minutes >= 1) {
    std::snprintf(text, sizeof text, "%lldm %llds", u.minutes, u.seconds);
  } else {
    // Negative durations end up here, as none of their units reaches 1, and the maximum turns them
    // into "0s".
    std::snprintf(text, sizeof text, "%llds", std::max(0LL, u.seconds));
  }
  return text;
}

std::string Utils::formatTimeAsPrettyString(double seconds) {
  // Catches negative values before they could print signs inside the fields. A value such as 0.5
  // passes but truncates to the same text.
  if (seconds <= 0) return "00:00:00s";
  const Units u = unitsOf(seconds);
  char text[64];
  if (u.days >= 1) {
    std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02llds", u.days, u.hours, u.minutes, u.seconds);
  } else {
    // Hours stay below 24 here, so two digits suffice: 3605 seconds give "01:00:05s".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02llds", u.hours, u.minutes, u.seconds);
  }
  return text;
}

}  // namespace velkor
