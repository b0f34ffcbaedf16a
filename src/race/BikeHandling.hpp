// The numbers and yes/no properties that make bikes differ, for the bike of the current race: from
// its `BikeInfo` when it has one, else from the shop's in-use flags of the classic bikes. Nothing is
// cached, so a change of the bike in use takes effect at the next call.
#pragma once

namespace velkor {

struct NumerosDaMoto {
  float power;
  float acceleration;
  float brake;
  float gravity;
};

/// The four numbers at once, as the four functions below answer them.
NumerosDaMoto numerosDaMoto();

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

}  // namespace velkor
