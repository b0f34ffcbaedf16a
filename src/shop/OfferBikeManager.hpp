// The failed-level bike offer: counts failures and finishes per level in the user defaults and
// decides whether, and which, premium bike to offer to a player who keeps failing a level.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}

class OfferBikeManager {
 public:
  struct Settings {
    int minLevelToShowOffer = 7;
    int minWorldToShowOffer = 0;
    int minTimesToDieBeforeShowOffer = 4;
    int minTimesToDieConsecutivelyBeforeShowOffer = 2;
  };
  /// Whether the player owns the bike of this product id (without its edition prefix).
  using Owns = std::function<bool(const std::string& productSuffix)>;

  /// The thresholds, read at every question so a download of the remote settings takes effect.
  using SettingsSource = std::function<Settings()>;

  OfferBikeManager(platform::UserDefaults& defaults, bool paidEdition, Owns owns, Settings settings);
  /// Reads the thresholds from `source` from now on (the remote settings in the application).
  void setSettingsSource(SettingsSource source) { settings_ = std::move(source); }
  /// The application's manager, once the application has made it; before that (and in a program
  /// without the application) a free-edition manager over the standard defaults.
  static OfferBikeManager& getInstance();
  /// Makes `manager` the one getInstance answers (none: back to the free-edition one).
  static void setInstance(OfferBikeManager* manager);

  void failedLevel(int level, int world);
  void finishedLevel(int level, int world);
  bool shouldShowBikeOfferForLevel(int level, int world) const;
  /// The edition's product id of the bike to offer, or none when every premium bike is owned.
  std::optional<std::string> bikeToOfferForLevel(int level, int world) const;

  static std::string levelKey(int level, int world);
  int totalTimesFailed(int level, int world) const { return count(totalFailed_, level, world); }
  int consecutiveTimesFailed(int level, int world) const { return count(consecutiveFailed_, level, world); }
  int timesFinished(int level, int world) const { return count(finished_, level, world); }

 private:
  static int count(const platform::PlistValue::Dictionary& counters, int level, int world);
  void save();

  platform::UserDefaults& defaults_;
  bool paidEdition_;
  Owns owns_;
  SettingsSource settings_;
  platform::PlistValue::Dictionary totalFailed_;
  platform::PlistValue::Dictionary consecutiveFailed_;
  platform::PlistValue::Dictionary finished_;
};

}  // namespace velkor
