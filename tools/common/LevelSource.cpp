/*
 * Fills a race level from one of three sources: a level file, a special-pack track or the built-in
 * levels. loadLevel picks the source from the origin, and the file and pack paths either fill the
 * level and return true or put the reason in the error string and return false. Both convert what
 * they read with raceLevelFromData; pack worlds 11 and 12 then get a second set of planks for
 * drawing.
 */
#include "LevelSource.hpp"

#include <algorithm>
#include <vector>

#include "ToolInput.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor::racetool {

namespace {

constexpr int kSpecialPackLevels = 8;

// Worlds 13 and 14 lie between the two ranges and are not pack worlds, so loadLevel sends them to
// the built-in levels.
bool isSpecialPackWorld(int world) { return world == 11 || world == 12 || (world >= 15 && world <= 22); }

bool fromFile(const std::string& path, RaceLevel* raceLevel, std::string* error) {
  std::string bytes;
  try {
    bytes = toolinput::readFile(path, "level file");
  } catch (const toolinput::UsageError& e) {
    *error = e.what();
    return false;
  }
  const auto data = LevelImporter::levelFromData(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!data) {
    *error = "bad level file " + path + ": " + data.error().describe();
    return false;
  }
  *raceLevel = raceLevelFromData(*data.value());
  return true;
}

// Worlds 11 and 12 draw a cut copy of the pack's planks, every piece free-standing.
void prepareDrawingCopy(RaceLevel* raceLevel) {
  // The buffer has the full kMaxPlanks entries because the cutting step works in place and changes
  // the count through its pointer; the resize below trims it to the final count. The level's own
  // planks are only read.
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(raceLevel->tabuas.size(), kMaxPlanks));
  std::copy_n(raceLevel->tabuas.begin(), n, render.begin());
  for (std::int32_t i = 0; i < n; ++i) render[static_cast<std::size_t>(i)].mode = 1;
  picotaTabuas(&n, render.data());
  renderTabuas(n, render.data());
  renderSolo(n, render.data());
  render.resize(static_cast<std::size_t>(n));
  raceLevel->tabuasRender = std::move(render);
}

// Level 9 of a pack world gives a null track without asking the loader, and so the error below.
bool fromSpecialPack(int world, int level, RaceLevel* raceLevel, std::string* error) {
  // The loader answers the fallback track for any level, which would race a level that is not
  // there as if it were.
  const auto data = level >= 1 && level <= kSpecialPackLevels ? SpecialPackLoader::loadTrackForWorld(world, level)
                                                              : nullptr;
  if (!data) {
    *error = "no special-pack track for world " + std::to_string(world) + " level " + std::to_string(level);
    return false;
  }
  *raceLevel = raceLevelFromData(*data);
  if (world == 11 || world == 12) prepareDrawingCopy(raceLevel);
  return true;
}

}  // namespace

bool loadLevel(const LevelOrigin& origin, RaceLevel* raceLevel, std::string* error) {
  if (!origin.hasWorld) return fromFile(origin.file, raceLevel, error);
  if (isSpecialPackWorld(origin.world)) return fromSpecialPack(origin.world, origin.level, raceLevel, error);
  return builtInRaceLevel(origin.world, origin.level, raceLevel, error);
}

}  // namespace velkor::racetool
