/*
 * Changes a body's velocity and spin where it touches one plank; its position is read but not
 * moved. One overload rejects distant bodies by a box test and derives the plank's shape, then
 * hands over to the other, which does the work on a shape already derived. That one pushes the
 * body out, applies drive, brake and reverse drive along the plank, and sets the spin last. Each
 * stage starts from the velocity the one before it left, so their order affects the result.
 */
#include "race/BikeContacts.hpp"

#include <algorithm>
#include <cmath>

#include "race/BikeHandlingValues.hpp"
#include "race/PlankShape.hpp"
#include "race/TrackBuilders.hpp"

namespace velkor {

namespace {

constexpr double kWheelRadius = 0.1;
constexpr float kWheelRadiusF = 0.1f;
constexpr float kContactStiffness = 4900;
constexpr float kContactDamping = 112;
constexpr float kLandingForce = 300;
constexpr float kLandingContact = 0.5f;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The push along t: A until the speed along the plank reaches P / A, then power-limited; its sign
// follows the body's side of the plank.
void push(BikeBody& body, float tx, float ty, float len, float side, float power, float acceleration, float dt) {
  // tx, ty is as long as the plank, so vt is the speed along it times len. With power 10 and
  // acceleration 5, a body at speed 1 gains 5 per second, at speed 4 only 10 / 4 = 2.5. At rest a
  // positive power takes the first branch, which avoids dividing by vt = 0.
  const float vt = std::fabs(tx * body.vx + ty * body.vy);
  float k = static_cast<double>(power) > static_cast<double>(acceleration) * vt / len ? acceleration / len
                                                                                        : power / vt;
  if (side < 0) k = -k;
  body.vx += tx * k * dt;
  body.vy += ty * k * dt;
}

}  // namespace

bool wheelPlankContact(const Tabua& plank, BikeBody& body, float dt, bool drive, bool brakeOn, bool reverseDrive,
                       const BikeNumbers& bikeNumbers, float groundContact, int* landings) {
  if (farFromPlank(plank, body)) return false;  // as the exact test below would answer
  return wheelPlankContact(plank, plankShape(plank), body, dt, drive, brakeOn, reverseDrive, bikeNumbers, groundContact,
                           landings);
}

bool wheelPlankContact(const Tabua& plank, const PlankShape& shape, BikeBody& body, float dt, bool drive,
                       bool brakeOn, bool reverseDrive, const BikeNumbers& bikeNumbers, float groundContact,
                       int* landings) {
  const float tx = shape.tx;
  const float ty = shape.ty;
  const float lenT = shape.length;
  if (lenT == 0) return false;  // a zero-length plank has no line to push from
  const Ponto c = projectOntoPlank(plank, shape.tx, shape.ty, body.x, body.y, [&] { return Ponto{shape.ux, shape.uy}; });
  const float dx = c.x - body.x;
  const float dy = c.y - body.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  if (static_cast<double>(dist) >= kWheelRadius) return false;

  if (dist > 0) {
    const float ux = dx / dist;
    const float uy = dy / dist;
    const float vd = body.vx * ux + body.vy * uy;
    // u points towards the plank and the negative k below turns the force away from it. At
    // distance 0.09 a resting body gets 4900 × 0.01 = 49; closing in at speed 3 adds 112 × 3 =
    // 336, and 385 passes the landing limit.
    const float fx = -kContactStiffness * (dist - kWheelRadiusF) * ux + kContactDamping * vd * ux;
    const float fy = -kContactStiffness * (dist - kWheelRadiusF) * uy + kContactDamping * vd * uy;
    if (groundContact < kLandingContact && std::sqrt(fx * fx + fy * fy) > kLandingForce && landings) ++*landings;
    const float nx = shape.nx;
    const float ny = shape.ny;
    const float fn = fx * nx + fy * ny;
    const float k = -dt / body.mass;
    body.vx += nx * fn * k;
    body.vy += ny * fn * k;
  }

  const float p = bikeNumbers.power;
  const float a = bikeNumbers.acceleration;
  const float brakeForce = bikeNumbers.brake;
  // Swapping the plank's ends would flip both t and this sign, so the drive direction does not
  // depend on their order.
  const float side = tx * (body.y - plank.y2) - ty * (body.x - plank.x2);
  if (drive) push(body, tx, ty, lenT, side, p, a, dt);
  if (brakeOn) {
    const float direction = tx * body.vx + ty * body.vy > 0 ? -1.0f : 1.0f;
    body.vx += tx * (brakeForce / lenT) * dt * direction;
    body.vy += ty * (brakeForce / lenT) * dt * direction;
  }
  if (reverseDrive) push(body, -tx, -ty, lenT, side, p, a, dt);

  const float rx = body.x - c.x;
  const float ry = body.y - c.y;
  const float r2 = rx * rx + ry * ry;
  if (r2 > 0) {
    // Rolling without slipping, from the velocity after all pushes: a body 0.1 above the contact
    // moving at (1, 0) gets -10 rad/s, about -573 degrees per second.
    body.angularVelocity = static_cast<float>((rx * body.vy - ry * body.vx) / r2 * kDegreesPerRadian);
  }
  return true;
}

}  // namespace velkor
