// One ghost frame: the bike at one tenth of a second of race time, each value rounded to hundredths.
#pragma once

namespace velkor {

/// Frames a recorded race can hold (120 s at ten frames a second).
inline constexpr int kMaxFramesFantasma = 1200;

struct MotoFantasma {
  float x = 0;
  float y = 0;
  float angle = 0;
};

}  // namespace velkor
