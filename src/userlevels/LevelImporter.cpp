/*
 * Decodes level bytes in one pass and refuses at the first fault it meets. The length is checked
 * first, because the plank count and the offsets read later rest on it. Header values and plank
 * points then go through the same big-endian reader and finite and range tests. A LevelData is
 * made only once all of them have passed, so a caller gets a complete level or an error.
 */
#include "userlevels/LevelImporter.hpp"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace velkor {

namespace {

// Has no bounds check: the caller must know that offset + 3 lies inside the data.
float floatAt(std::span<const std::uint8_t> data, std::size_t offset) {
  const std::uint32_t word = (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
                             (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
  return std::bit_cast<float>(word);
}

platform::Error refuse(std::string message) { return {"level data", std::move(message)}; }

// The limit itself still passes, on either side of zero.
bool withinReach(float coordinate) { return std::fabs(coordinate) <= LevelImporter::kMaxCoordinate; }
std::string reach() { return "±" + std::to_string(static_cast<int>(LevelImporter::kMaxCoordinate)); }

}  // namespace

platform::Result<std::shared_ptr<LevelData>> LevelImporter::levelFromData(
    std::span<const std::uint8_t> data) {
  if (data.size() < kHeaderSize) {
    return refuse(std::to_string(data.size()) + " bytes, shorter than the " + std::to_string(kHeaderSize) +
                  "-byte header");
  }
  // The size check above keeps this unsigned subtraction from wrapping. 75 bytes give (75 - 40) /
  // 16 = 2 planks, and the last 3 bytes are ignored.
  const std::size_t count = (data.size() - kHeaderSize) / kBoardRecordSize;
  if (count == 0) return refuse("no plank after the header");
  // Checked before the plank vector is allocated, so the length of the input cannot ask for more
  // than kMaxBoards entries.
  if (count > static_cast<std::size_t>(kMaxBoards)) {
    return refuse(std::to_string(count) + " planks, more than the " + std::to_string(kMaxBoards) +
                  " a race can hold");
  }

  static constexpr const char* kHeaderFields[] = {"author best time", "three-star time", "two-star time",
                                                  "one-star time",    "start x",         "start y",
                                                  "finish x",         "finish y"};
  float header[8];
  for (std::size_t i = 0; i < 8; ++i) {
    // Skips the first two words: i = 0 reads byte 8, and i = 7 reads bytes 36 to 39, the last of
    // the header.
    header[i] = floatAt(data, 8 + 4 * i);
    if (!std::isfinite(header[i])) {
      return refuse(std::string(kHeaderFields[i]) + " at byte " + std::to_string(8 + 4 * i) +
                    " is not a finite number");
    }
    // Only the four point values have a range limit. The times before them need only be finite, so
    // a zero or negative time is accepted.
    if (i >= 4 && !withinReach(header[i])) {
      return refuse(std::string(kHeaderFields[i]) + " at byte " + std::to_string(8 + 4 * i) + " is " +
                    std::to_string(header[i]) + ", beyond the " + reach() + " no level reaches");
    }
  }

  std::vector<Tabua> boards(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t offset = kHeaderSize + kBoardRecordSize * i;
    float points[4];
    for (std::size_t k = 0; k < 4; ++k) {
      points[k] = floatAt(data, offset + 4 * k);
      if (!std::isfinite(points[k])) {
        return refuse("plank " + std::to_string(i) + " at byte " + std::to_string(offset) +
                      " has a coordinate that is not a finite number");
      }
      if (!withinReach(points[k])) {
        return refuse("plank " + std::to_string(i) + " at byte " + std::to_string(offset) + " has a coordinate of " +
                      std::to_string(points[k]) + ", beyond the " + reach() + " no level reaches");
      }
    }
    boards[i].x1 = points[0];
    boards[i].y1 = points[1];
    boards[i].x2 = points[2];
    boards[i].y2 = points[3];
  }

  // The star times are stored from three-star to one-star but passed from one-star to three-star,
  // hence the falling indexes 3, 2, 1.
  return std::make_shared<LevelData>(boards.data(), static_cast<std::int32_t>(count),
                                     Ponto{header[4], header[5]}, Ponto{header[6], header[7]}, header[0],
                                     header[3], header[2], header[1]);
}

}  // namespace velkor
