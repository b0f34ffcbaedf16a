// The handling of the bike of the current race: from the race's `BikeInfo` when it has one, else
// from the shop's in-use flags of the classic bikes as the caller read them. (The engine's side,
// the values the frame step obeys, is race/BikeHandlingValues.hpp.)
#pragma once

#include "race/BikeHandlingValues.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/Moto.hpp"

namespace velkor {

struct BikesInUse;

/// The four numbers at once, as the four functions below answer them.
BikeNumbers currentBikeNumbers(const RaceState& race, const BikesInUse& shop);

float power(const RaceState& race, const BikesInUse& shop);
float acceleration(const RaceState& race, const BikesInUse& shop);
float brake(const RaceState& race, const BikesInUse& shop);
float gravity(const RaceState& race, const BikesInUse& shop);
/// Target spin per unit of tilt of the lean control.
float tiltSensitivity(const RaceState& race, const BikesInUse& shop);
bool hasUnbreakableHelmet(const RaceState& race, const BikesInUse& shop);
bool isHogStyleBike(const RaceState& race, const BikesInUse& shop);
bool doesNotExplode(const RaceState& race, const BikesInUse& shop);
bool isReverseBike(const RaceState& race, const BikesInUse& shop);
/// Throttle also drives the front wheel (only a `BikeInfo` bike can be all-wheel).
bool isAllWheelBike(const RaceState& race, const BikesInUse& shop);

/// All of the above, as the frame step takes them.
BikeHandlingValues handlingOfCurrentBike(const RaceState& race, const BikesInUse& shop);


}  // namespace velkor
