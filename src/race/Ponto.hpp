// A point or offset of the track, in world units, single precision.
#pragma once

namespace velkor {

struct Ponto {
  float x = 0;
  float y = 0;
};

}  // namespace velkor
