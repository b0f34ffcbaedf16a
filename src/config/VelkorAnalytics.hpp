// The game's vocabulary of analytics events: one operation per game happening, each building a
// fixed event name and its parameters and handing them to GameAnalytics, as an ordinary or a
// once-per-installation event. Around the events it keeps counters that number repeated
// happenings and the record of the race in progress of each kind, in the analytics state kept in
// the user defaults under "analyticsState". Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/AnalyticsLevelInfo.hpp"
#include "config/AnalyticsMultiplayerLevelInfo.hpp"
#include "config/AnalyticsReplayLevelInfo.hpp"
#include "config/AnalyticsTourneyLevelInfo.hpp"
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

  // Bikes and tournaments. Codes outside their lists are sent as "Invalid".
  /// 0 "Standard", 1 "Special", 2 "Tournament", 3 "WorldTour".
  virtual void bikeUnlocked(const std::string& bike, int type);
  void festGotBikeSource(int source, const std::string& name, int category, int completedSource);
  /// Step 101 sends nothing.
  void festTutorialStep(int step);
  void festJoinTournamentCategory(int category, const platform::PlistValue& requirement,
                                  const std::vector<std::string>& tracks);
  void festFinishedTournamentCategory(int category, int position, int participants);
  /// raceType 0 a tournament race, 1 a practice race.
  void festStartRace(int raceType, int world, int level, const std::string& bike);
  void festFinishRaceWithTime(float time);
  void rubyChange(int kind, int delta, int totalAfter);
  void staminaChange(int kind, int delta, int totalAfter);
  /// A rise over the last reported stamina is reported as kind 4 ("Time").
  void staminaChangedTotal(int total);
  void slotChange(int kind, int deltaUsage, int totalUsage, int totalCapacity);
  void ownedItemChange(int kind, const std::string& itemName, int category, int delta, int totalAfter, int itemType);
  void keychainWriteFailedWithStatus(int status);
  /// Only for a player of the earlier tournament version.
  void keychainReadFailedWithStatus(int status);
  void tournamentLoadingPopupDisplayed();
  void tournamentLoadingPopupDismissedWithChoice(int choice);
  void tournamentResetPopupDismissedWithChoice(int choice);
  void tournamentUserCreated(const std::string& playerId);
  int tournamentOrder() const { return counter("TournamentsJoined"); }

  // Cloud bikes, gifts, rankings.
  void receivedBikesFromOrbCloud();
  void receivedNoBikesFromOrbCloud();
  void sendCustomLevelGiftWithSource(int giftType);
  void maxUserCreatedLevelsReached();
  void reportSinglePlayerReplay(const std::string& replayId);

  // Application, shop, offers and the notification permission.
  void shopDisplayed();
  void appTriggeredFromLocalNotification(const std::optional<std::string>& message);
  void appTriggeredFromRemoteNotification(const std::optional<std::string>& message);
  virtual void unlockBikeOfferPresented(const std::string& productId);
  virtual void unlockBikeOfferCanceled(const std::string& productId);
  virtual void unlockBikeOfferConfirmed(const std::string& productId);
  void sendUnlockBikeOfferEvent(const std::string& step, const std::string& productId);
  void askedForUserNotifications();
  void finishedAskingForUserNotifications();
  void errorForUserNotifications();
  /// Reports the answer to the permission request once: `registered` is whether the
  /// application is registered for remote notifications.
  void sendStatusForUserNotifications(bool registered);
  void acceptedUserNotifications();
  void acceptedUserNotificationsWithError();
  void rejectedUserNotifications();

  virtual void setMaxStandardWorld(int world) { maxStandardWorld_ = world; }
  int maxStandardWorld() const { return maxStandardWorld_; }
  /// 2 for world 0 (user-made levels), 1 above the highest standard world, else 0.
  int levelTypeFromWorld(int world) const;

  void increaseCounter(const std::string& name);
  int counter(const std::string& name) const;

  const AnalyticsLevelInfo* currentSinglePlayerLevel() const { return currentSinglePlayerLevel_.get(); }
  const AnalyticsMultiplayerLevelInfo* currentMultiplayerLevel() const { return currentMultiplayerLevel_.get(); }
  const std::optional<AnalyticsReplayLevelInfo>& currentReplayLevel() const { return currentReplayLevel_; }
  const AnalyticsTourneyLevelInfo* currentTourneyLevel() const { return currentTourneyLevel_.get(); }
  /// "Invalid" outside the list.
  template <std::size_t N>
  static std::string stringWithType(int code, const char* const (&texts)[N]) {
    return AnalyticsLevelInfo::stringWithType(code, texts);
  }

 private:
  void load();
  void save();
  void sendEvent(const std::string& name, std::optional<platform::PlistValue::Dictionary> params);
  void sendOnce(const std::string& name, std::optional<platform::PlistValue::Dictionary> params);
  void sendNotificationOutcome(const char* name);
  void setState(const std::string& key, platform::PlistValue value);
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
  std::unique_ptr<AnalyticsTourneyLevelInfo> currentTourneyLevel_;
};

}  // namespace velkor
