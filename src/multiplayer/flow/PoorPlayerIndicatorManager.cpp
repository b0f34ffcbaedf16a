#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"

namespace velkor {

PoorPlayerIndicatorManager& PoorPlayerIndicatorManager::sharedPoorPlayerIndicatorManager() {
  return ApplicationInstance<PoorPlayerIndicatorManager>::get();
}

void PoorPlayerIndicatorManager::addWinsErased(int count, const std::string& userId) {
  {
    std::lock_guard lock(lock_);
    winsErased_[userId] += count;
  }
  (syncronizer_ ? *syncronizer_ : GameSyncronizer::sharedGameSyncronizer())
      .increaseIndicator(kWinsErasedCounter, count, userId);
}

int PoorPlayerIndicatorManager::winsErased(const std::string& userId) const {
  std::lock_guard lock(lock_);
  const auto it = winsErased_.find(userId);
  return it == winsErased_.end() ? 0 : it->second;
}

void PoorPlayerIndicatorManager::handleGotBadIndicator(int value, const std::string& userId) {
  std::lock_guard lock(lock_);
  bad_[userId] = value;
}

void PoorPlayerIndicatorManager::handleIndicatorKey(const std::string& name, int value, const std::string& userId) {
  std::lock_guard lock(lock_);
  indicators_[{name, userId}] = value;
}

std::optional<int> PoorPlayerIndicatorManager::badIndicator(const std::string& userId) const {
  std::lock_guard lock(lock_);
  const auto it = bad_.find(userId);
  return it == bad_.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<int> PoorPlayerIndicatorManager::indicator(const std::string& name, const std::string& userId) const {
  std::lock_guard lock(lock_);
  const auto it = indicators_.find({name, userId});
  return it == indicators_.end() ? std::nullopt : std::optional<int>(it->second);
}

}  // namespace velkor
