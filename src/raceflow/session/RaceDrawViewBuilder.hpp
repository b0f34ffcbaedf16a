// The race drawing's view of the race record: the record's physical part, plus the looks the
// shop, the tournament and the edition chose, read from the record and the drawing choices just
// before a frame is drawn.
#pragma once

#include "race/draw/RaceDrawView.hpp"

namespace velkor {

class RaceDrawingChoices;
struct RaceState;

/// What the scene draws this frame. The view refers to the record: use it before the record
/// changes again.
RaceDrawView raceDrawView(const RaceState& rs, const RaceDrawingChoices& choices, double now);
/// What the level's drawing start needs: the world, the edition and the device.
RaceDrawSetup raceDrawSetup(const RaceState& rs, const RaceDrawingChoices& choices);

/// The record's scene of this frame, drawn into the current framebuffer.
void drawRaceScene(const RaceState& rs, const RaceDrawingChoices& choices, double now);
/// The record's level textures and the fixed drawing state, in the GL context now current.
void startRaceDrawing(const RaceState& rs, const RaceDrawingChoices& choices);

}  // namespace velkor
