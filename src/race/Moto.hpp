// The live bike: three point bodies (chassis with rider, rear wheel, front wheel) of seven floats
// each, 84 bytes, and the builder that stands one at rest on the track.
#pragma once

namespace velkor {

struct BikeBody {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float mass = 0;
  float angulo = 0;             // degrees; on the wheels the drawn rotation
  float velocidadeAngular = 0;  // degrees per second
};

struct Moto {
  static constexpr int kChassi = 0;
  static constexpr int kRodaTraseira = 1;
  static constexpr int kRodaDianteira = 2;
  BikeBody corpos[3];

  BikeBody& chassi() { return corpos[kChassi]; }
  BikeBody& rodaTraseira() { return corpos[kRodaTraseira]; }
  BikeBody& rodaDianteira() { return corpos[kRodaDianteira]; }
  const BikeBody& chassi() const { return corpos[kChassi]; }
  const BikeBody& rodaTraseira() const { return corpos[kRodaTraseira]; }
  const BikeBody& rodaDianteira() const { return corpos[kRodaDianteira]; }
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
