/*
 * Replaces the race state's contents with those of a new one.
 */
#include "race/RaceState.hpp"

namespace velkor {

void resetRaceState() {
  auto fresco = std::make_unique<RaceState>();
  raceState() = std::move(*fresco);
}

}  // namespace velkor
