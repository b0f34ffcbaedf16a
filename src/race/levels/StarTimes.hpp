// Target times of the built-in levels and the rule that turns a race time into 0 to 3 stars.
#pragma once

namespace velkor {

/// One level's three target times in seconds; the one-star time is the largest.
struct StarTimes {
  float oneStar;
  float twoStars;
  float threeStars;
};

/// The table entry of a built-in level before scaling. A world without a block of its own
/// takes world 1's; a level outside 1 to 8 has no entry and answers zero times.
StarTimes builtInStarTimes(int world, int level);

/// A table time as the race uses it: 7 % more, to one decimal.
float scaleStarTime(float tableTime);

/// `builtInStarTimes` with each time scaled, as a level start stores them.
StarTimes scaledBuiltInStarTimes(int world, int level);

/// Stars earned by a race time against three star times, compared in tenths of a second; a
/// time equal to a star time in tenths earns that star; a time that is not a number earns 0.
int estrelasGanhas(float raceTime, float starTime1, float starTime2, float starTime3);


}  // namespace velkor
