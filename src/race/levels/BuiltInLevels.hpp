// The 96 built-in levels (worlds 1 to 10, 13 and 14, levels 1 to 8): each a fixed list of
// builder steps, run every time the level is loaded to fill the race's plank lists.
#pragma once

#include "race/Tabua.hpp"
#include "race/levels/LevelStep.hpp"

#include <cstdint>
#include <span>

namespace velkor {

/// Worlds 1 to 10, 13 and 14.
bool isBuiltInWorld(int world);

/// The steps of a built-in level; empty for a level outside 1 to 8 or a world not built in.
std::span<const LevelStep> builtInLevelSteps(int world, int level);

/// Builds a level into the physics list and its prepared drawing copy (both at least
/// kMaxPlanks records) and sets the finish point to the start of the last plank. Answers 1 for
/// a built-in world, whatever the level, and 0 otherwise; a world not built in leaves the
/// drawing copy, its count and the finish point as they were, and a level outside 1 to 8 of a
/// built-in world builds no plank and leaves the finish point as it was.
int iniciaTabuasDaFase(Tabua* tabuas, std::int32_t* numTabuas, Tabua* tabuasRender,
                       std::int32_t* numTabuasRender, float* finishX, float* finishY, int level, int world);

/// Whether a world is built in, found by building its level 0 on scratch lists; nothing of the
/// race changes.
bool existeMundo(int world);

}  // namespace velkor
