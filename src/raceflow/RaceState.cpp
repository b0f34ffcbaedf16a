/*
 * Moves a fresh state into the shared race state, whose address stays the same, and rates the
 * current race time in stars.
 */
#include "raceflow/RaceState.hpp"

#include "race/levels/StarTimes.hpp"

namespace velkor {

void resetRaceState() {
  auto fresco = std::make_unique<RaceState>();
  raceState() = std::move(*fresco);
}

int estrelasGanhas() {
  const RaceState& race = raceState();
  return estrelasGanhas(race.raceTime, race.starTime1, race.starTime2, race.starTime3);
}

}  // namespace velkor
