// A single-player ranking (all bikes, or the same bike group). So far what the race tells it:
// that a race runs or is interrupted.
#pragma once

namespace velkor {

class SinglePlayerRanking {
 public:
  virtual ~SinglePlayerRanking() = default;
  virtual void raceStarted() {}
  virtual void raceInterrupted() {}
};

}  // namespace velkor
