// The game's remote settings: every setting the maker can change without an update, each bound
// to its key path in the remote file with a built-in default, plus three sub-trees handed whole
// to other components. Values are kept as the file sends them (no type conversion); the readers
// are total: numeric text reads as its number, anything else as 0 / NO / empty. Remote texts
// are never used as formats: `fillMask` puts plain text into the placeholders it expects.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "config/DVXJSONRemoteConfig.hpp"

namespace velkor {

class RemoteConfig : public DVXJSONRemoteConfig {
 public:
  /// A component fed a remote sub-tree (value, key).
  using Receiver = std::function<void(const platform::PlistValue& value, const std::string& key)>;

  /// `paidEdition` chooses the file's path; `version` empty means the application's.
  explicit RemoteConfig(Environment environment = {}, bool paidEdition = false, std::string version = {});
  /// The application's: its edition from VELKOR_GAME_MODE ("Pro" is the paid one).
  static std::unique_ptr<RemoteConfig> makeDefault();
  static RemoteConfig& sharedInstance();

  std::string remoteFileLocation() const override;
  void setupMapping() override;

  using KTBaseRemoteConfig::mapRemoteKeyPath;
  /// A function receiver for `key`, handed `defaults` at once.
  void mapRemoteKeyPath(const std::string& key, Receiver receiver, const platform::PlistValue& defaults);
  void mapRemoteKeyPath(const std::string& key, Receiver receiver);

  // Total readers of a property by name.
  std::int64_t intValue(const std::string& property) const { return value(property).intValue(); }
  double doubleValue(const std::string& property) const { return value(property).doubleValue(); }
  bool boolValue(const std::string& property) const { return value(property).boolValue(); }
  /// Text as it is, a number as its decimal text, anything else empty.
  std::string stringValue(const std::string& property) const;
  /// The date an enciphered date setting holds, if it decodes.
  std::optional<platform::PlistValue::Date> dateValue(const std::string& property) const;

  /// `mask` with each `placeholder` ("%@" or "%d") replaced, in order, by the plain texts of
  /// `values`; any other "%" stays as it is. When `mask` has fewer placeholders than values,
  /// `builtIn` is filled instead.
  static std::string fillMask(const std::string& mask, const std::string& placeholder,
                              const std::vector<std::string>& values, const std::string& builtIn);
  /// The property's text through `fillMask`, with the property's built-in default as fallback.
  std::string filled(const std::string& property, const std::string& placeholder,
                     const std::vector<std::string>& values) const;
  /// The built-in default of a bound property.
  platform::PlistValue builtInDefault(const std::string& property) const;

  bool isIniOS7WhiteList(const platform::PlistValue& object) const;
  bool isInPreiOS7WhiteList(const platform::PlistValue& object) const;

  // Named readers of the settings the game reads so far.
  int percentageToShowEggOnMultiplayer() const { return static_cast<int>(intValue("percentageToShowEggOnMultiplayer")); }
  int numberOfVideosToWatchForFreeEgg() const { return static_cast<int>(intValue("numberOfVideosToWatchForFreeEgg")); }
  bool shouldHideEasterBike() const { return boolValue("shouldHideEasterBike"); }
  bool isEasterBikeExpired() const { return boolValue("isEasterBikeExpired"); }
  bool enableRanking() const { return boolValue("enableRanking"); }
  /// "sp_bike_offers": the bike types offered after a friend's replay, in order; an entry that is
  /// not a whole number is left out.
  std::vector<int> bikesToOfferOnFriendReplay() const;
  std::string ratingTitle() const { return stringValue("ratingTitle"); }
  std::string ratingMessage() const { return stringValue("ratingMessage"); }
  std::string ratingCancelButton() const { return stringValue("ratingCancelButton"); }
  std::string ratingRateButton() const { return stringValue("ratingRateButton"); }
  bool useStoreKit() const { return boolValue("useStoreKit"); }
  /// "sklhfhgoibifdhkels": whether tournament responses must carry a valid server signature.
  bool sklhfhGoibifDhkels() const { return boolValue("sklhfhGoibifDhkels"); }
  std::string overrideFestText() const { return stringValue("overrideFestText"); }
  bool showFestTimeLeft() const { return boolValue("showFestTimeLeft"); }
  // Reminder texts and the made-up poke.
  bool fakePokeEnabled() const { return boolValue("fakePokeEnabled"); }
  float timeToSendMockedPokeAfterLeftApp() const {
    return static_cast<float>(doubleValue("timeToSendMockedPokeAfterLeftApp"));
  }
  std::string festFinalDayNotification() const { return stringValue("festFinalDayNotification"); }
  /// The World Cup's promoted-bike reminder with the country's name put in as plain text.
  std::string wcLocalNotificationTodayBikeMessage(const std::string& country) const {
    return filled("wcLocalNotificationTodayBikeMessage", "%@", {country});
  }
  // The offers' tuning: failed-level offer thresholds and the gift cards' times and requirements.
  int offerMinLevelToShowOffer() const { return static_cast<int>(intValue("offerMinLevelToShowOffer")); }
  int offerMinWorldToShowOffer() const { return static_cast<int>(intValue("offerMinWorldToShowOffer")); }
  int offerMinTimesToDieBeforeShowOffer() const { return static_cast<int>(intValue("offerMinTimesToDieBeforeShowOffer")); }
  int offerMinTimesToDieConsecutivelyBeforeShowOffer() const {
    return static_cast<int>(intValue("offerMinTimesToDieConsecutivelyBeforeShowOffer"));
  }
  /// "gftc_params": the cards' give and expiry times, as sent.
  platform::PlistValue giftCardParams() const { return value("giftCardParams"); }
  /// "gftc_first_req" / "gftc_sec_req": world and level that earn a card, as sent.
  platform::PlistValue giftCard5Requirement() const { return value("giftCard5Requirement"); }
  platform::PlistValue giftCard10Requirement() const { return value("giftCard10Requirement"); }

  /// The number of bindings `setupMapping` makes.
  std::size_t bindingCount() const { return defaults_.size(); }

 private:
  void bind(const std::string& keyPath, const std::string& property, platform::PlistValue defaultValue);
  bool paidEdition_;
  std::vector<std::pair<std::string, platform::PlistValue>> defaults_;
};

}  // namespace velkor
