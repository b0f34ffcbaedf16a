// The remote settings: typed values with built-in defaults, overridden by the values of the
// downloaded settings file, and the components registered for a remote key, which get that key's
// defaults at once and every later value. So far it carries only the settings the race and the
// egg hunt read.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class RemoteConfig {
 public:
  /// A component fed a remote sub-tree (value, key).
  using Receiver = std::function<void(const platform::PlistValue& value, const std::string& key)>;

  RemoteConfig() = default;
  static RemoteConfig& sharedInstance();

  /// Registers `receiver` for `key` and hands it `defaults` at once; a later download hands it
  /// the downloaded value of the key.
  void mapRemoteKeyPath(const std::string& key, Receiver receiver, const platform::PlistValue& defaults);
  /// The values of a downloaded settings file: kept, and handed to the receivers of their keys.
  void applyRemoteValues(const platform::PlistValue::Dictionary& values);

  /// "percentage_show_egg_mult", default 30: the chance (percent) that a turn's first attempt has eggs.
  int percentageToShowEggOnMultiplayer() const;
  /// "videos_to_watch", default 5: rewarded videos per bonus egg.
  int numberOfVideosToWatchForFreeEgg() const;
  /// "is_easter_hidden", default YES.
  bool shouldHideEasterBike() const;
  /// "is_easter_expired", default YES.
  bool isEasterBikeExpired() const;
  /// "en_ranking", default YES: the friends rankings of the race screen.
  bool enableRanking() const;
  /// "rating_title", "rating_message", "rating_cancel_button", "rating_rate_button": the rating prompt.
  std::string ratingTitle() const;
  std::string ratingMessage() const;
  std::string ratingCancelButton() const;
  std::string ratingRateButton() const;

 private:
  platform::PlistValue value(const std::string& key) const;

  mutable std::mutex mutex_;
  platform::PlistValue::Dictionary remote_;
  std::map<std::string, std::vector<Receiver>> receivers_;
};

}  // namespace velkor
