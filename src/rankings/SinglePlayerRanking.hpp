// A single-player ranking (all bikes, or the same bike group). So far what the race tells it:
// that a race starts, runs, is interrupted or finishes, and the player's own best on the current level that the
// best-race choice reads.
#pragma once

#include <memory>
#include <string>

namespace velkor {

class DadosCorrida;

class SinglePlayerRanking {
 public:
  virtual ~SinglePlayerRanking() = default;
  virtual void raceStarted() {}
  virtual void raceInterrupted() {}
  /// A built-in or special-pack level race begins with this bike type.
  virtual void startSinglePlayerRace(int world, int level, int bikeType) {}
  /// A user-made level race begins.
  virtual void startUserCreatedRace(const std::string& levelId, int bikeType) {}
  /// The race just finished, with its time.
  virtual void finishSinglePlayerRace(const DadosCorrida& race, float time) {}
  /// The player's name as the ranking shows it.
  virtual std::string currentUserName() { return std::string(); }
  /// The player's best race on the current level in the category of `bikeType`, or none.
  virtual std::shared_ptr<DadosCorrida> myBestRaceForCurrentLevelWithBike(int bikeType) { return nullptr; }
  /// The time of that race; 0 when there is none.
  virtual float myBestTimeForCurrentLevelWithBike(int bikeType) { return 0; }
};

}  // namespace velkor
