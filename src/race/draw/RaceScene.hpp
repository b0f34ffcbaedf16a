// The race scene of one display frame, back to front: sky, fireworks, far and near hills, solid
// ground and planks, finish flag, eggs, the player's own ghost, the opponents, the player's bike
// and the crash explosion, with the multiplayer attempts row on top. Drawing also records the
// player's ghost frame, moves replayed bikes, applies the multiplayer time limit and ends a
// watched replay or a crashed race.
#pragma once

#include <cstdint>

namespace velkor {

class RaceScene {
 public:
  /// Texture and drawing state for a new level: every texture deleted, the fixed GL state set, the
  /// background atlas (and in the paid edition the solid ground) loaded, the atlas bound.
  static void iniciaDrawing();
  /// Whether `iniciaDrawing` last ran in the GL context now current: GL state is per context, so a
  /// new race screen's context needs it again even for the level already loaded.
  static bool drawingReadyForCurrentContext();
  /// One display frame: the physics step, then the scene. `frameDuration` is the display's
  /// nominal refresh interval (it only steps the fireworks).
  static void drawFrame(double frameDuration);
  /// The whole scene of one frame.
  static void draw();
  static void drawSetup();
  static void drawChegada();
  static void drawEggs();
  static void checkEggsCollision();
  static void drawMyBike();
  static void drawAttempts();
  /// Whether some opponent with a recorded race is still running at the current race time.
  static bool anyOpponentStillRunning();

  /// Explosion frames play over this long, then the race ends.
  static constexpr double kExplosionSeconds = 0.8;
  /// Multiplayer and tournament races end at this frame index (119.6 s of race clock).
  static constexpr std::int32_t kTimeLimitFrame = 1196;
};

}  // namespace velkor
