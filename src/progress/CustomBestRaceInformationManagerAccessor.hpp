// Best races of a user-made level.
#pragma once

#include "progress/BestRaceInformationManagerAccessor.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

class CustomBestRaceInformationManagerAccessor final : public BestRaceInformationManagerAccessor {
 public:
  CustomBestRaceInformationManagerAccessor(std::shared_ptr<LevelData> levelData,
                                           BestRaceInformationManager& manager)
      : BestRaceInformationManagerAccessor(manager), levelData_(std::move(levelData)) {}

  void saveRace(const MotoFantasma* frames, int count, float time, int bikeType) override {
    manager().saveRace(frames, count, time, bikeType, *levelData_);
  }
  void saveCurrentBestRace(const MotoFantasma* frames, int count, float time, int bikeType) override {
    manager().saveCurrentBestRace(frames, count, time, bikeType, *levelData_);
  }
  std::shared_ptr<DadosCorrida> recoverRace() override { return manager().recoverRace(*levelData_, nullptr); }
  std::shared_ptr<DadosCorrida> recoverBestRaceForBikeType(int bikeType) override {
    return manager().recoverCurrentBest(*levelData_, bikeType, nullptr);
  }

  const std::shared_ptr<LevelData>& levelData() const { return levelData_; }

 private:
  std::shared_ptr<LevelData> levelData_;
};

}  // namespace velkor
