#include "race/Moto.hpp"

#include <cmath>

namespace velkor {

namespace {
// 0.32 is the chassis height above the wheels; its square is taken as the decimal 0.1024. The
// lengths are worked out in double and kept as floats.
constexpr double kChassisHeightSquared = 0.1024;

float length(double dx) { return static_cast<float>(std::sqrt(dx * dx + kChassisHeightSquared)); }
}  // namespace

BikeGeometry bikeGeometry(bool isHogStyle) {
  static const BikeGeometry kNormal{length(0.2), length(0.17), 0.37f};
  static const BikeGeometry kHog{length(0.285), length(0.25), 0.535f};
  return isHogStyle ? kHog : kNormal;
}

Moto iniciaMoto(bool isHogStyle, float x, float y) {
  const float rear = isHogStyle ? -0.285f : -0.2f;
  const float front = isHogStyle ? 0.25f : 0.17f;
  Moto moto;
  moto.chassis() = {x, y + 0.42f, 0, 0, 1.0f, 0, 0};
  moto.rearWheel() = {x + rear, y + 0.1f, 0, 0, 1.0f, 0, 0};
  moto.frontWheel() = {x + front, y + 0.1f, 0, 0, 1.0f, 0, 0};
  return moto;
}

}  // namespace velkor
