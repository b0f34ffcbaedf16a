// A level as the race engine takes it: both plank lists, start and finish, and the three star
// times in use.
#pragma once

#include <vector>

#include "race/Ponto.hpp"
#include "race/Tabua.hpp"

namespace velkor {

struct RaceLevel {
  std::vector<Tabua> tabuas;
  std::vector<Tabua> tabuasRender;
  Ponto startPoint;
  Ponto finishPoint;
  float starTimes[3] = {0, 0, 0};
};

}  // namespace velkor
