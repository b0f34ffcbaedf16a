/*
 * Holds the target times per world and level, scales them for the race and grades a finished race
 * against them. A lookup picks the world's block and then the level's entry, and scaling rounds
 * each time to a tenth of a second. Grading rounds to tenths as well, so both sides are compared
 * at the same precision.
 */
#include "race/levels/StarTimes.hpp"

#include <array>
#include <cmath>

namespace velkor {

namespace {

using WorldBlock = std::array<StarTimes, 8>;

struct WorldStarTimes {
  int world;
  WorldBlock levels;
};

// Each triple is in the order one, two, three stars, from the longest time to the shortest;
// grading relies on that order. Levels follow their number, so the first triple of a row is level
// 1.
constexpr std::array<WorldStarTimes, 12> kStarTimes{{
    {1, {{{20, 14, 10}, {18, 16, 14}, {22, 17, 14}, {18, 13, 11}, {20, 16, 12}, {24, 20, 16}, {18, 14, 9.8f}, {25, 19, 13}}}},
    {2, {{{17, 12, 9}, {25, 16, 13}, {24, 19, 16}, {20, 16, 13}, {32, 25, 19}, {25, 18, 13}, {40, 25, 20}, {30, 21, 16}}}},
    {3, {{{27, 20, 17.5f}, {28, 19, 16}, {30, 24, 20}, {28, 20, 16}, {32, 24, 20.5f}, {32, 24, 20.3f}, {34, 25, 21.5f}, {18, 14, 11.7f}}}},
    {4, {{{13.5f, 10.5f, 8.5f}, {20, 13, 10}, {23, 18, 13}, {30, 25, 22}, {25, 21, 18}, {20, 16, 14}, {30, 18, 12}, {39, 33, 27}}}},
    {5, {{{27, 22, 19.1f}, {20, 15, 12.7f}, {28, 23, 20.4f}, {20, 15, 12.9f}, {28, 18, 13}, {20, 12.5f, 10}, {45, 32, 23}, {23, 18, 16}}}},
    {6, {{{23, 19, 15.2f}, {29, 20, 17}, {30, 22, 19}, {25, 18, 15.5f}, {32, 25, 20}, {22, 17, 14.3f}, {20, 12, 10.5f}, {35, 14, 11}}}},
    {7, {{{15, 12, 9.6f}, {17, 13.5f, 11.5f}, {19, 15, 13.7f}, {17, 14.5f, 13.3f}, {13, 10.9f, 10.2f}, {22, 17.5f, 15}, {15, 11, 7.9f}, {15, 12.3f, 8}}}},
    {8, {{{32, 24, 22.1f}, {20, 15, 13.8f}, {17, 11, 5.5f}, {25, 18, 16.6f}, {24, 16.5f, 11.2f}, {31, 26, 22.2f}, {35, 15, 7.2f}, {32, 24.2f, 22.2f}}}},
    {9, {{{24, 20.5f, 17.9f}, {17, 14.2f, 12.7f}, {22, 16, 14.1f}, {22, 17, 14.1f}, {25, 20.6f, 16.3f}, {22.5f, 18.7f, 10.9f}, {28, 22.5f, 17.8f}, {18, 11.5f, 7.6f}}}},
    {10, {{{16, 12.5f, 11.5f}, {38, 32, 28.6f}, {26, 17, 14}, {32, 25.8f, 19.2f}, {22.2f, 17.9f, 13.1f}, {26, 17, 14.5f}, {26, 17, 8.5f}, {19, 12.9f, 11.9f}}}},
    {13, {{{15.5f, 12.6f, 10.5f}, {25, 21.8f, 16.7f}, {21, 16.5f, 14.3f}, {22, 17.5f, 14.3f}, {24, 19.5f, 17.5f}, {23, 18.5f, 16}, {19, 14, 11.7f}, {33, 29.8f, 26}}}},
    {14, {{{19, 16.5f, 15}, {21, 17.5f, 16.7f}, {16, 13, 11.5f}, {16.5f, 13.5f, 11.5f}, {30, 24, 22}, {21, 17, 13.7f}, {19, 15.1f, 13.6f}, {27.5f, 24, 20.7f}}}},
}};

// The search goes by the stored world number, not by position, because the numbering jumps from 10
// to 13. World 11, for example, matches no row and gets the first one.
const WorldBlock& blockOfWorld(int world) {
  for (const WorldStarTimes& entry : kStarTimes) {
    if (entry.world == world) return entry.levels;
  }
  return kStarTimes.front().levels;
}

// Gives a whole number of tenths, still as a float: 10.74 s becomes 107 and 10.76 s becomes 108.
float tenths(float seconds) { return std::round(seconds * 10.0f); }

}  // namespace

StarTimes builtInStarTimes(int world, int level) {
  // This check also keeps the index below within the eight entries, as level - 1 then lies between
  // 0 and 7.
  if (level < 1 || level > 8) return {0.0f, 0.0f, 0.0f};
  return blockOfWorld(world)[static_cast<std::size_t>(level - 1)];
}

float scaleStarTime(float tableTime) {
  // The product is taken in double and only then narrowed, so 15 s gives 160.5 tenths and
  // rounds up to 16.1 s.
  const float scaledTenths = static_cast<float>(static_cast<double>(tableTime) * 1.07 * 10.0);
  // For example, 14 s gives 149.8 tenths, which rounds to 150 and so to 15.0 s.
  return std::round(scaledTenths) / 10.0f;
}

StarTimes scaledBuiltInStarTimes(int world, int level) {
  const StarTimes table = builtInStarTimes(world, level);
  return {scaleStarTime(table.oneStar), scaleStarTime(table.twoStars), scaleStarTime(table.threeStars)};
}

int estrelasGanhas(float raceTime, float starTime1, float starTime2, float starTime3) {
  const float time = tenths(raceTime);
  // The strictest time is tested first, since a time that beats it also beats the others. With
  // star times 21.4, 15.0 and 10.7, a race of 10.74 s earns three stars (107 against 107) and one
  // of 10.76 s earns two. Comparisons with a NaN are false, so it falls through to 0.
  if (time <= tenths(starTime3)) return 3;
  if (time <= tenths(starTime2)) return 2;
  if (time <= tenths(starTime1)) return 1;
  return 0;
}

}  // namespace velkor
