// Time of a level build: the built-in level with the most planks (its steps, the drawing copy and
// the two drawing passes, as a level start runs them) and the largest special-pack track (hex
// decoding and reading, then the drawing copy and passes its worlds run). Goal: at most 0.2 ms for
// the built-in build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "raceflow/session/SpecialPackLoader.hpp"
#include "race/TrackBuilders.hpp"
#include "race/TrackRenderPasses.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {
namespace {

struct Lists {
  std::vector<Tabua> planks = std::vector<Tabua>(kMaxPlanks);
  std::vector<Tabua> render = std::vector<Tabua>(kMaxPlanks);
  std::int32_t count = 0;
  std::int32_t renderCount = 0;
  float finishX = 0;
  float finishY = 0;

  void build(int world, int level) {
    iniciaTabuasDaFase(planks.data(), &count, render.data(), &renderCount, &finishX, &finishY, level, world);
  }
};

std::pair<int, int> largestBuiltInLevel() {
  Lists lists;
  std::pair<int, int> largest{1, 1};
  int most = -1;
  for (int world : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
    for (int level = 1; level <= 8; ++level) {
      lists.build(world, level);
      if (lists.renderCount > most) {
        most = lists.renderCount;
        largest = {world, level};
      }
    }
  }
  return largest;
}

void BM_BuildLargestBuiltInLevel(benchmark::State& state) {
  const auto [world, level] = largestBuiltInLevel();
  Lists lists;
  for (auto _ : state) {
    lists.build(world, level);
    benchmark::DoNotOptimize(lists.render.data());
  }
  state.SetLabel("world " + std::to_string(world) + " level " + std::to_string(level) + ", " +
                 std::to_string(lists.count) + " planks, " + std::to_string(lists.renderCount) + " drawn");
}
BENCHMARK(BM_BuildLargestBuiltInLevel)->Unit(benchmark::kMicrosecond);

void BM_LoadFallbackPackTrack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SpecialPackLoader::loadTrackForWorld(15, 1));
}
BENCHMARK(BM_LoadFallbackPackTrack)->Unit(benchmark::kMicrosecond);

std::pair<int, int> largestPackTrack() {
  std::pair<int, int> largest{11, 1};
  std::int32_t most = -1;
  for (int world : {11, 12, 15, 16, 17, 18, 19, 20, 21, 22}) {
    for (int level = 1; level <= 8; ++level) {
      const auto track = SpecialPackLoader::loadTrackForWorld(world, level);
      if (track && track->numberOfBoards() > most) {
        most = track->numberOfBoards();
        largest = {world, level};
      }
    }
  }
  return largest;
}

// As a pack world's level start builds it: every plank drawn free-standing, cut, banded, grounded.
void BM_BuildLargestPackTrack(benchmark::State& state) {
  const auto [world, level] = largestPackTrack();
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t planks = 0;
  std::int32_t count = 0;
  for (auto _ : state) {
    const auto track = SpecialPackLoader::loadTrackForWorld(world, level);
    planks = std::min(track->numberOfBoards(), kMaxPlanks);
    std::copy_n(track->boards(), planks, render.begin());
    for (std::int32_t i = 0; i < planks; ++i) render[static_cast<std::size_t>(i)].mode = 1;
    count = planks;
    picotaTabuas(&count, render.data());
    renderTabuas(count, render.data());
    renderSolo(count, render.data());
    benchmark::DoNotOptimize(render.data());
  }
  state.SetLabel("world " + std::to_string(world) + " level " + std::to_string(level) + ", " + std::to_string(planks) +
                 " planks, " + std::to_string(count) + " drawn");
}
BENCHMARK(BM_BuildLargestPackTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor
