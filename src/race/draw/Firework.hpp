// A rocket of the fireworks: rises, bursts at the top of its climb into sparks that fly apart and
// fade out together. Only its sparks are drawn.
#pragma once

#include <memory>
#include <vector>

#include "race/draw/FireworkParticle.hpp"

namespace velkor {

class Firework : public FireworkParticle {
 public:
  Firework(int size, FireworkPoint position, FireworkPoint velocity, FireworkPoint gravity, int particles,
           int trailSize);
  static std::unique_ptr<Firework> fireworkWithSize(int size, FireworkPoint position, FireworkPoint velocity,
                                                    FireworkPoint gravity, int particles, int trailSize);

  void move(float dt) override;
  void updateDrawIndex(int k, FireworkPoint* points, FireworkColor* colors) override;
  void explode();
  void fadeParticles(float dt);
  std::vector<std::unique_ptr<FireworkParticle>> createParticles(int count) const;
  static float explosionVelocity(float r) { return 4.0f * r - 2.0f; }

  std::vector<std::unique_ptr<FireworkParticle>> particles;
};

}  // namespace velkor
