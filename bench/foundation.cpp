// Foundation layer benchmarks.
#include <benchmark/benchmark.h>

#include "platform/foundation/Clock.hpp"

static void BM_ManualClockRead(benchmark::State& state) {
  velkor::platform::ManualClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(clock.now());
}
BENCHMARK(BM_ManualClockRead);
