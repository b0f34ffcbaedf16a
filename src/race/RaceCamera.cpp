// The race camera: eases towards a target that follows the bike, looks ahead in the direction of
// travel and widens with speed, or that frames the whole level.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "race/RaceStep.hpp"

namespace velkor {

namespace {

// Fraction of the zoom the camera looks ahead; some levels need their own.
float lookAheadFactor(int world, int level, const CameraDevice& device) {
  // These levels return before the device is looked at, so their factor is the same on every
  // display.
  if (world == 3 && level == 3) return 0.09f;
  if (world == 10) {
    switch (level) {
      case 1: case 2: case 7: return 0.29f;
      case 4: case 6: return 0.49f;
      case 5: return 0.59f;
      case 8: return 0.09f;
      default: break;
    }
  }
  float factor = 0.9f;
  if (device.tablet) factor = 0.8f;
  if (device.fourInchDisplay) factor = 1.17f;
  return factor;
}

const Moto& followedBike(const RaceWorld& s) {
  // While watching, the first opponent's bike is followed if it exists, otherwise the player's
  // own.
  if (s.isWatching && !s.motosAdversarios.empty() && s.motosAdversarios.front()) return *s.motosAdversarios.front();
  return s.moto;
}

}  // namespace

void updateCamera(RaceWorld& s, float dt, const CameraDevice& device) {
  const Moto& m = followedBike(s);
  float mass = 0, cx = 0, cy = 0, cvx = 0, cvy = 0;
  for (const BikeBody& c : m.bodies) {
    mass += c.mass;
    cx += c.mass * c.x;
    cy += c.mass * c.y;
    cvx += c.mass * c.vx;
    cvy += c.mass * c.vy;
  }
  // Skipped for a massless bike, which leaves the centre at 0, 0 instead of NaN.
  if (mass != 0) {
    cx /= mass;
    cy /= mass;
    cvx /= mass;
    cvy /= mass;
  }
  const float speed = std::sqrt(cvx * cvx + cvy * cvy);

  float targetZoom;
  float targetX;
  float targetY;
  if (!s.zoomToWholeLevel) {
    // Gives 1.5 at rest and 2 at speed 6, and approaches 2.5 as speed grows.
    targetZoom = 2.5f - 1 / (1 + speed / 6);
    if (device.tablet) targetZoom += 0.3f * speed / 6;
    targetX = cx + lookAheadFactor(s.world, s.level, device) * s.zoom;
    const float low = (s.world == 10 && s.level == 7) ? -0.2f * s.zoom : 0.0f;
    // The arctangent over π/2 stays within ±1, so the vertical lead stays under 1.6 zooms; a climb
    // at 6 gives half of that, 0.8.
    targetY = cy + low +
            1.6f * s.zoom * static_cast<float>(std::atan(cvy / 6)) / static_cast<float>(std::numbers::pi / 2);
    if (targetY - (s.levelMinY - 0.2f) < targetZoom) targetY = targetZoom + s.levelMinY - 0.2f;
  } else {
    targetX = (s.levelMinX + s.levelMaxX) / 2;
    targetY = (s.levelMinY + s.levelMaxY) / 2;
    const float hs = s.levelMaxY - s.levelMinY;
    // The width is converted to the height it needs at this view's proportions, so the larger
    // demand decides.
    const float ws = (s.levelMaxX - s.levelMinX) * s.viewHeight / s.viewWidth;
    targetZoom = std::max(hs > 1.4f ? hs / 1.94f : 1.0f, ws > 1.4f ? ws / 1.94f : 1.0f);
  }

  const bool playing = s.gameState == kGameStatePlaying;
  float r = playing ? 6.0f : 4.0f;
  // On long frames `dt * r` becomes exactly 1: the camera lands on its target instead of
  // overshooting, while the zoom covers a half or a quarter of its gap.
  if (dt >= (playing ? 1.0f / 6 : 0.25f)) r = 1 / dt;
  s.zoom += dt * r * (targetZoom - s.zoom) / (playing ? 2 : 4);
  s.posicaoCamera.x += (targetX - s.posicaoCamera.x) * dt * r;
  s.posicaoCamera.y += (targetY - s.posicaoCamera.y) * dt * r;
}

}  // namespace velkor
