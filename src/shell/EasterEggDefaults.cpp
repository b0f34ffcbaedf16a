#include "shell/EasterEggDefaults.hpp"

namespace velkor {
namespace {

struct Egg {
  int id, world, level;
  double px, py;
};

constexpr Egg kEggs[] = {
    {0, 1, 5, 11.54, 5.28},   {1, 2, 6, 33.51, 6.42},    {2, 3, 8, 22.89, -2.7},   {3, 4, 6, 35.27, 9.8},
    {4, 5, 4, 22.87, -2},     {5, 6, 3, 3.93, -1.6},     {6, 7, 8, 16.35, 3.1},    {7, 8, 8, 17.5, -3.6},
    {8, 9, 8, 11.45, -0.3},   {9, 10, 3, 31, -5.5},      {10, 11, 6, 5.4, -8.1},   {11, 12, 4, 6.15, 9.4},
    {12, 18, 6, -3.9, -5.8},  {13, 17, 7, 60.5, -2.1},   {14, 16, 8, 25.64, -3.58}, {15, 15, 4, 21.65, -17.83},
    {16, 13, 8, 13.24, -0.37}, {17, 14, 5, 15.54, 3.4},  {18, 19, 1, 29, 0},       {19, 19, 2, 7.94, -2.8},
    {20, 19, 3, 6.77, -3.27}, {21, 19, 4, -8.32, 0.44},  {22, 19, 5, 9.06, -13.51}, {23, 19, 6, 6.73, -0.4},
    {24, 19, 7, 1.35, -0.33}, {25, 19, 8, -0.43, 0.01},
};

}  // namespace

platform::PlistValue::Array EasterEggDefaults::placements() {
  platform::PlistValue::Array out;
  for (const Egg& e : kEggs) {
    out.push_back(platform::PlistValue::Dictionary{
        {"id", e.id}, {"w", e.world}, {"l", e.level}, {"px", e.px}, {"py", e.py}});
  }
  return out;
}

}  // namespace velkor
