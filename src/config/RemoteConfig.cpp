#include "config/RemoteConfig.hpp"

#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

using platform::PlistValue;

RemoteConfig& RemoteConfig::sharedInstance() {
  return ApplicationInstance<RemoteConfig>::get();
}

void RemoteConfig::mapRemoteKeyPath(const std::string& key, Receiver receiver, const PlistValue& defaults) {
  {
    std::lock_guard lock(mutex_);
    receivers_[key].push_back(receiver);
  }
  receiver(defaults, key);
}

void RemoteConfig::applyRemoteValues(const PlistValue::Dictionary& values) {
  std::vector<std::pair<Receiver, std::pair<PlistValue, std::string>>> deliveries;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [key, v] : values) {
      remote_[key] = v;
      const auto found = receivers_.find(key);
      if (found == receivers_.end()) continue;
      for (const Receiver& r : found->second) deliveries.push_back({r, {v, key}});
    }
  }
  // Receivers run outside the lock: they may read settings back.
  for (const auto& [receiver, delivery] : deliveries) receiver(delivery.first, delivery.second);
}

PlistValue RemoteConfig::value(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto found = remote_.find(key);
  return found == remote_.end() ? PlistValue() : found->second;
}

namespace {

int integerOr(const PlistValue& v, int fallback) { return v.isNumber() ? static_cast<int>(v.intValue()) : fallback; }
bool boolOr(const PlistValue& v, bool fallback) { return v.isNumber() ? v.boolValue() : fallback; }
std::string stringOr(const PlistValue& v, const char* fallback) { return v.type() == PlistValue::Type::String ? v.stringValue() : fallback; }

}  // namespace

int RemoteConfig::percentageToShowEggOnMultiplayer() const { return integerOr(value("percentage_show_egg_mult"), 30); }
int RemoteConfig::numberOfVideosToWatchForFreeEgg() const { return integerOr(value("videos_to_watch"), 5); }
bool RemoteConfig::shouldHideEasterBike() const { return boolOr(value("is_easter_hidden"), true); }
bool RemoteConfig::isEasterBikeExpired() const { return boolOr(value("is_easter_expired"), true); }
bool RemoteConfig::enableRanking() const { return boolOr(value("en_ranking"), true); }
std::string RemoteConfig::ratingTitle() const { return stringOr(value("rating_title"), "Congratulations!\nYou won 3 stars!"); }
std::string RemoteConfig::ratingMessage() const {
  return stringOr(value("rating_message"), "Love Velkor? Please rate to support the app");
}
std::string RemoteConfig::ratingCancelButton() const { return stringOr(value("rating_cancel_button"), "No, thanks"); }
std::string RemoteConfig::ratingRateButton() const { return stringOr(value("rating_rate_button"), "Rate it"); }

}  // namespace velkor
