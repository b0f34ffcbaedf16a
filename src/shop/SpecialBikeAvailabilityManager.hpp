// The sales window of a holiday bike: a hide flag, an expired flag, an initial and a final date,
// four remote settings read by name at every question (so a new download takes effect at once),
// against the network-corrected clock. `isBikeAvailableToShow` answers 0 (on sale, or owned),
// 1 (the window is over: shown as expired) or 2 (hidden). Nothing is cached.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class NetworkClock;

class SpecialBikeAvailabilityManager {
 public:
  /// What a window reads: a setting's value by its name (none when it has no value), the
  /// program's enciphered date texts turned into dates (none when a text cannot be read), the
  /// network-corrected clock.
  struct Settings {
    std::function<platform::PlistValue(const std::string& settingName)> value;
    std::function<std::optional<double>(const std::string& text)> decryptDate;
    const NetworkClock* clock = nullptr;  ///< none: the application's network clock
  };
  /// The settings every window reads unless given others; the application installs its own.
  static const Settings& defaultSettings();
  static void setDefaultSettings(Settings settings);

  /// The shop's owned flag of the bike, read live at every question; none: not owned.
  using BoughtFlag = std::function<bool()>;

  SpecialBikeAvailabilityManager(BoughtFlag boughtBike, std::string shouldHideBikeKey, std::string isBikeExpiredKey,
                                 std::string initialBikeDateKey, std::string finalBikeDateKey,
                                 std::optional<Settings> settings = std::nullopt);
  virtual ~SpecialBikeAvailabilityManager() = default;

  /// A fresh window of the Touchdown bike, and of the 4th of July (Liberty) bike.
  static SpecialBikeAvailabilityManager managerTouchdown(BoughtFlag bought, std::optional<Settings> settings = std::nullopt);
  static SpecialBikeAvailabilityManager manager4thJuly(BoughtFlag bought, std::optional<Settings> settings = std::nullopt);

  int isBikeAvailableToShow() const;
  bool shouldHideSpecialBike() const;
  bool isBikeExpired() const;
  /// No final date, or it lies before now (a final date equal to now is not yet past).
  bool isBikeExpiredByDate() const;
  /// No initial date, or now is at or after it.
  bool isBikeAvailableByInitialDate() const;
  /// The final date minus now (negative once past); −1 without a final date.
  double remainingTime() const;

  bool shouldHideSpecialBikeFromRemoteConfig() const { return flag(shouldHideBikeKey_); }
  bool isSpecialBikeExpiredFromRemoteConfig() const { return flag(isBikeExpiredKey_); }
  std::optional<double> initialDateForSpecialBikeFromRemoteConfig() const { return date(initialBikeDateKey_); }
  std::optional<double> finalDateForSpecialBikeFromRemoteConfig() const { return date(finalBikeDateKey_); }

  void setBoughtBike(BoughtFlag bought) { boughtBike_ = std::move(bought); }

 private:
  const Settings& settings() const { return settings_ ? *settings_ : defaultSettings(); }
  double now() const;
  /// The setting as a boolean; YES without a name or a value.
  bool flag(const std::string& name) const;
  std::optional<double> date(const std::string& name) const;

  BoughtFlag boughtBike_;
  std::string shouldHideBikeKey_;
  std::string isBikeExpiredKey_;
  std::string initialBikeDateKey_;
  std::string finalBikeDateKey_;
  std::optional<Settings> settings_;
};

/// The single windows of the Halloween, Thanksgiving, Santa (Christmas) and Easter bikes. The shop hands in
/// its owned flags once it has them (`setBoughtBike`).
class HalloweenBikeAvailabilityManager final : public SpecialBikeAvailabilityManager {
 public:
  explicit HalloweenBikeAvailabilityManager(BoughtFlag bought = {}, std::optional<Settings> s = std::nullopt)
      : SpecialBikeAvailabilityManager(std::move(bought), "shouldHideHalloweenBike", "isHalloweenBikeExpired",
                                       "initialHalloweenBikeDate", "finalHalloweenBikeDate", std::move(s)) {}
  static HalloweenBikeAvailabilityManager& getInstance();
};

class ThanksgivingBikeAvailabilityManager final : public SpecialBikeAvailabilityManager {
 public:
  explicit ThanksgivingBikeAvailabilityManager(BoughtFlag bought = {}, std::optional<Settings> s = std::nullopt)
      : SpecialBikeAvailabilityManager(std::move(bought), "shouldHideThanksgivingBike", "isThanksgivingBikeExpired",
                                       "initialThanksgivingBikeDate", "finalThanksgivingBikeDate", std::move(s)) {}
  static ThanksgivingBikeAvailabilityManager& getInstance();
};

class XmasBikeAvailabilityManager final : public SpecialBikeAvailabilityManager {
 public:
  explicit XmasBikeAvailabilityManager(BoughtFlag bought = {}, std::optional<Settings> s = std::nullopt)
      : SpecialBikeAvailabilityManager(std::move(bought), "shouldHideXmasBike", "isXmasBikeExpired", "initialXmasBikeDate",
                                       "finalXmasBikeDate", std::move(s)) {}
  static XmasBikeAvailabilityManager& getInstance();
};

class EasterBikeAvailabilityManager final : public SpecialBikeAvailabilityManager {
 public:
  explicit EasterBikeAvailabilityManager(BoughtFlag bought = {}, std::optional<Settings> s = std::nullopt)
      : SpecialBikeAvailabilityManager(std::move(bought), "shouldHideEasterBike", "isEasterBikeExpired", "initialEasterBikeDate",
                                       "finalEasterBikeDate", std::move(s)) {}
  static EasterBikeAvailabilityManager& getInstance();
};

}  // namespace velkor
