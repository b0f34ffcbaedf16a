// The fireworks of the world-22 sky: keeps a fixed number of rockets alive, steps them once per
// frame and draws every spark and trail point in one call from two preallocated arrays.
#pragma once

#include <memory>
#include <vector>

#include "race/draw/Firework.hpp"

namespace velkor {

class FireworksEmmiter {
 public:
  FireworksEmmiter(int fireworks, int particles, int trailSize, float screenProportion);

  void updatePhysics(double dt);
  /// Draws in the background's screen space; the caller has the vertex array enabled.
  void draw();
  void generateFirework();

  int fireworksCount;
  int particlesCount;
  int trailSize;
  float screenRatio;
  std::vector<std::unique_ptr<Firework>> fireworks;
  std::vector<FireworkPoint> pointsBuffer;
  std::vector<FireworkColor> colorsBuffer;
};

}  // namespace velkor
