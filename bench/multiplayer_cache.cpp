// Reading the game cache as the first synchronisation shows it: 100 cached games, each with two
// turns whose four sides hold a full race of ghost samples (1200 each), read back as records.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/PerformanceManager.hpp"

namespace {

using namespace velkor;

// Fills a cache database in a temporary folder with 100 generated games, then times reading them
// all back for one user through the database manager. The inserts come before the timed loop, so
// only the reads are measured.
DataPointsList fullGhost(int seed) {
  DataPointsList points;
  for (int i = 0; i < 1200; ++i) {
    // Values are rounded to hundredths; the seed moves the first by hundredths: frame 1 with seed
    // 5 gives (83 + 5) / 100 = 0.88.
    points.emplace_back(float(std::round(i * 83.0 + seed) / 100), float(std::round(200 + std::sin(i * 0.05) * 300) / 100),
                        float(std::round(std::sin(i * 0.11) * 250) / 100));
  }
  return points;
}

std::shared_ptr<MultiplayerGame> cachedGame(int n) {
  const std::string other = std::to_string(1000 + n);
  auto minor = std::make_shared<GameTurn>(5, 3, 2, 31.5f, 33.25f, "me", 4, 7);
  minor->setCreatorPoints(fullGhost(n));
  minor->setOponnentPoints(fullGhost(n + 1));
  auto bigger = std::make_shared<GameTurn>(6, 6, 4, 40.75f, 0.f, other, 4, 7);
  // Only the creator's side is set on this turn, so three ghosts, 3600 samples, are set per game.
  bigger->setCreatorPoints(fullGhost(n + 2));
  // The ids run from "1000_me" to "1099_me", so no two games share one.
  return std::make_shared<MultiplayerGame>(other + "_me", std::make_shared<User>("me", "Me"),
                                           std::make_shared<User>(other, "Other Player"), minor, bigger, true, 3, 2,
                                           true, 8, 8, 0.0);
}

void BM_ReadHundredCachedGamesWithFullGhosts(benchmark::State& state) {
  // The process id keeps runs going on at the same time in separate folders.
  const auto root = std::filesystem::temp_directory_path() / ("velkor-bench-cache-" + std::to_string(::getpid()));
  {
    MultiplayerLocalDB database({root / "Documents", root / "Library" / "Caches"});
    MultiplayerConfiguration settings;
    platform::RealClock clock;
    PerformanceManager performance(clock);
    MultiplayerDBManager::Environment e;
    e.database = &database;
    e.configuration = &settings;
    e.performance = &performance;
    e.clock = &clock;
    // Declared last, so it is destroyed before the database, clock and settings it was given
    // pointers to.
    MultiplayerDBManager manager(e);
    for (int n = 0; n < 100; ++n) manager.insertMultiplayerGame(cachedGame(n));
    std::size_t games = 0;
    for (auto _ : state) {
      const auto list = manager.selectAllMultiplayerGamesUserId("me");
      games = list.size();
      benchmark::DoNotOptimize(list.data());
    }
    state.counters["games"] = double(games);
  }
  // Runs after the inner block has destroyed the manager and database that use this folder.
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadHundredCachedGamesWithFullGhosts)->Unit(benchmark::kMillisecond);

}  // namespace
