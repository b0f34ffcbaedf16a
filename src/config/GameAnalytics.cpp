#include "config/GameAnalytics.hpp"

#include <utility>

namespace velkor {

GameAnalytics& GameAnalytics::shared() {
  static GameAnalytics* instance = new GameAnalytics();
  return *instance;
}

void GameAnalytics::record(const std::string& name, platform::PlistValue::Dictionary parameters,
                           Destination destination) {
  std::lock_guard lock(mutex_);
  events_.push_back({name, std::move(parameters), destination});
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
