/*
 * Keeps level and event counters in a dictionary copied from the user defaults once, at
 * construction. Reads are answered from that copy; a change goes into it first and the whole
 * dictionary is then written back. The level counters build a text key from level and world and
 * use the same store as the free-form counters and flags, so all of them share one key space.
 */
#include "config/EventDataManager.hpp"

#include <cstdio>

#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

EventDataManager::EventDataManager(platform::UserDefaults& defaults)
    : defaults_(defaults), data_(defaults.dictionary(kDefaultsKey)) {}

// The world comes first in the text although it is the second argument: level 3 of world 0 gives
// "attemptsWorld00_Level03". Two digits is a minimum, so level 123 keeps all three.
std::string EventDataManager::attemptsKeyForLevel(int level, int world) {
  char key[64];
  std::snprintf(key, sizeof key, "attemptsWorld%02d_Level%02d", world, level);
  return key;
}

std::string EventDataManager::nearMissKeyForLevel(int level, int world) {
  char key[64];
  std::snprintf(key, sizeof key, "nearMissWorld%02d_Level%02d", world, level);
  return key;
}

std::int32_t EventDataManager::number(const std::string& key) const {
  // A key that was never written reads as 0, so a first increment stores 1.
  const auto it = data_.find(key);
  return it == data_.end() ? 0 : static_cast<std::int32_t>(it->second.intValue());
}

void EventDataManager::setNumber(const std::string& key, std::int32_t value) {
  data_[key] = value;
  save();
}

void EventDataManager::save() {
  defaults_.set(kDefaultsKey, platform::PlistValue(data_));
  (void)defaults_.synchronize();
}

void EventDataManager::startLevel(int level, int world) {
  const std::string key = attemptsKeyForLevel(level, world);
  setNumber(key, number(key) + 1);
}

std::int32_t EventDataManager::numberOfAttemptsAtLevel(int level, int world) const {
  return number(attemptsKeyForLevel(level, world));
}

void EventDataManager::nearMissLevel(int level, int world) {
  const std::string key = nearMissKeyForLevel(level, world);
  setNumber(key, number(key) + 1);
}

std::int32_t EventDataManager::numberOfNearMissAtLevel(int level, int world) const {
  return number(nearMissKeyForLevel(level, world));
}

void EventDataManager::wonLevel(int level, int world) {
  const std::int32_t furthestWorld = maxUnlockedWorld();
  if (world > furthestWorld) {
    // A higher world replaces the level even by a lower one: after world 1 level 20, a win at
    // world 2 level 3 stores 3 and 2. The level is put straight into the dictionary so that the
    // one save in setNumber writes both values together.
    data_[maxUnlockedLevelKey()] = level;
    setNumber(maxUnlockedWorldKey(), world);
  } else if (world == furthestWorld && level > maxUnlockedLevel()) {
    setNumber(maxUnlockedLevelKey(), level);
  }
}

void EventDataManager::incrementCounterForKey(const std::string& key) { setNumber(key, number(key) + 1); }

void EventDataManager::setFlagForKey(const std::string& key) {
  data_[key] = true;
  save();
}

bool EventDataManager::flagForKey(const std::string& key) const {
  const auto it = data_.find(key);
  return it != data_.end() && it->second.boolValue();
}

}  // namespace velkor
