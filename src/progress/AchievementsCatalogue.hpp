// The achievement catalogue: the groups of a fresh installation, the migrations that bring an
// older achievements file up to date, and the links of achievements to game-service ids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progress/AchievementGroup.hpp"

namespace velkor {

using AchievementGroups = std::vector<std::shared_ptr<AchievementGroup>>;

/// The first group with that key, or nullptr.
std::shared_ptr<AchievementGroup> findAchievementGroup(const AchievementGroups& groups, const std::string& key);

/// Appends groups 1 to 19 with the dependencies of the first eleven (the rest come by migration).
void appendBaseAchievementGroups(AchievementGroups& groups);
/// Adds, in order, every group and achievement a file of an older catalogue lacks.
void migrateAchievementGroups(AchievementGroups& groups);
/// The nine groups that open standard worlds; their completion is never announced.
bool isWorldAchievementGroup(const std::string& key);

struct GameCenterLink {
  const char* group;
  const char* achievement;
  const char* identifier;
};
const std::vector<GameCenterLink>& gameCenterLinks();

}  // namespace velkor
