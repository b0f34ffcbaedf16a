// What an analytics event costs its caller on the main thread: the façade hands the event to
// both back ends (the service client's JSON-lines file and the in-house session over its SQLite
// store), whose work is queued. The goal is 10 µs or less per event. The queued work is drained
// outside the timed region every 256 events, so the queues stay short as in play; a fixed count of
// events keeps the untimed store work (one SQLite write per event) short.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "config/GameAnalytics.hpp"
#include "config/OrbAnalyticsSession.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/JsonLinesAnalyticsServiceClient.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/system/Pasteboard.hpp"

using namespace velkor;

namespace {

struct BenchRun {
  BenchRun() {
    root = std::filesystem::temp_directory_path() / ("velkor-bench-analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    defaults = std::make_unique<platform::UserDefaults>(root / "Preferences" / "velkor.plist");
    keychain = std::make_unique<platform::Keychain>(root / "Keychain");
    pasteboard = std::make_unique<platform::Pasteboard>(root / "Pasteboards");
    client = std::make_unique<platform::JsonLinesAnalyticsServiceClient>(root / "service.jsonl", clock);
    OrbAnalyticsSession::Environment env;
    env.folders = {root / "Application Support", root / "Caches"};
    env.defaults = defaults.get();
    env.keychain = keychain.get();
    env.pasteboard = pasteboard.get();
    env.clock = &clock;
    env.bundleIdentifier = "org.velkor.bench";
    env.shortVersion = "1.0";
    session = std::make_unique<OrbAnalyticsSession>(std::move(env));
    analytics = std::make_unique<GameAnalytics>(defaults.get(), GameAnalytics::BackEnds{client.get(), session.get()});
    analytics->setFlurryID("bench-key");
    analytics->startSessionWithFirstSession(true);
    session->waitUntilIdle();
  }
  ~BenchRun() {
    analytics.reset();
    session.reset();
    client.reset();
    std::filesystem::remove_all(root);
  }
  void drain() {
    session->waitUntilIdle();
    client->flush();
  }

  std::filesystem::path root;
  platform::ManualClock clock{800000000.0};
  std::unique_ptr<platform::UserDefaults> defaults;
  std::unique_ptr<platform::Keychain> keychain;
  std::unique_ptr<platform::Pasteboard> pasteboard;
  std::unique_ptr<platform::JsonLinesAnalyticsServiceClient> client;
  std::unique_ptr<OrbAnalyticsSession> session;
  std::unique_ptr<GameAnalytics> analytics;
};

void BM_EventWithParameters(benchmark::State& state) {
  BenchRun run;
  const platform::PlistValue::Dictionary params = {
      {"LevelDesc", 20}, {"Bike", "Nivlo"}, {"LevelType", "Normal"}, {"TotalAttempts", 3}};
  std::size_t sent = 0;
  for (auto _ : state) {
    run.analytics->record("StartLevel", params);
    if (++sent % 256 == 0) {
      state.PauseTiming();
      run.drain();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EventWithParameters)->Unit(benchmark::kMicrosecond)->Iterations(1024);

void BM_PlainEvent(benchmark::State& state) {
  BenchRun run;
  std::size_t sent = 0;
  for (auto _ : state) {
    run.analytics->record("Saiu do Jogo", std::nullopt);
    if (++sent % 256 == 0) {
      state.PauseTiming();
      run.drain();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PlainEvent)->Unit(benchmark::kMicrosecond)->Iterations(1024);

}  // namespace
