/*
 * Turns a level's numbers and bike into event parameters, which derived records extend.
 */
#include "config/AnalyticsLevelInfo.hpp"

#include <algorithm>

namespace velkor {

// World 2, level 3 is stored as 1 and 2, so levelDesc() gives 2 + 8 * 1 = 10.
AnalyticsLevelInfo::AnalyticsLevelInfo(int world, int level, std::string bike, int levelType)
    : world_(std::max(world - 1, 0)), level_(std::max(level - 1, 0)), bike_(std::move(bike)), type_(levelType) {}

std::string AnalyticsLevelInfo::levelType() const {
  static const char* const kTypes[] = {"Normal", "Special", "UserCreated"};
  return stringWithType(type_, kTypes);
}

platform::PlistValue::Dictionary AnalyticsLevelInfo::levelParams() const {
  return {{"LevelDesc", levelDesc()}, {"Bike", bike_}, {"LevelType", levelType()}};
}

}  // namespace velkor
