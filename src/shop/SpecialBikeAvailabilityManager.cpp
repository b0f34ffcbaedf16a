/*
 * Decides whether a holiday bike is on sale, expired or hidden by combining the shop's owned flag,
 * two remote flags and two remote dates with the current time. Each question runs down through the
 * flag and date readers to the settings, either the window's own or the shared defaults, which are
 * guarded by a mutex. Missing flags, and a missing final date, close the window, while a missing
 * initial date leaves it open. Callers can therefore ask before settings are installed: a bike not
 * known to be owned is then hidden.
 */
#include "shop/SpecialBikeAvailabilityManager.hpp"

#include <mutex>

#include "common/NetworkClock.hpp"

namespace velkor {

namespace {
std::mutex gSettingsMutex;

// Built on first use, so it does not depend on the order in which source files initialise their
// statics. Callers hold gSettingsMutex while they touch it.
SpecialBikeAvailabilityManager::Settings& installedSettings() {
  static SpecialBikeAvailabilityManager::Settings settings;
  return settings;
}
}  // namespace

const SpecialBikeAvailabilityManager::Settings& SpecialBikeAvailabilityManager::defaultSettings() {
  std::lock_guard lock(gSettingsMutex);
  return installedSettings();
}

void SpecialBikeAvailabilityManager::setDefaultSettings(Settings settings) {
  std::lock_guard lock(gSettingsMutex);
  installedSettings() = std::move(settings);
}

SpecialBikeAvailabilityManager::SpecialBikeAvailabilityManager(BoughtFlag boughtBike, std::string shouldHideBikeKey,
                                                               std::string isBikeExpiredKey,
                                                               std::string initialBikeDateKey,
                                                               std::string finalBikeDateKey,
                                                               std::optional<Settings> settings)
    : boughtBike_(std::move(boughtBike)),
      shouldHideBikeKey_(std::move(shouldHideBikeKey)),
      isBikeExpiredKey_(std::move(isBikeExpiredKey)),
      initialBikeDateKey_(std::move(initialBikeDateKey)),
      finalBikeDateKey_(std::move(finalBikeDateKey)),
      settings_(std::move(settings)) {}

// Returns a new, independent window by value at each call, unlike the getInstance windows, so its
// owned flag has to be passed in here.
SpecialBikeAvailabilityManager SpecialBikeAvailabilityManager::managerTouchdown(BoughtFlag bought,
                                                                                std::optional<Settings> settings) {
  return SpecialBikeAvailabilityManager(std::move(bought), "shouldHideTouchdownBike", "isTouchdownBikeExpired",
                                        "initialTouchdownBikeDate", "finalTouchdownBikeDate", std::move(settings));
}

SpecialBikeAvailabilityManager SpecialBikeAvailabilityManager::manager4thJuly(BoughtFlag bought,
                                                                              std::optional<Settings> settings) {
  return SpecialBikeAvailabilityManager(std::move(bought), "shouldHide4thJulyBike", "is4thJulyBikeExpired",
                                        "initial4thJulyBikeDate", "final4thJulyBikeDate", std::move(settings));
}

// Created at the first call with no owned flag and no settings of its own, so it follows the
// defaults. Until setBoughtBike is called, the owned test is skipped and an owned bike is judged
// like one not owned. The three instances below work the same way.
HalloweenBikeAvailabilityManager& HalloweenBikeAvailabilityManager::getInstance() {
  static HalloweenBikeAvailabilityManager instance;
  return instance;
}

ThanksgivingBikeAvailabilityManager& ThanksgivingBikeAvailabilityManager::getInstance() {
  static ThanksgivingBikeAvailabilityManager instance;
  return instance;
}

XmasBikeAvailabilityManager& XmasBikeAvailabilityManager::getInstance() {
  static XmasBikeAvailabilityManager instance;
  return instance;
}

EasterBikeAvailabilityManager& EasterBikeAvailabilityManager::getInstance() {
  static EasterBikeAvailabilityManager instance;
  return instance;
}

double SpecialBikeAvailabilityManager::now() const {
  const NetworkClock* clock = settings().clock;
  return (clock ? *clock : NetworkClock::shared()).currentTime();
}

// A missing setting reads as true, which for both flags means not on sale. A bike goes on sale
// only once both settings are present and false.
bool SpecialBikeAvailabilityManager::flag(const std::string& name) const {
  if (name.empty() || !settings().value) return true;
  const platform::PlistValue v = settings().value(name);
  return v.isNone() ? true : v.boolValue();
}

std::optional<double> SpecialBikeAvailabilityManager::date(const std::string& name) const {
  const Settings& s = settings();
  // Without a decryptDate function even a plain date value is not read.
  if (name.empty() || !s.value || !s.decryptDate) return std::nullopt;
  const platform::PlistValue v = s.value(name);
  // A real date is taken as it stands; just text goes through decryptDate, and other types count
  // as no date.
  if (v.is(platform::PlistValue::Type::Date)) return v.dateValue().seconds;
  if (!v.is(platform::PlistValue::Type::String)) return std::nullopt;
  return s.decryptDate(v.stringValue());
}

// With both flags false, an initial date of 100 and a final date of 200, a bike not owned gives 2
// at time 50, 0 at 150 and at 200, and 1 at 201. An owned bike gives 0 at any time.
int SpecialBikeAvailabilityManager::isBikeAvailableToShow() const {
  if (boughtBike_ && boughtBike_()) return 0;
  // Must be tested before expiry: isBikeExpired is also true for a hidden bike, so the other order
  // would answer 1 instead of 2.
  if (shouldHideSpecialBike()) return 2;
  return isBikeExpired() ? 1 : 0;
}

bool SpecialBikeAvailabilityManager::shouldHideSpecialBike() const {
  return shouldHideSpecialBikeFromRemoteConfig() || !isBikeAvailableByInitialDate();
}

bool SpecialBikeAvailabilityManager::isBikeExpired() const {
  return isBikeExpiredByDate() || isSpecialBikeExpiredFromRemoteConfig() || shouldHideSpecialBike();
}

bool SpecialBikeAvailabilityManager::isBikeExpiredByDate() const {
  const auto final = finalDateForSpecialBikeFromRemoteConfig();
  // No final date means expired, the opposite of a missing initial date, which counts as already
  // begun.
  return !final || *final < now();
}

bool SpecialBikeAvailabilityManager::isBikeAvailableByInitialDate() const {
  const auto initial = initialDateForSpecialBikeFromRemoteConfig();
  return !initial || now() >= *initial;
}

double SpecialBikeAvailabilityManager::remainingTime() const {
  const auto final = finalDateForSpecialBikeFromRemoteConfig();
  // With a final date of 200 this gives 50 at time 150 and -30 at 230. The -1 for no date also
  // arises one second past the end; isBikeExpiredByDate is true in both cases.
  return final ? *final - now() : -1;
}

}  // namespace velkor
