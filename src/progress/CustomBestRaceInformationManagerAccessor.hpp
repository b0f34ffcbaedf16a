// Best races of a user-made level.
#pragma once

#include "progress/BestRaceInformationManagerAccessor.hpp"

namespace velkor {

// Ties a manager of best races to one level: the key is taken at construction and added to each
// call, so code holding the base class can save and recover races without knowing which level it
// works on. No method here replaces the key, so another level needs another accessor.
class CustomBestRaceInformationManagerAccessor final : public BestRaceInformationManagerAccessor {
 public:
  CustomBestRaceInformationManagerAccessor(CustomLevelKey levelData, BestRaceInformationManager& manager)
      : BestRaceInformationManagerAccessor(manager), levelData_(std::move(levelData)) {}

  void saveRace(const MotoFantasma* frames, int count, float time, int bikeType) override {
    manager().saveRace(frames, count, time, bikeType, levelData_);
  }
  void saveCurrentBestRace(const MotoFantasma* frames, int count, float time, int bikeType) override {
    manager().saveCurrentBestRace(frames, count, time, bikeType, levelData_);
  }
  std::shared_ptr<DadosCorrida> recoverRace() override { return manager().recoverRace(levelData_, nullptr); }
  // Goes to recoverCurrentBest with the bike type, whereas recoverRace passes the level key alone.
  std::shared_ptr<DadosCorrida> recoverBestRaceForBikeType(int bikeType) override {
    return manager().recoverCurrentBest(levelData_, bikeType, nullptr);
  }

  const CustomLevelKey& levelData() const { return levelData_; }

 private:
  CustomLevelKey levelData_;
};

}  // namespace velkor
