// The plank record: one straight piece of track. The layout is fixed (19 slots of 32 bits, 76 bytes)
// because level data carries these records byte for byte.
#pragma once

#include <cstdint>

namespace velkor {

/// Capacity of each plank list of a level (physics and drawing).
inline constexpr int kMaxPlanks = 1000;

struct Tabua {
  float x1 = 0, y1 = 0;  // slots 0, 1: start point
  float x2 = 0, y2 = 0;  // slots 2, 3: end point
  // Slots 4-11: corners of the drawn band: first and second corner at the start point, then first
  // and second corner at the end point, each (x, y).
  float startBand1X = 0, startBand1Y = 0;
  float startBand2X = 0, startBand2Y = 0;
  float endBand1X = 0, endBand1Y = 0;
  float endBand2X = 0, endBand2Y = 0;
  // Slots 12-15: the solid ground under the plank: left edge x and its bottom y, right edge x and
  // its bottom y.
  float groundLeftX = 0, groundLeftY = 0;
  float groundRightX = 0, groundRightY = 0;
  float fase = 0;               // slot 16: texture phase at the start point, in [0, 0.1962890625)
  std::int32_t mode = 0;        // slot 17: 0 ground plank, non-zero free-standing
  std::int32_t runIndex = 0;   // slot 18: index within its connected run; -1 on a run's last plank
};

static_assert(sizeof(Tabua) == 76, "Tabua is stored and exchanged as 19 packed 32-bit slots");

/// Whether plank b continues plank a: a's end point equals b's start point exactly.
inline bool planksConnected(const Tabua& a, const Tabua& b) {
  return a.x2 == b.x1 && a.y2 == b.y1;
}

}  // namespace velkor
