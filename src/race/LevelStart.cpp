/*
 * Fills a race world for a level start: it copies the planks up to capacity, derives bounds and
 * grids from them, then sets the bike, camera and waiting state.
 */
#include "race/LevelStart.hpp"

#include <algorithm>

#include "race/Moto.hpp"

namespace velkor {

void putLevelIntoWorld(RaceWorld& w, RaceStep& step, const LevelTrack& track, int world, int level, bool hogStyle,
                       float viewWidth, float viewHeight) {
  w.world = world;
  w.level = level;
  w.viewWidth = viewWidth;
  w.viewHeight = viewHeight;
  // Capped before the copy, so `copy_n` stays within both the track's span and the world's list.
  w.numTabuas = static_cast<std::int32_t>(std::min<std::size_t>(track.tabuas.size(), kMaxPlanks));
  std::copy_n(track.tabuas.begin(), w.numTabuas, w.tabuas.begin());
  w.numTabuasRender = static_cast<std::int32_t>(std::min<std::size_t>(track.tabuasRender.size(), kMaxPlanks));
  std::copy_n(track.tabuasRender.begin(), w.numTabuasRender, w.tabuasRender.begin());
  w.finishX = track.finishPoint.x;
  w.finishY = track.finishPoint.y;
  // Must follow the plank copy: it reads `tabuas` and `numTabuas` from the world.
  step.computeBounds(w);
  w.moto = iniciaMoto(hogStyle, track.startPoint.x, track.startPoint.y);
  // A whole-race wheelie holds until the front wheel touches; the first frame has the bike on the ground.
  w.wheelieWholeRace = true;
  w.groundContact = 1.0f;
  w.zoom = 1.8f;
  w.posicaoCamera = track.startPoint;
  w.gameState = kGameStateReady;
}

}  // namespace velkor
