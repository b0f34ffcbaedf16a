// One achievement: a counter with a target, a description, whether its completion is announced,
// and the game-service id it is mirrored to. Completion is sticky.
#pragma once

#include <string>

#include "platform/foundation/Archivable.hpp"
#include "progress/AchievementMediator.hpp"

namespace velkor {

class Achievement final : public platform::Archivable {
 public:
  Achievement() = default;
  Achievement(bool isCompleted, std::string achievementId, int necessaryToComplete, int numberGotSoFar,
              AchievementMediator* mediator, std::string description, std::string partialDescription,
              bool showWhenCompleted);
  Achievement(bool isCompleted, std::string achievementId, int necessaryToComplete, int numberGotSoFar,
              AchievementMediator* mediator, std::string description, bool showWhenCompleted = true)
      : Achievement(isCompleted, achievementId, necessaryToComplete, numberGotSoFar, mediator,
                    description, description, showWhenCompleted) {}

  /// Sets the counter (negative values are ignored), reports the progress, completes and
  /// announces at the target, and asks the manager to save.
  void setNumber(int number);
  void addNumber() { setNumber(numberGotSoFar_ + 1); }
  int getNumber() const { return numberGotSoFar_; }
  int getMax() const { return maxValueAchieved_; }
  int getNumberNecessaryToComplete() const { return numberNecessaryToComplete_; }
  bool isCompleted() const { return isAchievementCompleted_; }
  void resetGotNumber() { numberGotSoFar_ = 0; }

  /// The localised description with the target and then the counter in place of its "%d"s;
  /// "%%" gives "%", and nothing else in the text is read as a format.
  std::string getDescription() const;
  std::string getPartialDescription() const;
  /// Fills a description format safely: only "%d" (the numbers in order) and "%%".
  static std::string formatDescription(const std::string& format, int first, int second);

  const std::string& achievementId() const { return achievementId_; }
  const std::string& desc() const { return desc_; }
  bool shouldShowWhenCompleted() const { return shouldShowWhenCompleted_; }
  void setMediator(AchievementMediator* mediator) { mediator_ = mediator; }
  const std::string& gameCenterAchievementKey() const { return gameCenterAchievementKey_; }
  /// Links the game-service id; an achievement already completed reports 100 at once.
  void setGameCenterAchievementKey(const std::string& key);
  void sendGCAchievementCompleted(float percent);

  std::string archiveClassName() const override { return "Achievement"; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  std::string achievementId_;
  bool isAchievementCompleted_ = false;
  std::string desc_;
  std::string partialDescription_;
  bool shouldShowWhenCompleted_ = true;
  AchievementMediator* mediator_ = nullptr;
  int maxValueAchieved_ = 0;
  int numberNecessaryToComplete_ = 0;
  int numberGotSoFar_ = 0;
  std::string gameCenterAchievementKey_;
};

}  // namespace velkor
