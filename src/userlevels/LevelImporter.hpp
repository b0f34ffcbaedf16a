// Reads the binary level form (user levels, My Tracks, daily and special-pack tracks): a
// 40-byte big-endian header followed by one 16-byte record per plank.
#pragma once

#include "platform/foundation/Result.hpp"
#include "userlevels/LevelData.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace velkor {

class LevelImporter {
 public:
  static constexpr std::size_t kHeaderSize = 40;
  static constexpr std::size_t kBoardRecordSize = 16;
  /// The most planks a level may carry: what the race's plank list holds.
  static constexpr std::int32_t kMaxBoards = kMaxPlanks;
  /// The largest distance from the origin a start, finish or plank end may lie at. The game's
  /// longest level reaches about 300 units; bytes that are not a level (a text file read as
  /// one) give numbers far beyond.
  static constexpr float kMaxCoordinate = 100000.0f;

  /// A new level from its bytes. The plank count is (length - 40) / 16, a trailing partial
  /// record is dropped, and the first two header words are not read. Data that cannot be
  /// raced is refused: shorter than the header, no plank, more than kMaxBoards planks, a time
  /// or coordinate that is not a finite number, or a coordinate past kMaxCoordinate; the error
  /// says what was wrong and where.
  static platform::Result<std::shared_ptr<LevelData>> levelFromData(std::span<const std::uint8_t> data);
};

}  // namespace velkor
