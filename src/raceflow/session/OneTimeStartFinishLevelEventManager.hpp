// For fresh installations, one analytics event the first time each built-in level is started and
// one the first time each is finished with a star. An installation that already had progress
// when this first ran stays undecided and is looked at again at the next start-up.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "config/GameAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

class OneTimeStartFinishLevelEventManager {
 public:
  /// Reads its state from `defaults` at once; events go to `analytics`.
  OneTimeStartFinishLevelEventManager(platform::UserDefaults& defaults, GameAnalytics& analytics);

  /// The application's instance (a stand-in in a program without the application).
  static OneTimeStartFinishLevelEventManager& instance();
  /// An instance over the standard user defaults and the application's analytics.
  static std::unique_ptr<OneTimeStartFinishLevelEventManager> makeDefault();

  /// At start-up: whether the save file held progress.
  void hasRecordsInformation(bool hasRecords);
  void startedLevel(int level, int world);
  void finishLevel(int level, int world);

  void load();
  void save();

  bool isUserConsidered() const { return isUserConsidered_; }
  bool possibleCandidate() const { return possibleCandidate_; }

 private:
  void reportOnce(std::vector<std::string>& sent, const char* event, int level, int world);

  platform::UserDefaults& defaults_;
  GameAnalytics& analytics_;
  std::mutex mutex_;
  bool isUserConsidered_ = false;
  bool possibleCandidate_ = true;
  std::vector<std::string> startedLevelAlreadySent_;
  std::vector<std::string> finishLevelAlreadySent_;
};

}  // namespace velkor
