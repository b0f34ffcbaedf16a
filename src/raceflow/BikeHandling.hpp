// The handling of the bike of the current race: from its `BikeInfo` when it has one, else from the
// shop's in-use flags of the classic bikes. Nothing is cached, so a change of the bike in use takes
// effect at the next call.
#pragma once

#include "race/BikeHandling.hpp"
#include "race/Moto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// The four numbers at once, as the four functions below answer them.
BikeNumbers numerosDaMoto();

float power();
float acceleration();
float brake();
float gravity();
/// Target spin per unit of tilt of the lean control.
float sensibilidadeInclinacao();
bool hasUnbreakableHelmet();
bool isHogStyleBike();
bool doesNotExplode();
bool isReverseBike();
/// Throttle also drives the front wheel (only a `BikeInfo` bike can be all-wheel).
bool isAllWheelBike();

/// All of the above, as the frame step takes them.
BikeHandlingValues handlingOfCurrentBike();

/// One body against one plank with the handling of the bike in use, and its landing sound.
bool handleColisionTabuaRoda(Tabua plank, BikeBody& body, float dt, bool drive, bool brake, bool reverseDrive);

}  // namespace velkor
