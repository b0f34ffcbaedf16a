// A recorded race: ghost frames with their count, the race time and the bike type. The time is
// negative (-t) for a race that ended in a crash after t seconds.
#pragma once

#include <vector>

#include "raceflow/MotoFantasma.hpp"

namespace velkor {

class DadosCorrida {
 public:
  DadosCorrida() = default;
  DadosCorrida(std::vector<MotoFantasma> frames, float tempo, int bikeType)
      : frames_(std::move(frames)), tempo_(tempo), bikeType_(bikeType) {}

  const std::vector<MotoFantasma>& frames() const { return frames_; }
  int numFrames() const { return static_cast<int>(frames_.size()); }
  float tempo() const { return tempo_; }
  int bikeType() const { return bikeType_; }

 private:
  std::vector<MotoFantasma> frames_;
  float tempo_ = 0;
  int bikeType_ = 0;
};

}  // namespace velkor
