// A built-in level of a single-player ranking: "%d_%d" of world and level, named after the world.
#pragma once

#include "rankings/SinglePlayerLevelInfo.hpp"

namespace velkor {

class RegularSinglePlayerLevelInfo final : public SinglePlayerLevelInfo {
 public:
  RegularSinglePlayerLevelInfo(int world, int level, int bikeType)
      : SinglePlayerLevelInfo(bikeType), world_(world), level_(level) {}
  static std::shared_ptr<RegularSinglePlayerLevelInfo> infoWithWorld(int world, int level, int bikeType) {
    return std::make_shared<RegularSinglePlayerLevelInfo>(world, level, bikeType);
  }

  std::string levelDesc() const override;
  /// "<world's name> level <level>".
  std::string levelName() const override;

  int world() const { return world_; }
  int level() const { return level_; }

 private:
  int world_;
  int level_;
};

}  // namespace velkor
