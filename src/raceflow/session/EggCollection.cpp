/*
 * Collects eggs by filtering the race's list in place: touched ones are appended to the collected
 * list, untouched and null entries slide down, and the tail is cut.
 */
#include "raceflow/session/EggCollection.hpp"

#include "raceflow/session/RaceState.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {

void checkEggsCollision(RaceState& rs) {
  if (rs.eggs.empty()) return;
  const Moto moto = rs.moto;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < rs.eggs.size(); ++k) {
    if (rs.eggs[k] && rs.eggs[k]->checkCollision(moto)) {
      rs.collectedEggs.push_back(rs.eggs[k]);
    } else {
      rs.eggs[kept++] = rs.eggs[k];
    }
  }
  rs.eggs.resize(kept);
}

}  // namespace velkor
