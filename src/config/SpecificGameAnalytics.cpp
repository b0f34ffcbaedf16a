/*
 * Builds a fresh dictionary on each call and keeps no state; a negative figure keeps its sign, so
 * -5 becomes "-5".
 */
#include "config/SpecificGameAnalytics.hpp"

#include <string>

namespace velkor {

platform::PlistValue::Dictionary SpecificGameAnalytics::getSpecificParametersForGameOverInWave(
    std::int32_t wave, std::int64_t remainingResources, std::int64_t resourcesSpent) {
  return {{"as-wn", std::to_string(wave)},
          {"as-rr", std::to_string(remainingResources)},
          {"as-rs", std::to_string(resourcesSpent)}};
}

}  // namespace velkor
