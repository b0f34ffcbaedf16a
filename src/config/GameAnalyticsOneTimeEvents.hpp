// A second once-per-installation list beside GameAnalytics' own, with its own name form
// ("[ONE TIME EVENT] " + name) and its own user-defaults key; the two lists are independent.
// The tournament events use it. Safe from several threads.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class GameAnalytics;

namespace platform {
class UserDefaults;
}

class GameAnalyticsOneTimeEvents {
 public:
  static constexpr const char* kDefaultsKey = "GameAnalyticsOneTimeEvents_arrayWithEventsAlreadySent";

  GameAnalyticsOneTimeEvents(GameAnalytics& analytics, platform::UserDefaults& defaults);

  void sendOneTimeEvent(const std::string& name) { sendOneTimeEventWithSpecificInformation(name, std::nullopt); }
  void sendOneTimeEventWithSpecificInformation(const std::string& name,
                                               const std::optional<platform::PlistValue::Dictionary>& information);

 private:
  GameAnalytics& analytics_;
  platform::UserDefaults& defaults_;
  std::mutex mutex_;
};

}  // namespace velkor
