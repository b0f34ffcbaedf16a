// Where the runner's level comes from: a built-in world and level, a special-pack track, or a file
// in the binary level format. Loaded as the race's own level list would load it.
#pragma once

#include <string>

#include "raceflow/session/HeadlessRace.hpp"

namespace velkor::racetool {

struct LevelOrigin {
  bool hasWorld = false;
  int world = 0;
  int level = 0;
  std::string file;
};

/// The level, or false with a one-line reason.
bool loadLevel(const LevelOrigin& origin, RaceLevel* raceLevel, std::string* error);

}  // namespace velkor::racetool
