// Race frames at 1136 x 640 on the offscreen software renderer (every layer on, see RaceFrame.hpp),
// next to a bare clear-and-present frame measured in the same run.
// Run with LP_NUM_THREADS=8 for the figure the goal is stated in (at most 6 ms above the bare frame).
#include <benchmark/benchmark.h>

#include <string>

#include "RaceFrame.hpp"
#include "platform/gl/GLES.hpp"

namespace velkor {
namespace {

using bench::kHeight;
using bench::kWidth;
using bench::surface;

void raceFrame(benchmark::State& state, int world, int level) {
  bench::RaceFrame frame(world, level);
  for (auto _ : state) {
    glViewport(0, 0, kWidth, kHeight);
    frame.draw();
    surface().present();
  }
  state.counters["planks"] = std::max(frame.race().numTabuas, frame.race().numTabuasRender);
}

void BM_BareFrame(benchmark::State& state) {
  surface().makeCurrent();
  for (auto _ : state) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    surface().present();
  }
}

void BM_RaceFrameWorld1Level1(benchmark::State& state) { raceFrame(state, 1, 1); }

void BM_RaceFrameLargestLevel(benchmark::State& state) {
  const std::pair<int, int> largest = bench::largestLevel();
  state.SetLabel("world " + std::to_string(largest.first) + " level " + std::to_string(largest.second));
  raceFrame(state, largest.first, largest.second);
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameWorld1Level1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
