// One point of the fireworks with a trail of its past positions: a spark, or (as the base of
// Firework) a rocket. Positions are in the screen space of the background (y from -1 to 1).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace velkor {

struct FireworkPoint {
  float x = 0, y = 0;
};
struct FireworkColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
static_assert(sizeof(FireworkPoint) == 8 && sizeof(FireworkColor) == 4);

/// r of the fireworks: rand() scaled into [0, 1).
float fireworksRandom();

class FireworkParticle {
 public:
  FireworkParticle(int size, FireworkPoint position, FireworkPoint velocity, FireworkPoint gravity, int trailSize);
  virtual ~FireworkParticle() = default;
  static std::unique_ptr<FireworkParticle> particleWithSize(int size, FireworkPoint position, FireworkPoint velocity,
                                                             FireworkPoint gravity, int trailSize);

  virtual void move(float dt);
  /// Writes the trail and the head from index k of the shared arrays.
  virtual void updateDrawIndex(int k, FireworkPoint* points, FireworkColor* colors);
  bool vanished() const { return alpha < 0.01f; }
  void updateColor(float r, float g, float b, float a);
  void updateAlpha(float a) { alpha = a; }
  float alphaBurn(int i) const;
  float colorBurn(int i) const;
  void initializeTrail();

  FireworkPoint position, velocity, gravity;
  bool hasExploded = false;
  float attenuation = 1;
  float burnMask[4] = {0, 0, 1, 1};
  float size = 0;
  float red = 1, green = 1, blue = 1, alpha = 1;
  int trailSize = 0;
  std::vector<FireworkPoint> trailArray;
  std::vector<FireworkColor> trailColor;

 protected:
  void moveSelf(float dt);
};

}  // namespace velkor
