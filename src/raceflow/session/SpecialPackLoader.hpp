// Turns a special-pack world and level (worlds 11, 12 and 15 to 22) into ready level data with
// its track id and the pack's own star times. Stateless: every call decodes afresh.
#pragma once

#include "userlevels/LevelData.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velkor {

class SpecialPackLoader {
 public:
  /// A new level for the world and level, the fallback track for one without a track of its
  /// own; none only if a track text could not be read, which the tests rule out.
  static std::shared_ptr<LevelData> loadTrackForWorld(int world, int level);
  /// The decoded bytes of the track text for the world and level.
  static std::vector<std::uint8_t> getDataForTrackByWorld(int world, int level);
  /// "w%02d_l%02d": world 11, level 3 gives "w11_l03".
  static std::string createTrackIdByWorld(int world, int level);
  /// One-star time 60 s; the two- and three-star times from the pack table where it gives
  /// them, else those of the level data. The times are not scaled.
  static void setTimeForStarsByWorld(int world, int level, LevelData& levelData);
};

}  // namespace velkor
