/*
 * Draws a random bike part from those whose likelihood lies within the machine's window. The pool
 * is gathered once at construction from the shared bikes, and its entries are the bikes' own
 * parts. Each draw weighs parts by likelihood, optionally raising those of one promoted bike, and
 * leaves the pool unchanged.
 */
#include "worldcup/EggMachine.hpp"

#include <algorithm>

#include "platform/foundation/RandomSource.hpp"
#include "config/RemoteConfig.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {

namespace {
// The settings are 32-bit signed numbers; a negative window end counts as 0.
std::uint32_t windowSetting(const char* property) {
  const auto value = static_cast<std::int32_t>(RemoteConfig::sharedInstance().intValue(property));
  // Cast directly, a negative setting would become a huge unsigned limit.
  return value < 0 ? 0u : static_cast<std::uint32_t>(value);
}
}  // namespace

EggMachine::EggMachine(std::uint32_t likelihoodMin, std::uint32_t likelihoodMax, float chanceMultiplier,
                       RandomSource random)
    : likelihoodMin_(likelihoodMin), likelihoodMax_(likelihoodMax), chanceMultiplier_(chanceMultiplier),
      random_(std::move(random)) {
  if (!random_) {
    // Keeps the upper 32 bits of the shared source's number, the range randomFloat expects.
    random_ = [] { return static_cast<std::uint32_t>(platform::RandomSource::shared().next() >> 32); };
  }
  setupPartsPool();
}

std::unique_ptr<EggMachine> EggMachine::createCEMWithChanceMultiplier(float multiplier, RandomSource random) {
  return std::make_unique<EggMachine>(windowSetting("wcCEMInitialValue"), windowSetting("wcCEMFinalValue"), multiplier,
                                      std::move(random));
}

std::unique_ptr<EggMachine> EggMachine::createREMWithChanceMultiplier(float multiplier, RandomSource random) {
  return std::make_unique<EggMachine>(windowSetting("wcREMInitialValue"), windowSetting("wcREMFinalValue"), multiplier,
                                      std::move(random));
}

float EggMachine::randomFloat(std::uint32_t random) {
  // The factor is 1 divided by 2 to the power 32, so half the range gives 0.5. The largest inputs
  // round up to exactly 1.0 as a float.
  return static_cast<float>(static_cast<double>(random) * 2.3283064365386963e-10);
}

void EggMachine::setupPartsPool() {
  partsPool_.clear();
  for (WorldCupBike* bike : WorldCupBike::bikes()) {
    for (const auto& part : bike->partsByRarity()) {
      const std::uint32_t l = part->likelihoodAbsolute();
      if (likelihoodMin_ <= l && l <= likelihoodMax_) partsPool_.push_back(part);
    }
  }
}

std::shared_ptr<BikePart> EggMachine::pickPartWithDoubleChanceBike(const WorldCupBike* promoted) const {
  if (partsPool_.empty()) return nullptr;
  auto isPromoted = [&](const BikePart& p) { return promoted && p.country() == promoted->countryKey(); };
  float others = 0;
  for (const auto& p : partsPool_) {
    if (!isPromoted(*p)) others += static_cast<float>(p->likelihoodAbsolute());
  }
  float promotedSum = 0;
  for (const auto& p : partsPool_) {
    if (isPromoted(*p)) promotedSum += static_cast<float>(p->likelihoodAbsolute());
  }
  // The factor's divisor is zero or negative when the promoted bike weighs as much as the rest:
  // no factor gives the multiplier's chance then, so the draw goes without promotion.
  const bool promote = promoted && others - promotedSum > 0;
  // With a multiplier of 2, promoted parts weighing 10 and others 90, k is 180 / 80 = 2.25. The
  // promoted weight becomes 22.5 of 112.5, a chance of 20% instead of 10%.
  const float k = promote ? (chanceMultiplier_ * others) / (others - promotedSum) : 1.0f;
  auto weight = [&](const BikePart& p) {
    const float l = static_cast<float>(p.likelihoodAbsolute());
    return promote && isPromoted(p) ? k * l : l;
  };
  float total = others;
  if (promote) {
    for (const auto& p : partsPool_) {
      if (isPromoted(*p)) total += weight(*p);
    }
  } else {
    total = others + promotedSum;
  }
  // Walks the pool until the drawn point is used up. With weights 10, 30 and 60 and a random 0.35,
  // x starts at 35, falls to 25, then to -5, so the second part is picked.
  float x = total * randomFloat(random_());
  for (const auto& p : partsPool_) {
    x -= weight(*p);
    if (x <= 0) return p;
  }
  // Float rounding can leave x just above zero after the last part, so that part is returned.
  return partsPool_.back();
}

// Both rarities describe the window's limits, not the parts actually in the pool.
int EggMachine::minRarity() const { return WorldCupUtils::getRarityBasedOnLikelihood(likelihoodMin_); }
int EggMachine::maxRarity() const { return WorldCupUtils::getRarityBasedOnLikelihood(likelihoodMax_); }

}  // namespace velkor
