/*
 * Keeps the egg placements as a constant table and converts them on request into property-list
 * dictionaries.
 */
#include "shell/EasterEggDefaults.hpp"

namespace velkor {
namespace {

// The rows of kEggs fill these fields by position, so their order must match the table: {0, 1, 5,
// 38.28, 2.24} is egg 0 in world 1, level 5, at (38.28, 2.24). The id does not follow from the
// world: egg 12 lies in world 18.
struct Egg {
  int id, world, level;
  double px, py;
};

// Each where its level's kept run carries the chassis (tools/levelgen/eggs.py writes this table).
constexpr Egg kEggs[] = {
    {0, 1, 5, 38.28, 2.24}, {1, 2, 6, 45.6, 3.29}, {2, 3, 8, 52.81, 4.88}, {3, 4, 6, 25.08, 0.72},
    {4, 5, 4, 59.6, 2.17}, {5, 6, 3, 44.38, -0.56}, {6, 7, 8, 20.83, 0.74}, {7, 8, 8, 91.85, 4.64},
    {8, 9, 8, 29.83, 5.52}, {9, 10, 3, 53.93, 1.33}, {10, 11, 6, 34.97, 2.52}, {11, 12, 4, 28.83, 1.99},
    {12, 18, 6, 13.62, 0.98}, {13, 17, 7, 65.47, 4.92}, {14, 16, 8, 63.39, 2}, {15, 15, 4, 42.73, -3.18},
    {16, 13, 8, 52.11, -2.41}, {17, 14, 5, 42, 4.2}, {18, 19, 1, 45.46, 3.03}, {19, 19, 2, 10.56, 1.69},
    {20, 19, 3, 30.07, 1.24}, {21, 19, 4, 39.97, 1.84}, {22, 19, 5, 55.95, 1.74}, {23, 19, 6, 45.67, 2.66},
    {24, 19, 7, 119.33, 1.76}, {25, 19, 8, 11.03, 2.01},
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
