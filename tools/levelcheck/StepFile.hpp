// Level step files: the readable form of a level design, one builder step a line, built with the
// same track builders as the built-in levels.
//   mode M
//   poly X0 Y0 DX DY ...        opening polyline from an absolute point
//   append GX GY DX DY ...      polyline whose first point is the gap from the last plank's end
//   arc N SX SY EX EY R A       circular arc, reference as offsets from the last plank's end
//   ellipse SX SY EX EY R A V   25-plank arc with vertical scale V
//   round N R A                 joint rounding over the last N planks
//   stars ONE TWO THREE         star times kept in a pack track's header (ignored for built-ins)
// Blank lines and lines starting with # are skipped.
#pragma once

#include <string>
#include <vector>

#include "raceflow/session/HeadlessRace.hpp"

namespace velkor::levelcheck {

struct StepLevel {
  std::vector<Tabua> tabuas;
  float stars[3] = {60, 40, 30};  // one, two, three stars
};

/// Builds the planks of a step file's text; false with a message naming the line on bad input or
/// when the level does not fit the race's plank list.
bool buildSteps(const std::string& text, StepLevel* level, std::string* error);

/// The level as a pack track: start half a unit into the first plank, finish at the start of the
/// last plank.
RaceLevel raceLevelOf(const StepLevel& level);

}  // namespace velkor::levelcheck
