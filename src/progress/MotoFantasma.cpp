/*
 * Turns a live bike into a ghost frame and ghost frames back into a bike. Recording keeps just the
 * chassis position and the wheel line's angle, so rebuilding puts the wheels at fixed offsets
 * turned by that angle. For playback, a position and angle are blended between two frames, and the
 * speed and wheel spin, which frames do not hold, are worked out from the distance between them.
 */
#include "progress/MotoFantasma.hpp"

#include <cmath>

#include "progress/BikeInfoFactory.hpp"

namespace velkor {

namespace {

constexpr double kPi = 3.14159265358979323846;

float hundredths(double v) { return static_cast<float>(std::round(v * 100.0) / 100.0); }

/// Wheel offsets from the chassis in the bike's own frame.
struct WheelOffsets {
  float rear;
  float front;
  float below;
};
constexpr WheelOffsets kLongWheels{-0.285f, 0.25f, -0.32f};
constexpr WheelOffsets kShortWheels{-0.2f, 0.17f, -0.32f};

// Rotates the offset about the chassis: at a quarter turn, (0.25, -0.32) becomes (0.32, 0.25).
void placeWheel(BikeBody& wheel, const Ponto& chassis, float ox, float oy, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  wheel.x = static_cast<float>(chassis.x + (ox * c - oy * s));
  wheel.y = static_cast<float>(chassis.y + (ox * s + oy * c));
}

}  // namespace

MotoFantasma motoFantasmaFromMoto(const Moto& bike) {
  const BikeBody& rear = bike.rearWheel();
  const BikeBody& front = bike.frontWheel();
  const double angle = std::atan2(double(front.y - rear.y), double(front.x - rear.x));
  return {{hundredths(bike.chassis().x), hundredths(bike.chassis().y)}, hundredths(angle)};
}

Moto motoFromMotoFantasma(bool longBike, float x, float y, float angle) {
  Moto bike = iniciaMoto(longBike, x, y - 0.42f);
  const Ponto chassis{bike.chassis().x, bike.chassis().y};
  for (int body : {Moto::kRearWheel, Moto::kFrontWheel}) {
    BikeBody& wheel = bike.bodies[body];
    placeWheel(wheel, chassis, wheel.x - chassis.x, wheel.y - chassis.y, angle);
  }
  return bike;
}

void atualizaMotoFromMotoFantasmas(Moto* bike, bool longBike, const MotoFantasma& a,
                                   const MotoFantasma& b, float fraction) {
  if (!bike) return;
  const float f = fraction;
  float a0 = a.angle;
  // Shifts the start angle by a full turn when the frames lie on either side of ±π. From 3.1 to
  // -3.1 the start becomes about -3.18, so halfway is about -3.14; without the shift it would be
  // 0, a bike facing the other way.
  if (b.angle - a0 > kPi) a0 = static_cast<float>(a0 + 2 * kPi);
  if (b.angle - a0 < -kPi) a0 = static_cast<float>(a0 - 2 * kPi);
  const Ponto p{b.position.x * f + a.position.x * (1 - f), b.position.y * f + a.position.y * (1 - f)};
  const float angle = b.angle * f + a0 * (1 - f);

  const WheelOffsets& offsets = longBike ? kLongWheels : kShortWheels;
  BikeBody& chassis = bike->chassis();
  chassis.x = p.x;
  chassis.y = p.y;
  placeWheel(bike->rearWheel(), p, offsets.rear, offsets.below, angle);
  placeWheel(bike->frontWheel(), p, offsets.front, offsets.below, angle);

  // A jump between frames this large is a teleport (a restart), not motion.
  float vx = (b.position.x - a.position.x) * 10;
  float vy = (b.position.y - a.position.y) * 10;
  if (std::fabs(vx) > 1e6f) vx = 0;
  if (std::fabs(vy) > 1e6f) vy = 0;
  for (BikeBody& body : bike->bodies) {
    body.vx = vx;
    body.vy = vy;
  }
  // Degrees a wheel of radius 0.1 turns in one sixtieth of a second at that speed.
  const double speed = std::sqrt(double(vx) * vx + double(vy) * vy);
  // At speed 6 a wheel covers 0.1 in a sixtieth of a second, one radian or about 57.3 degrees. The
  // spin is added to the wheel's present angle, so calling twice for the same moment turns the
  // wheels twice.
  const float spin = static_cast<float>(speed * (1.0 / 60) / 0.1 * 180 / kPi);
  bike->rearWheel().angle -= spin;
  bike->frontWheel().angle -= spin;
}

bool isLongBikeType(int bikeType, const BikeInfoFactory* factory) {
  // Without a factory, a tournament type falls through to the fixed list and counts as short.
  if (bikeType >= 35 && factory) return factory->isHogBikeType(bikeType);
  return bikeType == 12 || bikeType == 14 || bikeType == 16;
}

}  // namespace velkor
