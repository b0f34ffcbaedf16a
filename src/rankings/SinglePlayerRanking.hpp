// A single-player ranking (all bikes, or the same bike group). So far what the race tells it:
// that a race runs or is interrupted, and the player's own best on the current level that the
// best-race choice reads.
#pragma once

#include <memory>

namespace velkor {

class DadosCorrida;

class SinglePlayerRanking {
 public:
  virtual ~SinglePlayerRanking() = default;
  virtual void raceStarted() {}
  virtual void raceInterrupted() {}
  /// The player's best race on the current level in the category of `bikeType`, or none.
  virtual std::shared_ptr<DadosCorrida> myBestRaceForCurrentLevelWithBike(int bikeType) { return nullptr; }
  /// The time of that race; 0 when there is none.
  virtual float myBestTimeForCurrentLevelWithBike(int bikeType) { return 0; }
};

}  // namespace velkor
