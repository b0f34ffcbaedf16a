// Where the runner's level comes from: a built-in world and level, a special-pack track, or a file
// in the binary level format. Loaded as the race's own level list would load it.
#pragma once

#include <string>

#include "raceflow/HeadlessRace.hpp"

namespace velkor::racetool {

struct Origem {
  bool temMundo = false;
  int world = 0;
  int level = 0;
  std::string arquivo;
};

/// The level, or false with a one-line reason.
bool carregaNivel(const Origem& origem, NivelDeCorrida* nivel, std::string* erro);

}  // namespace velkor::racetool
