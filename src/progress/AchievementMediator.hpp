// What an achievement asks of the manager that owns it: to hear of its completion, to save, and
// to pass its progress on to the game service.
#pragma once

#include <string>

namespace velkor {

class Achievement;

class AchievementMediator {
 public:
  virtual ~AchievementMediator() = default;
  virtual void hasFinishedAchievement(Achievement& achievement) = 0;
  virtual void save() = 0;
  virtual void reportAchievementIdentifier(const std::string& identifier, float percentComplete) = 0;
};

/// The one listener of completed achievement groups (the shop, which grants their bikes).
class AchievementGroup;
class AchievementCompletedDelegate {
 public:
  virtual ~AchievementCompletedDelegate() = default;
  virtual void hasCompletedAchievementGroup(AchievementGroup& group) = 0;
};

}  // namespace velkor
