#include "config/GameAnalytics.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/OrbAnalyticsDatabase.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "shell/support/ApplicationInstance.hpp"

namespace velkor {

namespace {

constexpr const char* kAlreadySentKey = "GameAnalytics_arrayWithEventsAlreadySent";

nlohmann::json json(const platform::PlistValue& v) {
  using Type = platform::PlistValue::Type;
  switch (v.type()) {
    case Type::Boolean: return v.boolValue();
    case Type::Integer: return v.intValue();
    case Type::Real: return v.doubleValue();
    case Type::Array: {
      nlohmann::json a = nlohmann::json::array();
      for (const auto& item : v.arrayValue()) a.push_back(json(item));
      return a;
    }
    case Type::Dictionary: {
      nlohmann::json d = nlohmann::json::object();
      for (const auto& [key, item] : v.dictionaryValue()) d[key] = json(item);
      return d;
    }
    case Type::None: return nullptr;
    default: return v.stringValue();
  }
}

}  // namespace

GameAnalytics::GameAnalytics(platform::UserDefaults* defaults) : defaults_(defaults) {}

GameAnalytics& GameAnalytics::shared() {
  return ApplicationInstance<GameAnalytics>::get();
}

platform::UserDefaults& GameAnalytics::defaults() {
  return defaults_ ? *defaults_ : platform::UserDefaults::standard();
}

void GameAnalytics::record(const std::string& name, platform::PlistValue::Dictionary parameters,
                           Destination destination) {
  std::lock_guard lock(mutex_);
  if (store_ && destination == Destination::BothBackEnds) {
    const nlohmann::json record = {{"name", name}, {"attributes", json(platform::PlistValue(parameters))}};
    (void)store_->addEvent(record.dump());
  }
  events_.push_back({name, std::move(parameters), destination});
}

void GameAnalytics::setEventStore(OrbAnalyticsDatabase* store) {
  std::lock_guard lock(mutex_);
  store_ = store;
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
