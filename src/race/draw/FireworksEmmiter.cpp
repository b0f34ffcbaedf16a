/*
 * Keeps the set of rockets full and turns them into one array of points and one of colours for a
 * single draw call. updatePhysics drops faded rockets, moves the rest and refills; draw then has
 * each rocket write its own block. The buffers are sized once from the counts given to the
 * constructor, so those counts must not grow afterwards.
 */
#include "race/draw/FireworksEmmiter.hpp"

#include <algorithm>

#include "platform/gl/GLES.hpp"

namespace velkor {

FireworksEmmiter::FireworksEmmiter(int fireworks, int particles, int trailSize, float screenProportion)
    : fireworksCount(std::max(0, fireworks)),
      particlesCount(std::max(0, particles)),
      trailSize(std::max(0, trailSize)),
      screenRatio(screenProportion),
      pointsBuffer(static_cast<std::size_t>(fireworksCount) * particlesCount * (this->trailSize + 1)),
      colorsBuffer(pointsBuffer.size()) {}

void FireworksEmmiter::generateFirework() {
  const int size = static_cast<int>(3.0f * fireworksRandom() + 4.0f);
  // A random value of 0.5 gives vx 0, vy 1 and px 0; under gravity -0.4 that rocket climbs for
  // about 2.5 seconds before it bursts.
  const float vx = 4.0f * fireworksRandom() / 10.0f - 0.2f;
  const float vy = 0.4f * fireworksRandom() + 0.8f;
  const float px = screenRatio * 1.8f * fireworksRandom() - 0.9f * screenRatio;
  fireworks.push_back(
      Firework::fireworkWithSize(size, {px, -0.8f}, {vx, vy}, {0.0f, -0.4f}, particlesCount, trailSize));
}

void FireworksEmmiter::updatePhysics(double dt) {
  const float step = static_cast<float>(dt);
  // Rockets that had faded before this step go; the others move (and may fade for the next).
  std::size_t kept = 0;
  for (std::size_t i = 0; i < fireworks.size(); ++i) {
    if (fireworks[i]->vanished()) continue;
    fireworks[i]->move(step);
    // Survivors slide down over the gaps in their old order, and the resize below cuts off the
    // emptied tail.
    if (kept != i) fireworks[kept] = std::move(fireworks[i]);
    ++kept;
  }
  fireworks.resize(kept);
  while (static_cast<int>(fireworks.size()) < fireworksCount) generateFirework();
}

void FireworksEmmiter::draw() {
  const int perRocket = particlesCount * (trailSize + 1);
  // The cap keeps the writes inside the buffers even if generateFirework was called from
  // elsewhere.
  const int live = std::min(static_cast<int>(fireworks.size()), fireworksCount);
  for (int j = 0; j < live; ++j) fireworks[j]->updateDrawIndex(j * perRocket, pointsBuffer.data(), colorsBuffer.data());
  glDisable(GL_TEXTURE_2D);
  glEnableClientState(GL_COLOR_ARRAY);
  // One size is drawn for the whole frame, so all points flicker together.
  glPointSize(4.0f + 3.0f * fireworksRandom());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colorsBuffer.data());
  glVertexPointer(2, GL_FLOAT, 0, pointsBuffer.data());
  if (live * perRocket > 0) glDrawArrays(GL_POINTS, 0, live * perRocket);
  glDisableClientState(GL_COLOR_ARRAY);
  glEnable(GL_TEXTURE_2D);
}

}  // namespace velkor
