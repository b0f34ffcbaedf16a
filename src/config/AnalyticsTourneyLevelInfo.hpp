// The analytics record of a tournament track race: the level record plus whether it is a
// tournament race (0 "Race") or a practice race (1 "Practice").
#pragma once

#include "config/AnalyticsLevelInfo.hpp"

namespace velkor {

class AnalyticsTourneyLevelInfo : public AnalyticsLevelInfo {
 public:
  AnalyticsTourneyLevelInfo(int world, int level, std::string bike, int levelType, int raceType)
      : AnalyticsLevelInfo(world, level, std::move(bike), levelType), raceType_(raceType) {}

  int raceType() const { return raceType_; }
  /// "Race", "Practice"; "Invalid" for any other type.
  std::string raceTypeString() const {
    static const char* const kTypes[] = {"Race", "Practice"};
    return stringWithType(raceType_, kTypes);
  }
  /// The level parameters plus "RaceType".
  platform::PlistValue::Dictionary levelParams() const override {
    platform::PlistValue::Dictionary p = AnalyticsLevelInfo::levelParams();
    p["RaceType"] = raceTypeString();
    return p;
  }

 private:
  int raceType_;
};

}  // namespace velkor
