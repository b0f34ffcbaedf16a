// Persistent counters behind the common analytics events: starts and near misses per level, the
// furthest level won, and free-form counters and flags, in one dictionary kept in the user
// defaults under "GameAnalytics_eventDataDictionary" (every change saves it). Operations without
// a world use world 0. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}

class EventDataManager {
 public:
  static constexpr const char* kDefaultsKey = "GameAnalytics_eventDataDictionary";

  explicit EventDataManager(platform::UserDefaults& defaults);

  void startLevel(int level, int world = 0);
  std::int32_t numberOfAttemptsAtLevel(int level, int world = 0) const;
  void nearMissLevel(int level, int world = 0);
  std::int32_t numberOfNearMissAtLevel(int level, int world = 0) const;
  /// A win in a world above the furthest one, or further in that world, moves the furthest win.
  void wonLevel(int level, int world = 0);
  std::int32_t maxUnlockedLevel() const { return number(maxUnlockedLevelKey()); }
  std::int32_t maxUnlockedWorld() const { return number(maxUnlockedWorldKey()); }
  void incrementCounterForKey(const std::string& key);
  std::int32_t getCounterValueForKey(const std::string& key) const { return number(key); }
  void setFlagForKey(const std::string& key);
  bool flagForKey(const std::string& key) const;

  static std::string attemptsKeyForLevel(int level, int world);
  static std::string nearMissKeyForLevel(int level, int world);
  static std::string maxUnlockedLevelKey() { return "maxUnlockedLevel"; }
  static std::string maxUnlockedWorldKey() { return "maxUnlockedWorld"; }

 private:
  std::int32_t number(const std::string& key) const;
  void setNumber(const std::string& key, std::int32_t value);
  void save();

  platform::UserDefaults& defaults_;
  platform::PlistValue::Dictionary data_;
};

}  // namespace velkor
