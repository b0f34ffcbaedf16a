// The race scene of one display frame, back to front: sky, fireworks, far and near hills, solid
// ground and planks, finish flag, eggs, the player's own ghost, the opponents, the player's bike
// and the crash explosion, with the multiplayer attempts row on top. Drawing decides nothing: the
// race session has run the frame's rules before.
#pragma once

#include <cstdint>

#include "race/draw/RaceDrawView.hpp"

namespace velkor {

class RaceScene {
 public:
  /// Texture and drawing state for a new level: every texture deleted, the fixed GL state set, the
  /// background atlas (and in the paid edition the solid ground) loaded, the atlas bound.
  static void setUpDrawing(const RaceDrawSetup& setup);
  /// Whether `setUpDrawing` last ran in the GL context now current: GL state is per context, so a
  /// new race screen's context needs it again even for the level already loaded.
  static bool drawingReadyForCurrentContext();
  /// The whole scene of one frame.
  static void draw(const RaceDrawView& view);
  /// The frame's view matrix; the background clears the picture where it does not cover it.
  static void drawSetup(const RaceWorld& world);
  static void drawChegada(const RaceWorld& world);
  static void drawEggs(const RaceDrawView& view);
  static void drawMyBike(const RaceDrawView& view);
  static void drawAttempts(const RaceDrawView& view);
};

}  // namespace velkor
