/*
 * Sends an event only if its name is not yet in a stored list, then adds the name; the list is
 * read again on each call.
 */
#include "config/GameAnalyticsOneTimeEvents.hpp"

#include <algorithm>

#include "config/GameAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

GameAnalyticsOneTimeEvents::GameAnalyticsOneTimeEvents(GameAnalytics& analytics, platform::UserDefaults& defaults)
    : analytics_(analytics), defaults_(defaults) {}

void GameAnalyticsOneTimeEvents::sendOneTimeEventWithSpecificInformation(
    const std::string& name, const std::optional<platform::PlistValue::Dictionary>& information) {
  // Held from reading the list to writing it back, so that two threads with different names cannot
  // overwrite each other's addition.
  std::lock_guard lock(mutex_);
  platform::PlistValue::Array sent = defaults_.array(kDefaultsKey);
  if (std::any_of(sent.begin(), sent.end(), [&](const platform::PlistValue& v) { return v.stringValue() == name; })) {
    return;
  }
  analytics_.send("[ONE TIME EVENT] " + name, information);
  sent.emplace_back(name);
  defaults_.set(kDefaultsKey, platform::PlistValue(std::move(sent)));
  (void)defaults_.synchronize();
}

}  // namespace velkor
