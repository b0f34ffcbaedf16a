// Ghost JSON form of a full race (1200 frames): writing, reading, and both together (the goal for
// both together is 0.2 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "progress/DadosCorrida.hpp"

namespace {

velkor::DadosCorrida fullRace() {
  std::vector<velkor::MotoFantasma> frames(velkor::kMaxGhostFrames);
  for (int i = 0; i < velkor::kMaxGhostFrames; ++i) {
    // A bike moving along hilly ground, values rounded to hundredths as recorded.
    const double x = i * 0.83, y = 2 + std::sin(i * 0.05) * 3, a = std::sin(i * 0.11) * 2.5;
    frames[i] = {{float(std::round(x * 100) / 100), float(std::round(y * 100) / 100)},
                 float(std::round(a * 100) / 100)};
  }
  return velkor::DadosCorrida(frames.data(), velkor::kMaxGhostFrames, 119.9f, 3);
}

void BM_GhostJsonEncode(benchmark::State& state) {
  const auto race = fullRace();
  for (auto _ : state) benchmark::DoNotOptimize(race.dataFrames());
}
BENCHMARK(BM_GhostJsonEncode)->Unit(benchmark::kMicrosecond);

void BM_GhostJsonDecode(benchmark::State& state) {
  const auto json = fullRace().dataFrames();
  for (auto _ : state) {
    benchmark::DoNotOptimize(velkor::DadosCorrida::initWithJSONData(json, 119.9, 3));
  }
}
BENCHMARK(BM_GhostJsonDecode)->Unit(benchmark::kMicrosecond);

void BM_GhostJsonRoundTrip(benchmark::State& state) {
  const auto race = fullRace();
  for (auto _ : state) {
    const auto json = race.dataFrames();
    benchmark::DoNotOptimize(velkor::DadosCorrida::initWithJSONData(json, 119.9, 3));
  }
}
BENCHMARK(BM_GhostJsonRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
