/*
 * Turns game happenings into named events and passes them to the analytics client. The start
 * methods create a record of the level being played, later calls add its parameters to their
 * events, and the close methods drop it. Counters and a finished but unclosed multiplayer race
 * share one dictionary, which is read at construction and written back whole after each change.
 * Counters are raised before the event that reports them, so numbering starts at 1.
 */
#include "config/VelkorAnalytics.hpp"

#include <cstdio>

#include "config/AnalyticsUserCreatedLevelInfo.hpp"
#include "config/GameAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

namespace {

constexpr const char* kStateKey = "analyticsState";
constexpr const char* kPendingMultiplayerKey = "PendingMultiplayerRaceEvent";
constexpr float kNoBestTimeYet = 180.0f;

// Pads the number to three digits, so "StartLevel" with 7 gives "StartLevel007"; a longer number
// keeps all its digits. The buffer holds 47 characters, and a longer name would be cut.
std::string withLevelDesc(const char* prefix, int desc) {
  char name[48];
  std::snprintf(name, sizeof name, "%s%03d", prefix, desc);
  return name;
}

}  // namespace

VelkorAnalytics::VelkorAnalytics(GameAnalytics& analytics, platform::UserDefaults& defaults)
    : analytics_(analytics), defaults_(defaults) {
  load();
}

// Restores the pending race only as the current record and sends nothing. The stored entry stays
// in the state until closing the race clears it.
void VelkorAnalytics::load() {
  state_ = defaults_.dictionary(kStateKey);
  const auto pending = state_.find(kPendingMultiplayerKey);
  if (pending != state_.end()) {
    currentMultiplayerLevel_ = AnalyticsMultiplayerLevelInfo::levelWithSerializedData(pending->second.dictionaryValue());
  }
}

void VelkorAnalytics::save() {
  defaults_.set(kStateKey, platform::PlistValue(state_));
  (void)defaults_.synchronize();
}

void VelkorAnalytics::sendEvent(const std::string& name, std::optional<platform::PlistValue::Dictionary> params) {
  analytics_.send(name, std::move(params));
}

void VelkorAnalytics::sendOnce(const std::string& name, std::optional<platform::PlistValue::Dictionary> params) {
  analytics_.sendOnce(name, std::move(params));
}

void VelkorAnalytics::setState(const std::string& key, platform::PlistValue value) {
  state_[key] = std::move(value);
  save();
}

// The stored key is the name plus "Counter", so "StartRace" is kept under "StartRaceCounter". A
// missing counter reads as 0, and the first increase stores 1.
void VelkorAnalytics::increaseCounter(const std::string& name) {
  state_[name + "Counter"] = counter(name) + 1;
  save();
}

int VelkorAnalytics::counter(const std::string& name) const {
  const auto it = state_.find(name + "Counter");
  return it == state_.end() ? 0 : static_cast<int>(it->second.intValue());
}

// With a highest standard world of 8, world 8 gives 0 and world 9 gives 1. Until
// `setMaxStandardWorld` is called the limit is 0, so every positive world gives 1. Records take
// the type when they are created, so a later change of the limit does not reach them.
int VelkorAnalytics::levelTypeFromWorld(int world) const {
  if (world == 0) return 2;
  return world > maxStandardWorld_ ? 1 : 0;
}

void VelkorAnalytics::startRaceWithType(int type) {
  static const char* const kTypes[] = {"Invalid", "Single", "Multi", "Tournament"};
  increaseCounter("StartRace");
  sendEvent("StartRace", platform::PlistValue::Dictionary{{"OrderAllRaces", counter("StartRace")}, {"Type", AnalyticsLevelInfo::stringWithType(type, kTypes)}});
}

void VelkorAnalytics::startSinglePlayerLevelWithWorld(int world, int level, const std::string& bike, float bestTime) {
  currentSinglePlayerLevel_ = std::make_unique<AnalyticsLevelInfo>(world, level, bike, levelTypeFromWorld(world));
  const std::string name = withLevelDesc("StartLevel", currentSinglePlayerLevel_->levelDesc());
  platform::PlistValue::Dictionary params = currentSinglePlayerLevel_->levelParams();
  // Sent before "TotalAttempts" is added, so the once-event carries the level's parameters alone.
  sendOnce(name, params);
  increaseCounter(name);
  // The counter's name includes the level number, so attempts are counted per level: the third
  // start of one level sends 3.
  params["TotalAttempts"] = counter(name);
  sendEvent("StartLevel", params);
  // An exact comparison: the caller must pass 180 itself to mean that no best time exists, and
  // 179.9 sends no second event.
  if (bestTime == kNoBestTimeYet) sendEvent("StartLevelHasNotCompletedYet", params);
}

void VelkorAnalytics::startUserCreatedLevelWithSource(int source, const std::string& bike, int remainingFeatured) {
  // Takes the same slot as an ordinary level, so later win and death events use this record's
  // parameters. No counter or once-event belongs to this start.
  currentSinglePlayerLevel_ = std::make_unique<AnalyticsUserCreatedLevelInfo>(bike, source, remainingFeatured);
  sendEvent("StartLevel", currentSinglePlayerLevel_->levelParams());
}

void VelkorAnalytics::startMultiplayerRaceWithWorld(int world, int level, const std::string& bike, int raceType) {
  currentMultiplayerLevel_ =
      std::make_unique<AnalyticsMultiplayerLevelInfo>(world, level, bike, levelTypeFromWorld(world), raceType);
  sendEvent("StartMultiplayerRace", currentMultiplayerLevel_->levelParams());
}

// Only replaces the current record, without an event, so that the finish, retry and close calls
// have a race to work on.
void VelkorAnalytics::startMultiplayerReplayWithWorld(int world, int level, const std::string& bike, int raceType) {
  currentMultiplayerLevel_ =
      std::make_unique<AnalyticsMultiplayerLevelInfo>(world, level, bike, levelTypeFromWorld(world), raceType);
}

void VelkorAnalytics::wonSinglePlayerLevelWithStars(int stars, float time) {
  platform::PlistValue::Dictionary params;
  // Without a current record the event still goes out, carrying only the stars and the time.
  if (currentSinglePlayerLevel_) params = currentSinglePlayerLevel_->levelParams();
  params["Stars"] = stars;
  params["Time"] = time;
  // Without a current record the once-event is named as for the first level.
  sendOnce(withLevelDesc("WonLevel", currentSinglePlayerLevel_ ? currentSinglePlayerLevel_->levelDesc() : 0), params);
  sendEvent("WonLevel", params);
}

void VelkorAnalytics::diedOnSinglePlayerAt(double x, double y) {
  if (!currentSinglePlayerLevel_) return;
  platform::PlistValue::Dictionary params = currentSinglePlayerLevel_->levelParams();
  params["Position"] = platform::PlistValue::Dictionary{{"x", x}, {"y", y}};
  sendEvent("DiedOnSinglePlayerLevel", params);
}

void VelkorAnalytics::cancelMultiplayerRace() {
  // Only marks the record. It stays current until `closeMultiplayerRace`, which then sends no
  // finish event for it.
  if (currentMultiplayerLevel_) currentMultiplayerLevel_->cancel();
}

void VelkorAnalytics::finishMultiplayerRaceWithVictories(int victories, int defeats, int currentAttempt, float time,
                                                         int result) {
  if (!currentMultiplayerLevel_) return;
  currentMultiplayerLevel_->raceFinishedWithVictories(victories, defeats, currentAttempt, time, result);
  // Stored at once, so a result that has not been closed survives a restart and is loaded again.
  savePendingMultiplayerRace();
}

void VelkorAnalytics::retryMultiplayerRace() {
  if (!currentMultiplayerLevel_) return;
  currentMultiplayerLevel_->retryUsed();
  savePendingMultiplayerRace();
}

void VelkorAnalytics::closeMultiplayerRace() {
  if (currentMultiplayerLevel_ && !currentMultiplayerLevel_->cancelled()) {
    sendEvent("FinishMultiplayerRace", currentMultiplayerLevel_->finishParams());
    // Removes the stored copy once the event is handed over; otherwise the next load would bring
    // the race back and it could be reported twice.
    clearPendingMultiplayerRace();
  }
  currentMultiplayerLevel_.reset();
}

void VelkorAnalytics::savePendingMultiplayerRace() {
  if (!currentMultiplayerLevel_) return;
  state_[kPendingMultiplayerKey] = currentMultiplayerLevel_->serialize();
  save();
}

void VelkorAnalytics::clearPendingMultiplayerRace() {
  state_.erase(kPendingMultiplayerKey);
  save();
}

// "ReplayOrder" is read from the counter at each call, so the events of one replay share a number
// until watch is pressed again.
platform::PlistValue::Dictionary VelkorAnalytics::replayParams() const {
  platform::PlistValue::Dictionary params;
  if (currentReplayLevel_) params = currentReplayLevel_->levelParams();
  params["ReplayOrder"] = counter("ReplayOrder");
  return params;
}

void VelkorAnalytics::watchPressedWithRanking(int world, int level, const std::string& bike) {
  increaseCounter("ReplayOrder");
  // A new record starts with its reported marks unset, so each press lets the started, displayed
  // and dismissed events go out once more.
  currentReplayLevel_.emplace(bike, world, level);
  sendEvent("SPRankingWatchPressed", replayParams());
}

void VelkorAnalytics::replayStarted() {
  if (currentReplayLevel_) {
    // The mark limits the event to once per record; with no record there is nothing to mark, and
    // each call sends it.
    if (currentReplayLevel_->started) return;
    currentReplayLevel_->started = true;
  }
  sendEvent("SPRankingReplayStarted", replayParams());
}

void VelkorAnalytics::endOfReplayDisplayed() {
  if (currentReplayLevel_) {
    if (currentReplayLevel_->endOfReplayDisplayed) return;
    currentReplayLevel_->endOfReplayDisplayed = true;
  }
  sendEvent("EndOfReplayDisplayed", replayParams());
}

void VelkorAnalytics::endOfReplayDismissedWithAction(int action) {
  static const char* const kActions[] = {"Retry", "Next", "Multiplayer"};
  if (currentReplayLevel_) {
    if (currentReplayLevel_->endOfReplayDismissed) return;
    currentReplayLevel_->endOfReplayDismissed = true;
  }
  // Taken before a retry replaces the record, so the event describes the replay that was just
  // dismissed.
  platform::PlistValue::Dictionary params = replayParams();
  params["Action"] = AnalyticsLevelInfo::stringWithType(action, kActions);
  sendEvent("EndOfReplayDismissed", params);
  // A retried replay reports again, as a fresh record of the same level.
  if (action == 0 && currentReplayLevel_) currentReplayLevel_ = AnalyticsReplayLevelInfo::infoWithInfo(*currentReplayLevel_);
}

void VelkorAnalytics::ratingDisplayed() { sendEvent("PopupRating:Display", std::nullopt); }
void VelkorAnalytics::ratingAccepted() { sendEvent("PopupRating:Yes", std::nullopt); }
void VelkorAnalytics::ratingCancelled() { sendEvent("PopupRating:No", std::nullopt); }

}  // namespace velkor
