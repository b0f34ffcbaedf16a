/*
 * Collects a multiplayer race's outcome and turns it into event parameters or a stored dictionary.
 * The parameters carry readable texts, while the stored form keeps the numeric codes so that
 * levelWithSerializedData() can restore them.
 */
#include "config/AnalyticsMultiplayerLevelInfo.hpp"

namespace velkor {

namespace {
// A missing key reads as 0, so an incomplete stored record still loads.
int member(const platform::PlistValue::Dictionary& d, const char* key) {
  const auto it = d.find(key);
  return it == d.end() ? 0 : static_cast<int>(it->second.intValue());
}
}  // namespace

// Can be called again for the same race: attempts of 3 and then 2 give 5 in total, while the wins,
// losses, time and result are those of the last call.
void AnalyticsMultiplayerLevelInfo::raceFinishedWithVictories(int victories, int defeats, int attempts, float time,
                                                              int result) {
  totalAttempts_ += attempts;
  victories_ = victories;
  defeats_ = defeats;
  time_ = time;
  result_ = result;
}

platform::PlistValue::Dictionary AnalyticsMultiplayerLevelInfo::levelParams() const {
  // The code is the index: 2 gives "Friend", while 0 and anything from 4 on give "Invalid".
  static const char* const kMatchTypes[] = {"Invalid", "Random", "Friend", "Link"};
  platform::PlistValue::Dictionary p = AnalyticsLevelInfo::levelParams();
  p["MatchType"] = stringWithType(raceType_, kMatchTypes);
  return p;
}

platform::PlistValue::Dictionary AnalyticsMultiplayerLevelInfo::finishParams() const {
  static const char* const kResults[] = {"Invalid", "Victory", "Defeat", "Tie"};
  platform::PlistValue::Dictionary p = levelParams();
  p["WinsTotal"] = victories_;
  p["LosesTotal"] = defeats_;
  p["RetriesUsed"] = retries_;
  p["LivesUsed"] = totalAttempts_;
  p["Time"] = time_;
  p["RaceResult"] = stringWithType(result_, kResults);
  return p;
}

// The keys must match those read in levelWithSerializedData(); a renamed key would come back as 0
// or empty.
platform::PlistValue::Dictionary AnalyticsMultiplayerLevelInfo::serialize() const {
  return {{"World", world()},
          {"Level", level()},
          {"Bike", bike()},
          {"LevelType", type()},
          {"MatchType", raceType_},
          {"WinsTotal", victories_},
          {"LosesTotal", defeats_},
          {"RetriesUsed", retries_},
          {"LivesUsed", totalAttempts_},
          {"Time", time_},
          {"RaceResult", result_}};
}

std::unique_ptr<AnalyticsMultiplayerLevelInfo> AnalyticsMultiplayerLevelInfo::levelWithSerializedData(
    const platform::PlistValue::Dictionary& d) {
  if (d.empty()) return nullptr;
  const auto bike = d.find("Bike");
  // The Stored constructor takes world and level unchanged. The public one would subtract 1 again,
  // turning a stored world 2 into 1. It is private, hence the plain new instead of make_unique.
  std::unique_ptr<AnalyticsMultiplayerLevelInfo> r(
      new AnalyticsMultiplayerLevelInfo(Stored{}, member(d, "World"), member(d, "Level"),
                                        bike == d.end() ? std::string() : bike->second.stringValue(),
                                        member(d, "LevelType"), member(d, "MatchType")));
  r->victories_ = member(d, "WinsTotal");
  r->defeats_ = member(d, "LosesTotal");
  r->retries_ = member(d, "RetriesUsed");
  r->totalAttempts_ = member(d, "LivesUsed");
  const auto time = d.find("Time");
  r->time_ = time == d.end() ? 0.0f : time->second.floatValue();
  r->result_ = member(d, "RaceResult");
  return r;
}

}  // namespace velkor
