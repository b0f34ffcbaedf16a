/*
 * Moves a rocket together with its sparks and bursts them apart once the rocket starts to fall.
 * Until then the sparks share its start, velocity and gravity, so they climb as one point. After
 * the burst the rocket's own alpha is the clock of the fade, copied to the sparks at each step.
 */
#include "race/draw/Firework.hpp"

namespace velkor {

Firework::Firework(int size, FireworkPoint position, FireworkPoint velocity, FireworkPoint gravity, int particles,
                   int trailSize)
    : FireworkParticle(size, position, velocity, gravity, trailSize), particles(createParticles(particles)) {}

std::unique_ptr<Firework> Firework::fireworkWithSize(int size, FireworkPoint position, FireworkPoint velocity,
                                                     FireworkPoint gravity, int particles, int trailSize) {
  return std::make_unique<Firework>(size, position, velocity, gravity, particles, trailSize);
}

// The constructor calls this while initialising its own member; it reads only fields of the base,
// which are set by then.
std::vector<std::unique_ptr<FireworkParticle>> Firework::createParticles(int count) const {
  std::vector<std::unique_ptr<FireworkParticle>> sparks;
  for (int i = 0; i < count; ++i)
    sparks.push_back(particleWithSize(static_cast<int>(size), position, velocity, gravity, trailSize));
  return sparks;
}

void Firework::move(float dt) {
  moveSelf(dt);
  if (velocity.y < 0 && !hasExploded) explode();
  if (hasExploded) fadeParticles(dt);
  for (auto& spark : particles) spark->move(dt);
}

void Firework::explode() {
  for (auto& spark : particles) {
    // Each axis is drawn separately from -2 to 2: a random value of 0.25 gives -1, and 0.5 gives
    // 0.
    const float vx = explosionVelocity(fireworksRandom());
    const float vy = explosionVelocity(fireworksRandom());
    spark->velocity = {vx, vy};
    spark->attenuation = 0.9f;
    spark->burnMask[0] = 0;
    spark->burnMask[1] = 0;
    spark->burnMask[2] = 1;
    spark->burnMask[3] = 1;
    spark->hasExploded = true;
  }
  hasExploded = true;
}

void Firework::fadeParticles(float dt) {
  // From 1, alpha falls below the 0.01 of vanished() after about 1.6 seconds.
  alpha -= 0.625f * dt;
  for (auto& spark : particles) spark->updateAlpha(alpha);
}

void Firework::updateDrawIndex(int k, FireworkPoint* points, FireworkColor* colors) {
  // Each spark fills trailSize + 1 entries: with a trail of 5, spark 2 starts at k + 12.
  for (std::size_t j = 0; j < particles.size(); ++j)
    particles[j]->updateDrawIndex(k + static_cast<int>(j) * (trailSize + 1), points, colors);
}

}  // namespace velkor
