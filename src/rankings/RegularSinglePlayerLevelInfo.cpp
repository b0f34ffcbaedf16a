/*
 * Builds a level's two texts from its numbers: world 2, level 5 gives "2_5" and a name ending
 * "level 5".
 */
#include "rankings/RegularSinglePlayerLevelInfo.hpp"

#include "common/Utils.hpp"

namespace velkor {

std::string RegularSinglePlayerLevelInfo::levelDesc() const {
  return std::to_string(world_) + "_" + std::to_string(level_);
}

std::string RegularSinglePlayerLevelInfo::levelName() const {
  return Utils::getWorldName(world_) + " level " + std::to_string(level_);
}

}  // namespace velkor
