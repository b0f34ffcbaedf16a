/*
 * Holds a set of achievements together with the groups that have to be completed before this one
 * opens. isActive() and isCompleted() work out their answer when asked and remember a yes, so
 * later changes to the lists do not take it back. isActive() asks each dependency whether it is
 * completed, and that looks only at the dependency's own achievements, not further down the chain.
 */
#include "progress/AchievementGroup.hpp"

#include <algorithm>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"

namespace velkor {

void AchievementGroup::addAchievement(std::shared_ptr<Achievement> achievement) {
  if (achievement) achievementsList_.push_back(std::move(achievement));
}

void AchievementGroup::removeAchievement(const std::shared_ptr<Achievement>& achievement) {
  // Compares pointers, not ids, and removes every entry for the same object.
  std::erase(achievementsList_, achievement);
}

void AchievementGroup::addDependency(std::shared_ptr<AchievementGroup> group) {
  if (!group) return;
  std::lock_guard lock(dependencyMutex_);
  fullDependency_.push_back(std::move(group));
}

std::shared_ptr<Achievement> AchievementGroup::getAchievement(const std::string& key) const {
  for (const auto& a : achievementsList_) {
    if (a->achievementId() == key) return a;
  }
  return nullptr;
}

bool AchievementGroup::isActive() {
  if (isGroupActive_) return true;
  // Up to two unfinished dependencies are allowed. With five, of which two are done, three are
  // pending and the group stays closed; one more opens it. A group with fewer than three is open
  // from the start.
  if (getWhichAchievementsPendingToCompleteToUnlockThis().size() < 3) isGroupActive_ = true;
  return isGroupActive_;
}

bool AchievementGroup::isCompleted() {
  if (isGroupCompleted_) return true;
  // An empty list counts as completed, and the answer sticks even if achievements are added
  // afterwards.
  const bool all = std::all_of(achievementsList_.begin(), achievementsList_.end(),
                               [](const auto& a) { return a->isCompleted(); });
  if (all) isGroupCompleted_ = true;
  return isGroupCompleted_;
}

bool AchievementGroup::hasJustCompleted() {
  // True once, for the call that first notices completion. Any earlier isCompleted() call, even
  // through a group that depends on this one, uses that up, so ask this first.
  if (isGroupCompleted_) return false;
  return isCompleted();
}

void AchievementGroup::setActive(bool active) {
  // False is ignored: an open group cannot be closed this way.
  if (active) isGroupActive_ = true;
}

std::vector<std::shared_ptr<AchievementGroup>>
AchievementGroup::getWhichAchievementsPendingToCompleteToUnlockThis() {
  std::lock_guard lock(dependencyMutex_);
  std::vector<std::shared_ptr<AchievementGroup>> pending;
  for (const auto& group : fullDependency_) {
    // A group listed as its own dependency does not block itself. isCompleted() takes no lock, so
    // calling it with the mutex held cannot deadlock.
    if (group.get() != this && !group->isCompleted()) pending.push_back(group);
  }
  return pending;
}

void AchievementGroup::performForAllAchievements(const std::function<void(Achievement&)>& block) {
  // The list is walked in place, so the block must not add or remove achievements.
  for (const auto& a : achievementsList_) block(*a);
}

void AchievementGroup::encode(platform::KeyedArchiver& archiver) const {
  // A group without an id writes no key, and decode() then leaves groupId_ untouched.
  if (groupId_) archiver.encode("groupId", *groupId_);
  archiver.encode("isGroupActive", isGroupActive_);
  archiver.encode("isGroupCompleted", isGroupCompleted_);
  archiver.encode("isGroupPartiallyCompleted", isGroupPartiallyCompleted_);
  archiver.encodeObjects("achievementsList", achievementsList_);
  archiver.encodeObjects("fullDependency", fullDependency_);
}

bool AchievementGroup::decode(platform::KeyedUnarchiver& unarchiver) {
  const platform::PlistValue id = unarchiver.decode("groupId");
  if (id.is(platform::PlistValue::Type::String)) groupId_ = id.stringValue();
  isGroupActive_ = unarchiver.decodeBool("isGroupActive");
  isGroupCompleted_ = unarchiver.decodeBool("isGroupCompleted");
  isGroupPartiallyCompleted_ = unarchiver.decodeBool("isGroupPartiallyCompleted");
  achievementsList_ = unarchiver.decodeObjects<Achievement>("achievementsList");
  fullDependency_ = unarchiver.decodeObjects<AchievementGroup>("fullDependency");
  // Errors are checked once at the end, so on false the fields may already have changed.
  return !unarchiver.error();
}

}  // namespace velkor
