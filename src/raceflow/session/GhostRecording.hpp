// Writing the live bike into the race's recording ten times a second of race time, and playing
// recorded races back: the player's best-time ghost and any replayed race.
#pragma once

#include <memory>

#include "raceflow/session/RaceState.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {

/// Makes `recording` the race's current recording and starts its frame index afresh, so the
/// first tenth of a second is always written.
void setCorridaMinhaAtual(RaceState& race, std::shared_ptr<DadosCorrida> recording);

/// Writes the live bike at frame index `frame` (= trunc(race clock × 10)): the slot is taken
/// on the first drawn frame of each tenth, and the slot after it always follows the bike.
void recordCurrentRace(RaceState& race, int frame);

/// Puts `moto` where the recorded race `ghost` has its bike at race time `t`; past the end of
/// the race (or of the frames present) the bike rests on the last frame. False when the race
/// has too few frames to say.
bool placeBikeOnRecordedRace(Moto& moto, const DadosCorrida& ghost, float t, bool longBike);

/// Moves the race's best-time ghost (`myGhostMoto`) to frame `frame` plus `fraction`; answers
/// whether the ghost is to be drawn at all.
bool updateMyGhostBike(RaceState& race, int frame, float fraction);

}  // namespace velkor
