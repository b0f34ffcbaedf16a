// A level put into a race world as a level start leaves it for the frame step: the track and its
// bounds, the bike at rest on the start, the camera on it, the race ready and waiting for a touch.
#pragma once

#include <span>

#include "race/Ponto.hpp"
#include "race/RaceStep.hpp"
#include "race/RaceWorld.hpp"
#include "race/Tabua.hpp"

namespace velkor {

/// What of a level the engine races on: its planks, their drawing copy (empty where the level is
/// drawn from its planks), the start point and the finish.
struct LevelTrack {
  std::span<const Tabua> tabuas;
  std::span<const Tabua> tabuasRender;
  Ponto startPoint;
  Ponto finishPoint;
};

/// Puts the track into a world that is as a race starts (every other field as `RaceWorld` makes
/// it), named world/level, with the normal or the long (hog-style) bike, in a race view of that
/// size; `step` computes the plank extents and the level's bounds and builds its grids for it.
/// Planks beyond the lists' capacity are dropped.
void putLevelIntoWorld(RaceWorld& w, RaceStep& step, const LevelTrack& track, int world, int level, bool hogStyle,
                       float viewWidth, float viewHeight);

}  // namespace velkor
