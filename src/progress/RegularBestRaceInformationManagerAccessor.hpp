// Best races of a built-in level (world, level).
#pragma once

#include "progress/BestRaceInformationManagerAccessor.hpp"

namespace velkor {

// Binds one built-in level to the shared best race manager, so callers can save and recover races
// without naming the level each time. Each override only adds the stored level and world to the
// call.
class RegularBestRaceInformationManagerAccessor final : public BestRaceInformationManagerAccessor {
 public:
  RegularBestRaceInformationManagerAccessor(int world, int level, BestRaceInformationManager& manager)
      : BestRaceInformationManagerAccessor(manager), world_(world), level_(level) {}

  void saveRace(const MotoFantasma* frames, int count, float time, int bikeType) override {
    // The manager takes the level before the world, the reverse of this constructor. Both are
    // ints, so a swap would compile and address another level.
    manager().saveRace(frames, count, time, bikeType, level_, world_);
  }
  void saveCurrentBestRace(const MotoFantasma* frames, int count, float time, int bikeType) override {
    manager().saveCurrentBestRace(frames, count, time, bikeType, level_, world_);
  }
  std::shared_ptr<DadosCorrida> recoverRace() override {
    return manager().recoverRace(level_, world_, nullptr);
  }
  std::shared_ptr<DadosCorrida> recoverBestRaceForBikeType(int bikeType) override {
    return manager().recoverCurrentBest(level_, world_, bikeType, nullptr);
  }

  int world() const { return world_; }
  int level() const { return level_; }

 private:
  int world_;
  int level_;
};

}  // namespace velkor
