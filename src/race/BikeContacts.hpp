// The two force laws of the bike: a damped spring between two bodies, and one body against one
// plank (contact push, drive, brake, reverse drive and the wheel's rolling spin).
#pragma once

#include <cmath>

#include "race/BikeHandlingValues.hpp"
#include "race/Moto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// v += f × dt / m; the bodies all weigh 1, and dividing by 1 changes nothing, so skip it then.
inline float springImpulse(float f, float dt, float mass) { return mass == 1.0f ? f * dt : f * dt / mass; }

/// One damped spring of the given rest length between bodies a and b, applied at once. Inline:
/// every sub-step applies three.
inline void interageMolaAmortecedor(BikeBody& a, BikeBody& b, float restLength, float dt) {
  constexpr float kSpringStiffness = 1600;
  constexpr float kSpringDamping = 40;
  // Read into locals: a and b are always two bodies, and the writes below cannot change what
  // the force is made of.
  const float ax = a.x, ay = a.y, avx = a.vx, avy = a.vy, am = a.mass;
  const float bx = b.x, by = b.y, bvx = b.vx, bvy = b.vy, bm = b.mass;
  const float dx = bx - ax;
  const float dy = by - ay;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;  // coincident bodies: no direction to push along
  const float ux = dx / len;
  const float uy = dy / len;
  const float vrel = (bvx - avx) * ux + (bvy - avy) * uy;
  const float fx = -kSpringStiffness * (dx - dx * restLength / len) - kSpringDamping * vrel * ux;
  const float fy = -kSpringStiffness * (dy - dy * restLength / len) - kSpringDamping * vrel * uy;
  b.vx = bvx + springImpulse(fx, dt, bm);
  b.vy = bvy + springImpulse(fy, dt, bm);
  a.vx = avx - springImpulse(fx, dt, am);
  a.vy = avy - springImpulse(fy, dt, am);
}

/// Whether the body is outside the plank's box widened by the wheel radius (and a margin far above
/// rounding): then it cannot be within 0.1 of the plank and there is no contact.
inline constexpr float kContactBox = 0.1f + 1e-3f;

inline bool farFromPlank(const Tabua& plank, const BikeBody& body) {
  constexpr float kBox = kContactBox;
  const float x0 = plank.x1 < plank.x2 ? plank.x1 : plank.x2;
  const float x1 = plank.x1 < plank.x2 ? plank.x2 : plank.x1;
  const float y0 = plank.y1 < plank.y2 ? plank.y1 : plank.y2;
  const float y1 = plank.y1 < plank.y2 ? plank.y2 : plank.y1;
  return (body.x < x0 - kBox) | (body.x > x1 + kBox) | (body.y < y0 - kBox) | (body.y > y1 + kBox);
}

/// Body against plank: true when it is in contact (closer than 0.1). A zero-length plank is never
/// touched; a body exactly on the plank's line gets no contact push. A hard landing (a strong push
/// while the bike was mostly in the air, by `groundContact`) counts one in `landings`.
bool wheelPlankContact(const Tabua& plank, BikeBody& body, float dt, bool drive, bool brake, bool reverseDrive,
                       const BikeNumbers& bikeNumbers, float groundContact, int* landings);
/// The name the race flow still calls.

}  // namespace velkor
