// Which of the player's best races are shown as ghosts when a level starts, and which best times
// are quoted: the fastest race on the level with any bike (overall) and the fastest with a bike
// of the current bike's ranking group, when that group differs. It reads the best-race files
// (the older store) and the rankings' own bests (the newer one), keeps the better of each, and
// after a race writes the files.
#pragma once

#include <memory>

#include "progress/BestRaceInformationManagerAccessor.hpp"
#include "progress/BikeGrouping.hpp"
#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

class BestRaceMediator {
 public:
  /// Reads both stores at once; the selections stay fixed afterwards.
  BestRaceMediator(std::shared_ptr<BestRaceInformationManagerAccessor> accessor,
                   std::shared_ptr<SinglePlayerRanking> allBikesRanking,
                   std::shared_ptr<SinglePlayerRanking> sameBikeRanking, int bikeType);

  bool hasSetNewOverallRecordWithRace(const DadosCorrida& race) const;
  bool hasSetNewCurrentRecordWithRace(const DadosCorrida& race) const;
  /// Writes the race just finished where it is a record (and keeps a displaced overall best of
  /// another bike as that bike's best).
  void saveGhostsWithRace(const DadosCorrida& race);

  void restoreRaces();
  void restoreBestTimes();
  std::shared_ptr<DadosCorrida> selectOverallBest();
  std::shared_ptr<DadosCorrida> selectCurrentBest();
  std::shared_ptr<DadosCorrida> selectOldCurrentBest();
  static std::shared_ptr<DadosCorrida> getBestRaceWithOldDatabaseGhost(
      std::shared_ptr<DadosCorrida> stored, std::shared_ptr<DadosCorrida> ranking);
  static float getBestTimeWithOldBest(float stored, float ranking);

  float overallBestTime() const { return overallBestTime_; }
  float currentBestTime() const { return currentBestTime_; }
  int bikeType() const { return bikeType_; }
  const std::shared_ptr<DadosCorrida>& overallBest() const { return overallBest_; }
  const std::shared_ptr<DadosCorrida>& currentBest() const { return currentBest_; }
  const BikeGrouping& grouping() const { return grouping_; }

 private:
  float overallBestTime_ = 0;
  float currentBestTime_ = 0;
  int bikeType_;
  std::shared_ptr<DadosCorrida> overallBest_;
  std::shared_ptr<DadosCorrida> currentBest_;
  std::shared_ptr<SinglePlayerRanking> allBikesRanking_;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking_;
  BikeGrouping grouping_;
  std::shared_ptr<BestRaceInformationManagerAccessor> accessor_;
};

}  // namespace velkor
