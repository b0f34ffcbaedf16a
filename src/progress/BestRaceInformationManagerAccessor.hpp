// The best-race store seen from one level: its overall best and its best per bike type.
// Failures of the store read as no race.
#pragma once

#include <memory>

#include "progress/BestRaceInformationManager.hpp"

namespace velkor {

class BestRaceInformationManagerAccessor {
 public:
  explicit BestRaceInformationManagerAccessor(BestRaceInformationManager& manager) : manager_(manager) {}
  virtual ~BestRaceInformationManagerAccessor() = default;

  virtual void saveRace(const MotoFantasma* frames, int count, float time, int bikeType) = 0;
  virtual void saveCurrentBestRace(const MotoFantasma* frames, int count, float time, int bikeType) = 0;
  virtual std::shared_ptr<DadosCorrida> recoverRace() = 0;
  virtual std::shared_ptr<DadosCorrida> recoverBestRaceForBikeType(int bikeType) = 0;

  BestRaceInformationManager& manager() const { return manager_; }

 private:
  BestRaceInformationManager& manager_;
};

}  // namespace velkor
