// Race-seconds simulated per CPU-second: the built-in level with the most physics planks, the
// standard bike under full throttle at 60 frames a second, restarted whenever the race ends.
// Goal: at least 20,000.
#include <benchmark/benchmark.h>

#include <vector>

#include "raceflow/session/HeadlessRace.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"

namespace velkor {
namespace {

// Tries eight levels in each listed world, loading each one into the same two scratch buffers of
// kMaxPlanks and copying it out only when it beats the best so far. The outputs mundo and fase are
// written only on such a win, so the caller's starting values stand if no level has a plank.
RaceLevel highestLevel(int* mundo, int* fase) {
  RaceLevel best;
  std::vector<Tabua> tabuas(kMaxPlanks), render(kMaxPlanks);
  for (int world : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
    for (int level = 1; level <= 8; ++level) {
      std::int32_t n = 0, nr = 0;
      float fx = 0, fy = 0;
      iniciaTabuasDaFase(tabuas.data(), &n, render.data(), &nr, &fx, &fy, level, world);
      // Strictly more planks are needed to win, so the earliest of equal levels is kept and an
      // empty level is never chosen.
      if (static_cast<std::size_t>(n) <= best.tabuas.size()) continue;
      best.tabuas.assign(tabuas.begin(), tabuas.begin() + n);
      best.tabuasRender.assign(render.begin(), render.begin() + nr);
      best.startPoint = {tabuas[0].x1 + 0.5f, tabuas[0].y1};
      best.finishPoint = {fx, fy};
      *mundo = world;
      *fase = level;
    }
  }
  return best;
}

void BM_RacePhysicsThrottle(benchmark::State& state) {
  int world = 1, level = 1;
  const RaceLevel raceLevel = highestLevel(&world, &level);
  const std::vector<ScriptedInput> throttleScript{{0, ScriptedInput::Kind::Touch, 500, 100, 0}};
  constexpr double kDt = 1.0 / 60;
  HeadlessRace headless;
  headless.startRace(raceLevel, world, level, 0, 568, 320);
  std::int64_t frame = 0;
  std::int64_t total = 0;
  int restarts = 0;
  for (auto _ : state) {
    // The increment has already happened when the limit is tested: the call given frame 7200
    // leaves 7201 and ends the race, just over 120 simulated seconds. The count then returns to 0,
    // so each race is fed the same frame numbers as the first.
    if (headless.runFrame(frame++, kDt, throttleScript) != HeadlessRace::FrameOutcome::Running || frame > 7200) {
      state.PauseTiming();
      headless.startRace(raceLevel, world, level, 0, 568, 320);
      frame = 0;
      ++restarts;
      state.ResumeTiming();
    }
    ++total;
  }
  // The rate divides simulated seconds by the CPU time of the timed part, which leaves the paused
  // restarts out. For example, 60,000 frames are 1,000 race seconds; done in 0.05 CPU seconds they
  // give 20,000.
  state.counters["race_s_per_cpu_s"] = benchmark::Counter(static_cast<double>(total) * kDt, benchmark::Counter::kIsRate);
  state.SetLabel("world " + std::to_string(world) + " level " + std::to_string(level) + ", " +
                 std::to_string(raceLevel.tabuas.size()) + " planks, " + std::to_string(restarts) + " restarts");
}
BENCHMARK(BM_RacePhysicsThrottle);

}  // namespace
}  // namespace velkor
