#include "race/Moto.hpp"

#include <cmath>

namespace velkor {

namespace {
// 0.32 is the chassis height above the wheels; its square is taken as the decimal 0.1024. The
// lengths are worked out in double and kept as floats.
constexpr double kAlturaChassiQuadrado = 0.1024;

float comprimento(double dx) { return static_cast<float>(std::sqrt(dx * dx + kAlturaChassiQuadrado)); }
}  // namespace

GeometriaMoto geometriaMoto(bool isHogStyle) {
  static const GeometriaMoto kNormal{comprimento(0.2), comprimento(0.17), 0.37f};
  static const GeometriaMoto kHog{comprimento(0.285), comprimento(0.25), 0.535f};
  return isHogStyle ? kHog : kNormal;
}

Moto iniciaMoto(bool isHogStyle, float x, float y) {
  const float traseira = isHogStyle ? -0.285f : -0.2f;
  const float dianteira = isHogStyle ? 0.25f : 0.17f;
  Moto moto;
  moto.chassi() = {x, y + 0.42f, 0, 0, 1.0f, 0, 0};
  moto.rodaTraseira() = {x + traseira, y + 0.1f, 0, 0, 1.0f, 0, 0};
  moto.rodaDianteira() = {x + dianteira, y + 0.1f, 0, 0, 1.0f, 0, 0};
  return moto;
}

}  // namespace velkor
