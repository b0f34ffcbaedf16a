// The game's vocabulary of analytics events: one operation per game happening, each building a
// fixed event name and its parameters and handing them to GameAnalytics, as an ordinary or a
// once-per-installation event. Around the events it keeps counters that number repeated
// happenings and the record of the race in progress of each kind, in the analytics state kept in
// the user defaults under "analyticsState". Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/AnalyticsLevelInfo.hpp"
#include "config/AnalyticsMultiplayerLevelInfo.hpp"
#include "config/AnalyticsReplayLevelInfo.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class GameAnalytics;

namespace platform {
class UserDefaults;
}

class VelkorAnalytics {
 public:
  /// Loads the analytics state from `defaults`; a multiplayer race stored there as pending
  /// becomes the current one again.
  VelkorAnalytics(GameAnalytics& analytics, platform::UserDefaults& defaults);
  virtual ~VelkorAnalytics() = default;

  // Race starts.
  /// 1 single player, 2 multiplayer turn, 3 tournament race.
  virtual void startRaceWithType(int type);
  virtual void startSinglePlayerLevelWithWorld(int world, int level, const std::string& bike, float bestTime);
  virtual void startUserCreatedLevelWithSource(int source, const std::string& bike, int remainingFeatured = -1);
  virtual void startMultiplayerRaceWithWorld(int world, int level, const std::string& bike, int raceType);
  virtual void startMultiplayerReplayWithWorld(int world, int level, const std::string& bike, int raceType);

  // Single-player ends.
  virtual void wonSinglePlayerLevelWithStars(int stars, float time);
  /// Nothing without a current single-player level.
  virtual void diedOnSinglePlayerAt(double x, double y);
  virtual void closeSinglePlayerLevel() { currentSinglePlayerLevel_.reset(); }

  // Multiplayer ends.
  virtual void cancelMultiplayerRace();
  /// result: 1 win, 2 loss, 3 tie. The record is stored until it is closed.
  virtual void finishMultiplayerRaceWithVictories(int victories, int defeats, int currentAttempt, float time,
                                                  int result);
  virtual void retryMultiplayerRace();
  /// Sends "FinishMultiplayerRace" for a current record that was not cancelled.
  virtual void closeMultiplayerRace();

  // Friend replays.
  virtual void watchPressedWithRanking(int world, int level, const std::string& bike);
  virtual void replayStarted();
  virtual void endOfReplayDisplayed();
  /// 0 "Retry", 1 "Next", 2 "Multiplayer".
  virtual void endOfReplayDismissedWithAction(int action);

  // Rating popup.
  virtual void ratingDisplayed();
  virtual void ratingAccepted();
  virtual void ratingCancelled();

  virtual void setMaxStandardWorld(int world) { maxStandardWorld_ = world; }
  int maxStandardWorld() const { return maxStandardWorld_; }
  /// 2 for world 0 (user-made levels), 1 above the highest standard world, else 0.
  int levelTypeFromWorld(int world) const;

  void increaseCounter(const std::string& name);
  int counter(const std::string& name) const;

  const AnalyticsLevelInfo* currentSinglePlayerLevel() const { return currentSinglePlayerLevel_.get(); }
  const AnalyticsMultiplayerLevelInfo* currentMultiplayerLevel() const { return currentMultiplayerLevel_.get(); }
  const std::optional<AnalyticsReplayLevelInfo>& currentReplayLevel() const { return currentReplayLevel_; }

 private:
  void load();
  void save();
  void sendEvent(const std::string& name, platform::PlistValue::Dictionary params);
  void sendOnce(const std::string& name, platform::PlistValue::Dictionary params);
  void savePendingMultiplayerRace();
  void clearPendingMultiplayerRace();
  platform::PlistValue::Dictionary replayParams() const;

  GameAnalytics& analytics_;
  platform::UserDefaults& defaults_;
  platform::PlistValue::Dictionary state_;
  int maxStandardWorld_ = 0;
  std::unique_ptr<AnalyticsLevelInfo> currentSinglePlayerLevel_;
  std::unique_ptr<AnalyticsMultiplayerLevelInfo> currentMultiplayerLevel_;
  std::optional<AnalyticsReplayLevelInfo> currentReplayLevel_;
};

}  // namespace velkor
