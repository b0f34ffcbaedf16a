/*
 * Gives the throwing defaults for a level's texts and builds its group range key.
 */
#include "rankings/SinglePlayerLevelInfo.hpp"

#include <cstdio>
#include <stdexcept>

namespace velkor {

std::string SinglePlayerLevelInfo::levelDesc() const { throw std::logic_error(kAbstract); }

std::string SinglePlayerLevelInfo::levelName() const { throw std::logic_error(kAbstract); }

// A levelDesc of "abc" with group 7 gives "abc_007".
std::string SinglePlayerLevelInfo::rangeKeyWithGroup(int group) const {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", group);
  return levelDesc() + "_" + digits;
}

}  // namespace velkor
