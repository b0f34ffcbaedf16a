// A synchronisation of a player's 95 games, each with a ghost of 600 frames a side, against the
// local cloud table server (and our token server): the opponent read, twelve batch reads without
// ghosts, and, the cache being empty, twelve batch reads of the whole games. Reported: the wall
// time of a whole synchronisation, the table requests it made, and our own CPU time (every
// thread of this process, the servers not counted) per game decoded.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace velkor;

// Cloud wires the synchroniser to local table, queue and token servers and seeds one game per
// opponent; this happens once, before any timing. Each pass then empties the local cache, starts a
// synchronisation and blocks until its queue is idle. Progress comes back through Counting, whose
// totals give the request estimate and the number of games the CPU time is divided by.
constexpr int kOpponents = 95;
constexpr int kFrames = 600;

// Only the difference between two readings is useful. Time a thread spends blocked, such as
// waiting for a server's answer, adds nothing.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The seed shifts the first value and the phase of the third, so ghosts with different seeds
// differ. Seed 3 at frame 10 gives 3.7 + 3 = 6.7, then 2 + 1.1 = 3.1, then 73 % 63 = 10, so 1.0 -
// 3.1 = -2.1.
DataPointsList ghost(int seed) {
  DataPointsList points;
  for (int i = 0; i < kFrames; ++i) {
    points.emplace_back(static_cast<float>(i) * 0.37f + static_cast<float>(seed), 2.f + static_cast<float>(i % 40) * 0.11f,
                        static_cast<float>((i * 7 + seed) % 63) * 0.1f - 3.1f);
  }
  return points;
}

struct Counting final : GameLevelManagerReceiveGameDelegate {
  void handleReceiveGame(const std::shared_ptr<MultiplayerGame>&, const std::string&) override {
    // A game delivered both without and with its ghosts counts twice here, so the CPU figure is
    // per delivery, not per distinct game.
    ++games;
    if (finished) ++wholeGames;
  }
  void handleRemoveGamesWithoutOponnent(const std::vector<std::string>&) override {}
  void handleUpdateInterface(int done, int, const std::string&) override {
    // A call with nothing done yet is not a batch and must not add a request.
    if (done > 0) ++batches;
  }
  void handleTotalWins(int) override {}
  // Marks the switch from the batches without ghosts to the whole games. It is never reset, so
  // each pass needs a fresh Counting.
  void handleFinishedSyncingForUserId(const std::string&) override { finished = true; }
  // Only the sync queue's thread counts. The whole games come after the end of the batches
  // without ghosts.
  int games = 0;
  int batches = 0;
  int wholeGames = 0;
  bool finished = false;
};

// Member order matters: destruction runs in reverse, so sync, logic and store go before the
// database, queues and settings whose raw pointers they were handed. The folder must also come
// before the keychain and database built on its paths.
struct Cloud {
  test::TokenVendingServer tokens;
  std::unique_ptr<test::LocalServer> table = test::LocalServer::cloudTable();
  std::unique_ptr<test::LocalServer> queue = test::LocalServer::queue();
  test::TempDir dir;
  platform::Keychain keychain{dir / "Keychain"};
  platform::ServiceSettings settings;
  PerformanceManager performance;
  std::unique_ptr<AmazonClientManager> manager;
  MultiplayerLocalDB database{MultiplayerLocalDB::Folders{dir / "Documents", dir / "Caches"}};
  MultiplayerConfiguration configuration;
  GameThreadManager queues;
  platform::SerialQueue main{"bench.main"};
  std::unique_ptr<MultiplayerDBManager> store;
  std::unique_ptr<GameSessionLogic> logic;
  std::unique_ptr<GameSyncronizer> sync;

  Cloud() {
    tokens.start();
    const auto q = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
    settings.set("credential_host", tokens.host());
    settings.set("cloud_table_host", table->endpoint());
    AmazonClientManager::Collaborators c;
    c.keychain = &keychain;
    c.settings = &settings;
    c.performance = &performance;
    manager = std::make_unique<AmazonClientManager>(c);
    MultiplayerDBManager::Environment e;
    e.database = &database;
    e.configuration = &configuration;
    e.performance = &performance;
    e.queues = &queues;
    e.mainQueue = &main;
    store = std::make_unique<MultiplayerDBManager>(e);
    // The seeding below and the synchroniser share these collaborators, so both reach the same
    // local table server.
    const CloudTablesCollaborators cloud{manager.get(), &settings, &performance, {}, store.get(), &configuration};
    GameSessionLogic::Environment l;
    l.cloud = cloud;
    l.store = store.get();
    l.configuration = &configuration;
    logic = std::make_unique<GameSessionLogic>(l);
    GameSyncronizer::Environment s;
    s.queues = &queues;
    s.logic = logic.get();
    s.store = store.get();
    s.cloud = cloud;
    s.mainQueue = &main;
    sync = std::make_unique<GameSyncronizer>(s);

    const DynamoUserDao users(cloud);
    const DynamoGameSessionDao games(manager.get(), &settings);
    for (int i = 0; i < kOpponents; ++i) {
      // Gives "10000" up to "100094", all distinct, so every opponent gets a game key of its own.
      const std::string other = "1000" + std::to_string(i);
      users.associateOpponent("555", other);
      auto turn = std::make_shared<GameTurn>(1, 1, 1, 20.f + static_cast<float>(i), 21.f, "555", 4, 5);
      turn->setCreatorPoints(ghost(i));
      // Neighbouring seeds keep the two sides of a turn different.
      turn->setOponnentPoints(ghost(i + 1));
      const MultiplayerGame game(MultiplayerUtils::getTableItemKey("555", other), std::make_shared<User>("555", "Me"),
                                 std::make_shared<User>(other, "Opponent Player"), turn, nullptr, true, 1, 0, true, 8,
                                 8, 0.0);
      const auto item = SerializedClassesHelper::createDictionaryFromGame(game, nullptr);
      platform::Item attributes;
      // Every field is stored as a string attribute, whatever it holds.
      for (const auto& [name, value] : *item) attributes[name] = platform::AttributeValue::string(value);
      games.put(game.getGameId(), item->at("md5"), attributes, "555", false, false);
    }
  }
};

void BM_SynchroniseNinetyFiveGamesWithGhosts(benchmark::State& state) {
  // Static, so a repeated run of this benchmark reuses the seeded servers instead of writing the
  // games again.
  static Cloud cloud;
  double cpu = 0;
  int decoded = 0;
  int requests = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // An empty cache: every game is read again whole, ghosts included.
    cloud.store->deleteMultiplayerGamesNotIn({}, "555");
    Counting counting;
    state.ResumeTiming();
    const double before = cpuSeconds();
    cloud.sync->syncAllGames("555", &counting);
    // The synchroniser holds a pointer to counting, a local of this pass: leaving the loop body
    // before the queue is idle would let callbacks reach a dead object. The wait also makes its
    // totals final before they are read.
    cloud.sync->waitUntilIdle();
    cpu += cpuSeconds() - before;
    decoded += counting.games;
    // The opponent read, one read per batch without ghosts and one per batch of whole games.
    const int batch = GameSyncronizer::batchSize(kOpponents);
    // Derived from the callbacks, not observed at the server. The division rounds up so that a
    // partly filled last batch counts: with batches of 8, 95 whole games make (95 + 7) / 8 = 12
    // reads, and 1 + 12 + 12 = 25 requests.
    requests += 1 + counting.batches + (counting.wholeGames + batch - 1) / batch;
  }
  // The totals run over all passes; kAvgIterations divides them by the number of passes.
  state.counters["requests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
  state.counters["games_decoded"] = benchmark::Counter(decoded, benchmark::Counter::kAvgIterations);
  // Already a ratio over all passes, so it is not averaged again; 0 when nothing was decoded.
  state.counters["cpu_us_per_game"] = decoded ? cpu / decoded * 1e6 : 0;
}
// Wall time is needed because the work runs on other threads while this one mostly waits, which
// its own CPU time would not show.
BENCHMARK(BM_SynchroniseNinetyFiveGamesWithGhosts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
