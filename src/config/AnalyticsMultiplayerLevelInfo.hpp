// The analytics record of one multiplayer race: the level record plus the match type (1 "Random",
// 2 "Friend", 3 "Link"), the attempts and bought retries used, the wins and losses against this
// opponent after the race, its time and result (1 "Victory", 2 "Defeat", 3 "Tie"). It is kept in
// the analytics state in its serialised form until the race has been reported, so a result whose
// screen was never closed is still reported at the next launch.
#pragma once

#include <memory>

#include "config/AnalyticsLevelInfo.hpp"

namespace velkor {

class AnalyticsMultiplayerLevelInfo : public AnalyticsLevelInfo {
 public:
  AnalyticsMultiplayerLevelInfo(int world, int level, std::string bike, int levelType, int raceType)
      : AnalyticsLevelInfo(world, level, std::move(bike), levelType), raceType_(raceType) {}

  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }
  void retryUsed() { ++retries_; }
  /// Adds the attempts; the other values replace the previous ones.
  void raceFinishedWithVictories(int victories, int defeats, int attempts, float time, int result);

  int raceType() const { return raceType_; }
  int totalAttempts() const { return totalAttempts_; }
  int retries() const { return retries_; }

  /// The level parameters plus "MatchType".
  platform::PlistValue::Dictionary levelParams() const override;
  /// Plus "WinsTotal", "LosesTotal", "RetriesUsed", "LivesUsed", "Time", "RaceResult".
  platform::PlistValue::Dictionary finishParams() const;
  /// The eleven stored members (codes as numbers; not the cancelled mark).
  platform::PlistValue::Dictionary serialize() const;
  /// None for an empty dictionary; otherwise the record as stored, not cancelled.
  static std::unique_ptr<AnalyticsMultiplayerLevelInfo> levelWithSerializedData(
      const platform::PlistValue::Dictionary& data);

 private:
  AnalyticsMultiplayerLevelInfo(Stored, int world, int level, std::string bike, int levelType, int raceType)
      : AnalyticsLevelInfo(Stored{}, world, level, std::move(bike), levelType), raceType_(raceType) {}

  bool cancelled_ = false;
  int raceType_;
  int totalAttempts_ = 0;
  int retries_ = 0;
  int victories_ = 0;
  int defeats_ = 0;
  float time_ = 0;
  int result_ = 0;
};

}  // namespace velkor
