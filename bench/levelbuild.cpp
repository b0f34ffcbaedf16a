// Time of a level build: the built-in level with the most planks (its steps, the drawing copy and
// the two drawing passes, as a level start runs them) and the largest special-pack track (hex
// decoding and reading). Goal: at most 0.2 ms for the built-in build.
#include <benchmark/benchmark.h>

#include <vector>

#include "raceflow/SpecialPackLoader.hpp"
#include "race/levels/BuiltInLevels.hpp"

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

}  // namespace
}  // namespace velkor
