/*
 * Answers the offers' questions from a `RemoteConfig` that is fetched anew through a stored
 * function for each read, so no setting is cached here. Named lookups pass a fixed list of names
 * first, while the gift-card and failed-level values come from the config's own accessors and are
 * packed into the structs the shop code takes.
 */
#include "shell/RemoteOfferSettings.hpp"

#include <algorithm>
#include <iterator>

#include "config/RemoteConfig.hpp"

namespace velkor {

namespace {

// The holiday windows' settings; the windows name them and nothing else is answered by name.
constexpr const char* kHolidaySettings[] = {
    "shouldHideThanksgivingBike",  "isThanksgivingBikeExpired", "initialThanksgivingBikeDate",
    "finalThanksgivingBikeDate",   "shouldHideXmasBike",        "isXmasBikeExpired",
    "initialXmasBikeDate",         "finalXmasBikeDate",         "shouldHideEasterBike",
    "isEasterBikeExpired",         "initialEasterBikeDate",     "finalEasterBikeDate",
    "shouldHideTouchdownBike",     "isTouchdownBikeExpired",    "initialTouchdownBikeDate",
    "finalTouchdownBikeDate",      "shouldHide4thJulyBike",     "is4thJulyBikeExpired",
    "initial4thJulyBikeDate",      "final4thJulyBikeDate",
};

}  // namespace

RemoteOfferSettings::RemoteOfferSettings(std::function<const RemoteConfig&()> remote) : remote_(std::move(remote)) {
  // An empty function would throw when called, so it is replaced here and `remote()` can call it
  // without a check.
  if (!remote_) remote_ = []() -> const RemoteConfig& { return RemoteConfig::sharedInstance(); };
}

platform::PlistValue RemoteOfferSettings::setting(const std::string& settingName) const {
  // The comparison is exact, including case. "finalXmasBikeDate" is looked up, while
  // "finalFestDate" is not in the list and gets an empty value without the config being asked.
  const bool known = std::any_of(std::begin(kHolidaySettings), std::end(kHolidaySettings),
                                 [&](const char* name) { return settingName == name; });
  return known ? remote().value(settingName) : platform::PlistValue();
}

GiftCardSettings RemoteOfferSettings::giftCardSettings() const {
  return GiftCardSettings::fromRemote(remote().giftCardParams(), remote().giftCard5Requirement(),
                                      remote().giftCard10Requirement());
}

OfferBikeManager::Settings RemoteOfferSettings::offerBikeSettings() const {
  OfferBikeManager::Settings s;
  // Each threshold is a separate read through `remote()`, so the supplied function runs four times
  // for one struct.
  s.minLevelToShowOffer = remote().offerMinLevelToShowOffer();
  s.minWorldToShowOffer = remote().offerMinWorldToShowOffer();
  s.minTimesToDieBeforeShowOffer = remote().offerMinTimesToDieBeforeShowOffer();
  s.minTimesToDieConsecutivelyBeforeShowOffer = remote().offerMinTimesToDieConsecutivelyBeforeShowOffer();
  return s;
}

}  // namespace velkor
