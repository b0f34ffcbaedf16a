// A parameter builder of the analytics client: the parameters of a game-over in a wave
// ({"as-wn", "as-rr", "as-rs"} as decimal texts). Nothing in the game calls it.
#pragma once

#include <cstdint>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class SpecificGameAnalytics {
 public:
  static platform::PlistValue::Dictionary getSpecificParametersForGameOverInWave(std::int32_t wave,
                                                                                std::int64_t remainingResources,
                                                                                std::int64_t resourcesSpent);
};

}  // namespace velkor
