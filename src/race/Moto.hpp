// The live bike: three point bodies (chassis with rider, rear wheel, front wheel) of seven floats
// each, 84 bytes, and the builder that stands one at rest on the track.
#pragma once

namespace velkor {

struct BikeBody {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float mass = 0;
  float angle = 0;             // degrees; on the wheels the drawn rotation
  float angularVelocity = 0;  // degrees per second
};

struct Moto {
  static constexpr int kChassis = 0;
  static constexpr int kRearWheel = 1;
  static constexpr int kFrontWheel = 2;
  BikeBody bodies[3];

  BikeBody& chassis() { return bodies[kChassis]; }
  BikeBody& rearWheel() { return bodies[kRearWheel]; }
  BikeBody& frontWheel() { return bodies[kFrontWheel]; }
  const BikeBody& chassis() const { return bodies[kChassis]; }
  const BikeBody& rearWheel() const { return bodies[kRearWheel]; }
  const BikeBody& frontWheel() const { return bodies[kFrontWheel]; }
};

static_assert(sizeof(Moto) == 84, "Moto is three bodies of seven floats");

/// Rest lengths of the three springs, which are also the bike's standing geometry.
struct BikeGeometry {
  float chassisToRear;
  float chassisToFront;
  float rearToFront;
};

/// The geometry of the normal or of the long (hog-style) bike.
BikeGeometry bikeGeometry(bool isHogStyle);
/// The name the race flow still calls.

/// A bike at rest standing at (x, y): chassis 0.42 above, wheels 0.1 above, all still.
Moto iniciaMoto(bool isHogStyle, float x, float y);

}  // namespace velkor
