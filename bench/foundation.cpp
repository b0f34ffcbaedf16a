// Foundation layer benchmarks: queue hops and save-file property lists.
#include <benchmark/benchmark.h>

#include <atomic>

#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SerialQueue.hpp"

using namespace velkor::platform;

// One block posted to the main queue and run by the next pump.
static void BM_MainQueueDispatch(benchmark::State& state) {
  RunLoop loop(std::make_shared<ManualClock>());
  int ran = 0;
  for (auto _ : state) {
    loop.queue().async([&] { ++ran; });
    loop.pump();
  }
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_MainQueueDispatch);

// A block handed to a serial queue's thread and waited for.
static void BM_SerialQueueHop(benchmark::State& state) {
  RunLoop loop(std::make_shared<ManualClock>());
  SerialQueue queue("bench.serial", &loop);
  int ran = 0;
  for (auto _ : state) queue.sync([&] { ++ran; });
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_SerialQueueHop);

// Background work that reports back: serial queue, then the main queue, pumped until it arrives.
static void BM_SerialQueueRoundTripToMain(benchmark::State& state) {
  RunLoop loop(std::make_shared<RealClock>());
  SerialQueue queue("bench.roundtrip", &loop);
  for (auto _ : state) {
    bool back = false;
    queue.async([&] { loop.queue().async([&] { back = true; }); });
    loop.runUntil([&] { return back; }, 10.0);
  }
}
BENCHMARK(BM_SerialQueueRoundTripToMain);

// A progress-like save array: 200 level records.
static PlistValue saveArray() {
  PlistValue::Array levels;
  for (int i = 0; i < 200; ++i) {
    PlistValue level;
    level["estrelas"] = i % 4;
    level["melhorTempo"] = 30.0 + i * 0.37;
    level["desbloqueado"] = i % 3 != 0;
    level["jogadas"] = i * 7;
    level["fase"] = "fase_" + std::to_string(i);
    levels.push_back(std::move(level));
  }
  PlistValue save;
  save["records"] = std::move(levels);
  return save;
}

static void BM_SaveArrayWrite(benchmark::State& state) {
  const auto format = static_cast<PropertyList::Format>(state.range(0));
  const PlistValue save = saveArray();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = PropertyList::serialize(save, format).value().size();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(format == PropertyList::Format::Xml ? "xml" : "binary");
}
BENCHMARK(BM_SaveArrayWrite)->Arg(0)->Arg(1);

static void BM_SaveArrayRead(benchmark::State& state) {
  const auto format = static_cast<PropertyList::Format>(state.range(0));
  const Bytes encoded = PropertyList::serialize(saveArray(), format).value();
  for (auto _ : state) benchmark::DoNotOptimize(PropertyList::parse(encoded).value().size());
  state.SetLabel(format == PropertyList::Format::Xml ? "xml" : "binary");
}
BENCHMARK(BM_SaveArrayRead)->Arg(0)->Arg(1);
