#include "config/GameAnalytics.hpp"

#include <algorithm>
#include <utility>

#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

namespace {
constexpr const char* kAlreadySentKey = "GameAnalytics_arrayWithEventsAlreadySent";
}

GameAnalytics::GameAnalytics(platform::UserDefaults* defaults) : defaults_(defaults) {}

GameAnalytics& GameAnalytics::shared() {
  static GameAnalytics* instance = new GameAnalytics();
  return *instance;
}

platform::UserDefaults& GameAnalytics::defaults() {
  return defaults_ ? *defaults_ : platform::UserDefaults::standard();
}

void GameAnalytics::record(const std::string& name, platform::PlistValue::Dictionary parameters,
                           Destination destination) {
  std::lock_guard lock(mutex_);
  events_.push_back({name, std::move(parameters), destination});
}

void GameAnalytics::sendOnce(const std::string& name, platform::PlistValue::Dictionary parameters) {
  // The test, the send and the addition happen under one lock, so two threads sending the same
  // name together send it once.
  std::lock_guard lock(oneTimeMutex_);
  platform::UserDefaults& d = defaults();
  platform::PlistValue::Array sent = d.array(kAlreadySentKey);
  const bool already = std::any_of(sent.begin(), sent.end(), [&](const platform::PlistValue& v) {
    return v.stringValue() == name;
  });
  if (already) return;
  record("OneTime_" + name, std::move(parameters));
  sent.emplace_back(name);
  d.set(kAlreadySentKey, platform::PlistValue(std::move(sent)));
  (void)d.synchronize();
}

std::vector<GameAnalytics::Event> GameAnalytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<GameAnalytics::Event> GameAnalytics::takeEvents() {
  std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

}  // namespace velkor
