// The two passes of a level build that prepare the drawing copy of the planks: the corners of each
// plank's drawn band (mitred along connected runs) and the lower edge of the solid ground under
// each ground plank. They only write slots 4-15 and 18; drawing is done elsewhere.
#pragma once

#include <cstdint>

#include "race/Tabua.hpp"

namespace velkor {

/// Splits the list into connected runs and builds the band corners of each run.
void renderTabuas(std::int32_t count, Tabua* planks);

/// How the crossing fix of a run finds the earlier planks a band may cross: through a grid over the
/// run, or by testing every one (what the grid must answer the same as).
enum class CrossingSearch { Grid, EveryPlank };

/// Band corners and run indices of one connected run of n planks.
void renderTabuasConexas(std::int32_t n, Tabua* run, CrossingSearch search = CrossingSearch::Grid);

/// The solid ground under every rightward ground plank: down to the highest leftward plank below
/// it, or to y = -40.
void renderSolo(std::int32_t count, Tabua* planks);

/// Length of the first connected run starting at `planks` (at least 1 when count > 0).
std::int32_t runLength(const Tabua* planks, std::int32_t count);

}  // namespace velkor
