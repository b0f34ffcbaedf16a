/*
 * Fetches a track's hex text, decodes it to bytes, reads those into a level, then stamps the level
 * with its id and star times. The text and the times come from two separate lookups by world and
 * level, so a track missing from the time table still loads. Nothing is kept between calls.
 */
#include "raceflow/session/SpecialPackLoader.hpp"

#include "race/levels/SpecialPackTracks.hpp"
#include "common/NSStringConversion.hpp"
#include "userlevels/LevelImporter.hpp"

#include <array>
#include <cstdio>

namespace velkor {

namespace {

constexpr float kOneStarTime = 60.0f;
constexpr float kKeep = -1.0f;  // the track's own time stays

struct PackTimes {
  float twoStars;
  float threeStars;
};

struct WorldPackTimes {
  int world;
  std::array<PackTimes, 8> levels;
};

constexpr float k_ = kKeep;

// Each row lists levels 1 to 8 in order, two-star time before three-star time. World 11, level 1
// keeps its own two-star time and takes 17.5 for three stars; world 15, level 8 keeps both.
constexpr std::array<WorldPackTimes, 10> kPackTimes{{
    {11, {{{k_, 17.5f}, {k_, 23}, {k_, 16.2f}, {k_, 20.2f}, {k_, 14.8f}, {k_, 11.4f}, {k_, 16.9f}, {23.4f, 19.4f}}}},
    {12, {{{17, 15.5f}, {24, 13}, {11.1f, 9.3f}, {18.9f, 15.5f}, {24.1f, 19.2f}, {12, 10}, {25, 17.1f}, {15, 13}}}},
    {15, {{{k_, 17}, {k_, 15.8f}, {k_, 19.2f}, {k_, 19.6f}, {k_, 16.1f}, {k_, 20}, {k_, 10.5f}, {k_, k_}}}},
    {16, {{{36, 30}, {16, 12.5f}, {24, 21.5f}, {16, 13.3f}, {32, 29}, {25.5f, 18.9f}, {13, 9}, {33, 24.7f}}}},
    {17, {{{14, 12.5f}, {16, 14.4f}, {24, 22.2f}, {13, 10}, {22, 18}, {26, 23.6f}, {25, 17.5f}, {19, 17.3f}}}},
    {18, {{{19.8f, 16.9f}, {14.7f, 12.9f}, {14.7f, 13.1f}, {12.5f, 10.5f}, {17.2f, 11.2f}, {12.1f, 9.7f},
           {18.7f, 15.8f}, {16.2f, 13.8f}}}},
    {19, {{{20.52f, 16.26f}, {8.82f, 6.98f}, {19.6f, 15.53f}, {26, 9.9f}, {23.71f, 15.2f}, {20.5f, 9.4f},
           {34.06f, 26.98f}, {11.26f, 8.92f}}}},
    {20, {{{13, 9.5f}, {12, 10.6f}, {22, 19.5f}, {17, 16}, {17.5f, 16.1f}, {11, 9.3f}, {15.3f, 12.1f}, {13.9f, 10.5f}}}},
    {21, {{{20, 16.5f}, {16, 14.3f}, {18, 15.5f}, {23, 18.8f}, {13.8f, 12.7f}, {7.5f, 6}, {14.5f, 12}, {15.5f, 13.5f}}}},
    {22, {{{13.1f, 11.5f}, {20, 16.3f}, {15.5f, 13.5f}, {22, 19}, {15, 10}, {14, 11}, {21, 15.5f}, {10.5f, 8}}}},
}};

// Levels count from 1 and the array from 0, so world 11, level 8 reads levels[7], 23.4 and 19.4.
// The range check comes first, because the index is not checked again; an unlisted world gives
// null.
const PackTimes* packTimes(int world, int level) {
  if (level < 1 || level > 8) return nullptr;
  for (const WorldPackTimes& entry : kPackTimes) {
    if (entry.world == world) return &entry.levels[static_cast<std::size_t>(level - 1)];
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<LevelData> SpecialPackLoader::loadTrackForWorld(int world, int level) {
  const auto read = LevelImporter::levelFromData(getDataForTrackByWorld(world, level));
  if (!read) return nullptr;
  std::shared_ptr<LevelData> levelData = read.value();
  levelData->setLevelId(createTrackIdByWorld(world, level));
  setTimeForStarsByWorld(world, level, *levelData);
  return levelData;
}

std::vector<std::uint8_t> SpecialPackLoader::getDataForTrackByWorld(int world, int level) {
  return NSStringConversion::decodeFromHexadecimal(specialPackTrackText(world, level));
}

std::string SpecialPackLoader::createTrackIdByWorld(int world, int level) {
  char id[32];
  // %02d pads but never cuts, so world 100 gives "w100". Two ints of 11 characters each need 26
  // bytes with the terminator, which fits.
  std::snprintf(id, sizeof id, "w%02d_l%02d", world, level);
  return id;
}

void SpecialPackLoader::setTimeForStarsByWorld(int world, int level, LevelData& levelData) {
  float twoStars = levelData.twoStarTime();
  float threeStars = levelData.threeStarTime();
  if (const PackTimes* times = packTimes(world, level)) {
    // The exact float comparison holds because kKeep is stored and compared without arithmetic.
    // World 12, level 1 ends with 60, 17 and 15.5.
    if (times->twoStars != kKeep) twoStars = times->twoStars;
    if (times->threeStars != kKeep) threeStars = times->threeStars;
  }
  levelData.setOneStarTime(kOneStarTime);
  levelData.setTwoStarTime(twoStars);
  levelData.setThreeStarTime(threeStars);
}

}  // namespace velkor
