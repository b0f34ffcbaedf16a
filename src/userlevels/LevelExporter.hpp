// Writes a level in the binary level form that LevelImporter reads back.
#pragma once

#include "userlevels/LevelData.hpp"

#include <cstdint>
#include <vector>

namespace velkor {

class LevelExporter {
 public:
  /// The 40-byte header (42 10 00 00, version 5, the four times from three-star to author's
  /// best reversed as stored, start and finish points) and each plank's two end points.
  static std::vector<std::uint8_t> dataFromLevel(const LevelData& level);
};

}  // namespace velkor
