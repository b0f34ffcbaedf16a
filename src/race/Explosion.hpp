// The explosion of a crash, a rule of the race: nine frames over a fixed time from the crash, and
// the race's end due once they have played. The race session decides by it when a crash ends the
// race; drawing only shows the frame the rule answers.
#pragma once

namespace velkor {

/// Explosion frames play over this long.
inline constexpr double kExplosionSeconds = 0.8;
inline constexpr int kExplosionFrames = 9;

/// The explosion frame (0 to 8) of a crash at `start` seen at `now`, or -1 once it has played.
inline int explosionFrame(double start, double now) {
  const double e = now - start;
  const int k = static_cast<int>(e / kExplosionSeconds * kExplosionFrames);
  if (e >= kExplosionSeconds || k > kExplosionFrames - 1) return -1;
  return k < 0 ? 0 : k;
}

}  // namespace velkor
