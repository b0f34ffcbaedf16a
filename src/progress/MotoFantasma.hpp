// One ghost frame: the bike at one tenth of a second of race time (chassis position and the
// angle of the line from the rear to the front wheel), each value rounded to hundredths; and
// the rebuilding of a whole bike from one frame or from between two frames.
#pragma once

#include "race/Moto.hpp"
#include "race/Ponto.hpp"

namespace velkor {

class BikeInfoFactory;

/// Frames a recorded race can hold (120 s at ten frames a second).
inline constexpr int kMaxGhostFrames = 1200;

struct MotoFantasma {
  Ponto position;
  float angle = 0;  // radians
};
static_assert(sizeof(MotoFantasma) == 12, "a ghost frame is three floats");

/// The frame of a live bike, rounded to hundredths.
MotoFantasma motoFantasmaFromMoto(const Moto& bike);

/// A bike at rest rebuilt from one frame: chassis at (x, y), wheels turned by `angle`.
Moto motoFromMotoFantasma(bool longBike, float x, float y, float angle);

/// Rewrites `bike` as the bike `fraction` (0…1) of the way from frame `a` to frame `b`,
/// turning the short way round through ±π. Does nothing when `bike` is null.
void atualizaMotoFromMotoFantasmas(Moto* bike, bool longBike, const MotoFantasma& a,
                                   const MotoFantasma& b, float fraction);

/// Whether bike type `bikeType` is drawn and rebuilt as a long bike; tournament bikes (35 and
/// above) ask the race's bike factory when there is one.
bool isLongBikeType(int bikeType, const BikeInfoFactory* factory);

}  // namespace velkor
