#include "race/RaceState.hpp"

namespace velkor {

namespace {
RaceState& instancia() {
  static auto* estado = new RaceState();
  return *estado;
}
}  // namespace

RaceState& raceState() { return instancia(); }

void resetRaceState() {
  auto fresco = std::make_unique<RaceState>();
  instancia() = std::move(*fresco);
}

}  // namespace velkor
