/*
 * Steps a point under gravity, remembers its latest positions and writes them with their colours
 * into arrays shared with other points. The trail runs from the oldest position at index 0 to the
 * newest, and the head follows at index trailSize. Each move shifts the trail by one, so its
 * length on screen depends on the number of steps as well as on speed.
 */
#include "race/draw/FireworkParticle.hpp"

#include <cstdlib>

namespace velkor {
namespace {

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(v * 255.0f); }

}  // namespace

// The factor is 2^-31, so a rand() of 2^30 gives 0.5.
float fireworksRandom() { return static_cast<float>(std::rand()) * 4.656612873077393e-10f; }

FireworkParticle::FireworkParticle(int size, FireworkPoint position, FireworkPoint velocity, FireworkPoint gravity,
                                   int trailSize)
    : position(position),
      velocity(velocity),
      gravity(gravity),
      size(static_cast<float>(size)),
      trailSize(trailSize < 0 ? 0 : trailSize),
      trailArray(static_cast<std::size_t>(this->trailSize)),
      trailColor(static_cast<std::size_t>(this->trailSize) + 1) {
  updateColor(1, 1, 1, 1);
  // Fills the trail with the start position, so the first frames do not draw trail points at the
  // origin.
  initializeTrail();
}

std::unique_ptr<FireworkParticle> FireworkParticle::particleWithSize(int size, FireworkPoint position,
                                                                     FireworkPoint velocity, FireworkPoint gravity,
                                                                     int trailSize) {
  return std::make_unique<FireworkParticle>(size, position, velocity, gravity, trailSize);
}

void FireworkParticle::updateColor(float r, float g, float b, float a) {
  red = r;
  green = g;
  blue = b;
  alpha = a;
}

void FireworkParticle::initializeTrail() {
  for (FireworkPoint& p : trailArray) p = position;
  for (FireworkColor& c : trailColor) c = {channel(red), channel(green), channel(blue), channel(alpha)};
}

void FireworkParticle::moveSelf(float dt) {
  for (int i = 0; i + 1 < trailSize; ++i) trailArray[i] = trailArray[i + 1];
  // Stored before the position changes; the newest trail point is therefore where the head was one
  // step ago.
  if (trailSize > 0) trailArray[trailSize - 1] = position;
  // Attenuation applies once per call, whatever dt is: at 0.9, ten steps leave about 35% of the
  // speed, gravity aside.
  velocity.x *= attenuation;
  velocity.y *= attenuation;
  position.x += dt * velocity.x;
  position.y += dt * velocity.y;
  velocity.x += dt * gravity.x;
  velocity.y += dt * gravity.y;
}

void FireworkParticle::move(float dt) { moveSelf(dt); }

// Alpha lost by trail point i before the burst, by a cubic curve: with a trail of 10, point 9
// loses about 0.27 and point 0 nearly all. The division is reached only with a trail, as the
// drawing loop does not run for size 0.
float FireworkParticle::alphaBurn(int i) const {
  const float f = (static_cast<float>(i) + 0.01f) / static_cast<float>(trailSize);
  return 1.0f - f * f * f;
}

float FireworkParticle::colorBurn(int i) const {
  return static_cast<float>(trailSize - i) / static_cast<float>(trailSize);
}

void FireworkParticle::updateDrawIndex(int k, FireworkPoint* points, FireworkColor* colors) {
  for (int i = 0; i < trailSize; ++i) {
    points[k + i] = trailArray[i];
    const float c = colorBurn(i);
    const float alphaLoss = hasExploded ? c : alphaBurn(i);
    // With the default mask only blue burns away, so a white trail turns yellow towards its old
    // end. In a trail of 4, point 2 has c = 0.5 and blue 127, while point 0 has blue 0.
    const float r = red - burnMask[0] * c, g = green - burnMask[1] * c, b = blue - burnMask[2] * c;
    const float a = alpha - alphaLoss;
    const FireworkColor col{r < 0.5f ? std::uint8_t{127} : channel(r), g < 0.5f ? std::uint8_t{127} : channel(g),
                            b < 0 ? std::uint8_t{0} : channel(b), a < 0 ? std::uint8_t{0} : channel(a)};
    trailColor[i] = col;
    colors[k + i] = col;
  }
  points[k + trailSize] = position;
  const FireworkColor head{channel(red), channel(green), channel(blue), channel(alpha)};
  trailColor[trailSize] = head;
  colors[k + trailSize] = head;
}

}  // namespace velkor
