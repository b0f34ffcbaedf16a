// A group of achievements with the groups that come before it. Completing every achievement of a
// bike group earns the bike; a world group opens a world; groups without a key keep statistics.
// A group becomes active once fewer than three of its dependencies are still incomplete (or when
// the shop activates it); activity and completion are sticky.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Archivable.hpp"
#include "progress/Achievement.hpp"

namespace velkor {

class AchievementGroup final : public platform::Archivable {
 public:
  AchievementGroup() = default;
  explicit AchievementGroup(std::optional<std::string> groupId) : groupId_(std::move(groupId)) {}

  const std::optional<std::string>& groupId() const { return groupId_; }
  std::string getGroupId() const { return groupId_.value_or(""); }
  /// A group equals a text equal to its key (so a list of groups can be searched by key).
  bool isEqual(const std::string& key) const { return groupId_ && *groupId_ == key; }

  void addAchievement(std::shared_ptr<Achievement> achievement);
  void removeAchievement(const std::shared_ptr<Achievement>& achievement);
  void addDependency(std::shared_ptr<AchievementGroup> group);
  std::shared_ptr<Achievement> getAchievement(const std::string& key) const;
  std::vector<std::shared_ptr<Achievement>> getAllAchievements() const { return achievementsList_; }
  std::vector<std::shared_ptr<Achievement>>& achievementsList() { return achievementsList_; }
  const std::vector<std::shared_ptr<AchievementGroup>>& fullDependency() const { return fullDependency_; }

  bool isActive();
  bool isCompleted();
  /// True exactly once: on the first question after the last achievement completed.
  bool hasJustCompleted();
  void setActive(bool active);
  bool isGroupActiveFlag() const { return isGroupActive_; }
  bool isGroupCompletedFlag() const { return isGroupCompleted_; }
  std::size_t getHowManyAchievementsHasToCompleteToUnlock() const { return achievementsList_.size(); }
  std::vector<std::shared_ptr<AchievementGroup>> getWhichAchievementsPendingToCompleteToUnlockThis();
  void performForAllAchievements(const std::function<void(Achievement&)>& block);

  std::string archiveClassName() const override { return "AchievementGroup"; }
  void encode(platform::KeyedArchiver& archiver) const override;
  bool decode(platform::KeyedUnarchiver& unarchiver) override;

 private:
  std::optional<std::string> groupId_;
  bool isGroupActive_ = false;
  bool isGroupCompleted_ = false;
  bool isGroupPartiallyCompleted_ = false;
  std::vector<std::shared_ptr<Achievement>> achievementsList_;
  std::vector<std::shared_ptr<AchievementGroup>> fullDependency_;
  std::mutex dependencyMutex_;
};

}  // namespace velkor
