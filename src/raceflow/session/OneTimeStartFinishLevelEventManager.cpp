/*
 * Sends start and finish events at most once per level for users marked as considered, remembering
 * the levels already sent in the user defaults. The state is loaded on construction;
 * hasRecordsInformation then decides whether a still undecided user is considered, and until that
 * happens level events are ignored. The three reporting calls lock the same mutex, and each change
 * to the state is saved at once.
 */
#include "raceflow/session/OneTimeStartFinishLevelEventManager.hpp"

#include <algorithm>

#include "common/ApplicationInstance.hpp"

namespace velkor {

namespace {

constexpr const char* kConsideredKey = "OneTimeStartFinishLevelEventManager_isUserConsidered";
constexpr const char* kStartedKey = "OneTimeStartFinishLevelEventManager_startedLevelAlreadySent";
constexpr const char* kFinishedKey = "OneTimeStartFinishLevelEventManager_finishLevelAlreadySent";
constexpr const char* kStartEvent = "StartOneTimePerWorldLevel";
constexpr const char* kFinishEvent = "FinishedOneTimePerWorldLevel";

// Items of another type are skipped, so a stored list with a stray entry still yields its strings.
std::vector<std::string> strings(const platform::PlistValue::Array& array) {
  std::vector<std::string> out;
  for (const auto& item : array) {
    if (item.is(platform::PlistValue::Type::String)) out.push_back(item.stringValue());
  }
  return out;
}

platform::PlistValue array(const std::vector<std::string>& keys) {
  platform::PlistValue::Array out(keys.begin(), keys.end());
  return platform::PlistValue(std::move(out));
}

}  // namespace

OneTimeStartFinishLevelEventManager::OneTimeStartFinishLevelEventManager(
    platform::UserDefaults& defaults, GameAnalytics& analytics)
    : defaults_(defaults), analytics_(analytics) {
  load();
}

OneTimeStartFinishLevelEventManager& OneTimeStartFinishLevelEventManager::instance() {
  return ApplicationInstance<OneTimeStartFinishLevelEventManager>::get();
}

std::unique_ptr<OneTimeStartFinishLevelEventManager> OneTimeStartFinishLevelEventManager::makeDefault() {
  return std::make_unique<OneTimeStartFinishLevelEventManager>(platform::UserDefaults::standard(),
                                                               GameAnalytics::shared());
}

void OneTimeStartFinishLevelEventManager::load() {
  // The presence of the key, not its value, marks a decided user: a stored false also ends the
  // candidacy.
  if (defaults_.contains(kConsideredKey)) {
    possibleCandidate_ = false;
    isUserConsidered_ = defaults_.boolean(kConsideredKey);
    startedLevelAlreadySent_ = strings(defaults_.array(kStartedKey));
    finishLevelAlreadySent_ = strings(defaults_.array(kFinishedKey));
  } else {
    isUserConsidered_ = false;
    possibleCandidate_ = true;
    startedLevelAlreadySent_.clear();
    finishLevelAlreadySent_.clear();
  }
}

// Takes no lock itself: the callers here already hold mutex_, which is not recursive, so locking
// again would deadlock.
void OneTimeStartFinishLevelEventManager::save() {
  defaults_.set(kConsideredKey, isUserConsidered_);
  defaults_.set(kStartedKey, array(startedLevelAlreadySent_));
  defaults_.set(kFinishedKey, array(finishLevelAlreadySent_));
}

void OneTimeStartFinishLevelEventManager::hasRecordsInformation(bool hasRecords) {
  std::lock_guard lock(mutex_);
  // Returning early saves nothing, so the key stays absent and the next load makes the user a
  // candidate again. After a decision, further calls stop here as well.
  if (!possibleCandidate_ || hasRecords) return;
  isUserConsidered_ = true;
  possibleCandidate_ = false;
  analytics_.record(kStartEvent, {{"World_Level", "inicial"}});
  analytics_.record(kFinishEvent, {{"World_Level", "inicial"}});
  save();
}

void OneTimeStartFinishLevelEventManager::startedLevel(int level, int world) {
  std::lock_guard lock(mutex_);
  reportOnce(startedLevelAlreadySent_, kStartEvent, level, world);
}

void OneTimeStartFinishLevelEventManager::finishLevel(int level, int world) {
  std::lock_guard lock(mutex_);
  reportOnce(finishLevelAlreadySent_, kFinishEvent, level, world);
}

// Expects mutex_ to be held. `sent` is one of the two member lists, so adding the key before
// save() is what gets it stored.
void OneTimeStartFinishLevelEventManager::reportOnce(std::vector<std::string>& sent,
                                                     const char* event, int level, int world) {
  if (!isUserConsidered_) return;
  // World comes first: level 3 of world 2 gives "2_3". The underscore keeps world 1 level 12
  // ("1_12") apart from world 11 level 2 ("11_2").
  const std::string key = std::to_string(world) + "_" + std::to_string(level);
  if (std::find(sent.begin(), sent.end(), key) != sent.end()) return;
  sent.push_back(key);
  save();
  analytics_.record(event, {{"World_Level", key}});
}

}  // namespace velkor
