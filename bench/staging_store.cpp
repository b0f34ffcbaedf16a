// The two reads of the best-times table that follow every race: the pending rows the writer
// offers for upload, and the metadata of the 50 friends of one level the ranking lists. The table
// holds 20,000 rows (400 levels times 50 friends, each with a packed ghost), of which 20 pending.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/sqlite/Database.hpp"
#include "platform/system/Keychain.hpp"
#include "rankings/RDStagingLocalStorage.hpp"

namespace {

using namespace velkor;

constexpr int kLevels = 400;
constexpr int kFriends = 50;
constexpr const char* kTable = "velkor_single_player_best_times_prodSameBike";

// Turns a running level number into a key of world and level, both counted from 1 with eight
// levels to a world. Level 123 gives 123 / 8 + 1 = 16 and 123 % 8 + 1 = 4, so "16_4_004"; the 400
// levels span worlds 1 to 50.
std::string levelKey(int level) { return std::to_string(level / 8 + 1) + "_" + std::to_string(level % 8 + 1) + "_004"; }

// The filled table on disk together with the store under test. The keychain is passed to the store
// by address, so it is declared before the store and outlives it.
struct Table {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velkor-bench-staging-" + std::to_string(::getpid()));
  platform::Keychain keychain{root / "Keychain"};
  std::unique_ptr<RDStagingLocalStorage> store;

  std::unique_ptr<RDStagingLocalStorage> open() {
    RDStagingLocalStorage::Collaborators c;
    c.documents = root / "Documents";
    c.keychain = &keychain;
    return std::make_unique<RDStagingLocalStorage>(kTable, std::vector<std::string>{"player_id", "best_time_id"}, "time",
                                                   "frames", std::vector<std::string>{"bike", "hacker"}, c);
  }

  Table() {
    // Opened once and dropped at once: the inserts below go straight to the database file and
    // count on the table already being there.
    open();
    {
      // Uploaded rows in one transaction, as years of races would have left them.
      platform::Database db(RDStagingLocalStorage::databasePathForTable(kTable, root / "Documents"));
      // Without the explicit transaction SQLite would commit each of the 20,000 inserts on its
      // own, which would make the setup very slow.
      db.exec("BEGIN");
      const std::string ghost(3000, 'g');
      for (int level = 0; level < kLevels; ++level) {
        for (int f = 0; f < kFriends; ++f) {
          const std::string player = std::to_string(100000 + f);
          // The id joins player and level, such as "100007:16_4_004", so no two rows of the fill
          // share one. Pending is 0, which keeps these rows apart from the ones waiting for
          // upload.
          db.run(std::string("INSERT INTO ") + kTable +
                     " (id, player_id, best_time_id, time, frames, pending, signature, bike, hacker) "
                     "VALUES (?, ?, ?, ?, ?, 0, NULL, '4', '0')",
                 player + ":" + levelKey(level), player, levelKey(level), 30.0 + f, platform::bytesOf(ghost));
        }
      }
      db.exec("COMMIT");
    }
    // The direct connection was closed at the end of the block above, so the store opens the file
    // after the fill is committed.
    store = open();
    // The pending rows go through the store's own save instead of plain SQL. Their player "me" is
    // none of the numbered friends, so they replace no row of the fill.
    for (int level = 0; level < 20; ++level) {
      store->saveAsPending(RDStagingDataStructure::entryWithKeys({{"player_id", "me"}, {"best_time_id", levelKey(level)}},
                                                                 29.5f, std::string(3000, 'm'),
                                                                 {{"bike", "4"}, {"hacker", "0"}}));
    }
  }
  ~Table() {
    // The store is released before its files are deleted, as it would otherwise go only after this
    // body, with the directory already removed.
    store.reset();
    std::error_code error;
    std::filesystem::remove_all(root, error);
  }
};

// Built on first use and shared by both benchmarks, so the fill is paid once. Each benchmark calls
// this before its loop, which keeps the fill out of the timings.
Table& table() {
  static Table t;
  return t;
}

void BM_PendingRowsAfterARace(benchmark::State& state) {
  auto& t = table();
  for (auto _ : state) benchmark::DoNotOptimize(t.store->getPending().size());
  state.counters["rows"] = static_cast<double>(t.store->getPending().size());
}
BENCHMARK(BM_PendingRowsAfterARace)->Unit(benchmark::kMicrosecond);

void BM_MetadataOfFiftyFriendsOnOneLevel(benchmark::State& state) {
  auto& t = table();
  std::vector<RDStagingKeys> keys;
  // The keys are prepared outside the timed loop and match the fill: players 100000 to 100049, all
  // on level 123, one row for each.
  for (int f = 0; f < kFriends; ++f) keys.push_back({{"player_id", std::to_string(100000 + f)}, {"best_time_id", levelKey(123)}});
  std::size_t found = 0;
  for (auto _ : state) {
    found = t.store->getMetadatas(keys).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_MetadataOfFiftyFriendsOnOneLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
