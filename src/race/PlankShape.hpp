// What the contact law needs of a plank that depends on the plank alone, kept per level by the
// frame step: worked out once with the very float operations the law would use every sub-step,
// so keeping them changes no bit of a race.
#pragma once

#include <cmath>

#include "race/BikeHandlingValues.hpp"
#include "race/Moto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

struct PlankShape {
  float tx, ty;  // x2 - x1, y2 - y1
  float length;  // sqrt(tx² + ty²)
  float ux, uy;  // tx / length, ty / length: the direction
  float nx, ny;  // (y1 - y2) / length, (x2 - x1) / length: the normal
};

inline PlankShape plankShape(const Tabua& t) {
  PlankShape s;
  s.tx = t.x2 - t.x1;
  s.ty = t.y2 - t.y1;
  s.length = std::sqrt(s.tx * s.tx + s.ty * s.ty);
  s.ux = s.tx / s.length;
  s.uy = s.ty / s.length;
  s.nx = (t.y1 - t.y2) / s.length;
  s.ny = (t.x2 - t.x1) / s.length;
  return s;
}

/// `wheelPlankContact` with the plank's shape at hand, for a body the caller already found inside
/// the plank's box widened by kContactBox (outside it the law answers false).
bool wheelPlankContact(const Tabua& plank, const PlankShape& shape, BikeBody& body, float dt, bool drive, bool brake,
                       bool reverseDrive, const BikeNumbers& bikeNumbers, float groundContact, int* landings);

}  // namespace velkor
