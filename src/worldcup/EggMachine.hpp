// A World Tour part machine: the coin machine (CEM) or the gem machine (REM). It covers a window
// of part likelihoods and draws one part of its pool per spin, weighted by likelihood, the
// promoted bike's parts raised so that the bike's whole chance is the multiplier times its plain
// chance (m·S_p over S_o + (m − 1)·S_p). Sums are in single precision. The draw changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "worldcup/BikePart.hpp"

namespace velkor {

class WorldCupBike;

class EggMachine {
 public:
  /// A uniform 32-bit random integer.
  using RandomSource = std::function<std::uint32_t()>;

  /// `random` none: the process-wide source.
  EggMachine(std::uint32_t likelihoodMin, std::uint32_t likelihoodMax, float chanceMultiplier, RandomSource random = {});
  /// The windows of the remote settings ("wcceminitial"/"wccemfinal", "wcreminitial"/"wcremfinal").
  static std::unique_ptr<EggMachine> createCEMWithChanceMultiplier(float multiplier, RandomSource random = {});
  static std::unique_ptr<EggMachine> createREMWithChanceMultiplier(float multiplier, RandomSource random = {});

  /// 0 to 1 inclusive: the random integer times 2^-32, in single precision.
  static float randomFloat(std::uint32_t random);

  /// The parts of every shared bike whose likelihood lies in the window, in the event's order.
  void setupPartsPool();
  /// The drawn part (none for an empty pool); `promoted` none: a plain weighted draw.
  std::shared_ptr<BikePart> pickPartWithDoubleChanceBike(const WorldCupBike* promoted) const;

  int minRarity() const;
  int maxRarity() const;
  std::uint32_t likelihoodMin() const { return likelihoodMin_; }
  std::uint32_t likelihoodMax() const { return likelihoodMax_; }
  float chanceMultiplier() const { return chanceMultiplier_; }
  const std::vector<std::shared_ptr<BikePart>>& partsPool() const { return partsPool_; }

 private:
  std::uint32_t likelihoodMin_;
  std::uint32_t likelihoodMax_;
  float chanceMultiplier_;
  RandomSource random_;
  std::vector<std::shared_ptr<BikePart>> partsPool_;
};

}  // namespace velkor
