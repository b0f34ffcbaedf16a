// The numbers and yes/no properties that make bikes differ, as the frame step reads them: the race
// flow reads them for the bike of the current race and hands them in.
#pragma once

#include "race/Moto.hpp"

namespace velkor {

struct BikeNumbers {
  float power;
  float acceleration;
  float brake;
  float gravity;
};

/// Everything about the bike in use that the frame step obeys.
struct BikeHandlingValues {
  BikeNumbers bikeNumbers;
  /// Target spin per unit of tilt of the lean control.
  float leanSensitivity;
  bool reversed;
  /// Throttle also drives the front wheel.
  bool allWheelDrive;
  /// The chassis (the rider's helmet) touches the track like a wheel.
  bool helmet;
  /// Touching the track with the rider does not crash.
  bool crashProof;
  BikeGeometry geometry;
};

}  // namespace velkor
