/*
 * Lays a level out as bytes in the order the importer reads them: an eight-byte prefix, eight
 * header floats, then four floats for each plank. Nothing is checked here, so a level without
 * planks gives 40 bytes, which LevelImporter refuses.
 */
#include "userlevels/LevelExporter.hpp"

#include "userlevels/LevelImporter.hpp"

#include <bit>

namespace velkor {

namespace {

// Most significant byte first whatever the machine's own order: 1.0f is 0x3F800000 and goes out as
// 3F 80 00 00.
void appendFloat(std::vector<std::uint8_t>& bytes, float value) {
  const auto word = std::bit_cast<std::uint32_t>(value);
  bytes.push_back(static_cast<std::uint8_t>(word >> 24));
  bytes.push_back(static_cast<std::uint8_t>(word >> 16));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  bytes.push_back(static_cast<std::uint8_t>(word));
}

}  // namespace

std::vector<std::uint8_t> LevelExporter::dataFromLevel(const LevelData& level) {
  std::vector<std::uint8_t> bytes{0x42, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05};
  // Two planks take 40 + 16 * 2 = 72 bytes.
  bytes.reserve(LevelImporter::kHeaderSize + LevelImporter::kBoardRecordSize * level.numberOfBoards());
  for (float value : {level.authorBestTime(), level.threeStarTime(), level.twoStarTime(), level.oneStarTime(),
                      level.initialPosition().x, level.initialPosition().y, level.finishFlagPosition().x,
                      level.finishFlagPosition().y}) {
    appendFloat(bytes, value);
  }
  for (std::int32_t i = 0; i < level.numberOfBoards(); ++i) {
    const Tabua& board = level.boards()[i];
    for (float value : {board.x1, board.y1, board.x2, board.y2}) appendFloat(bytes, value);
  }
  return bytes;
}

}  // namespace velkor
