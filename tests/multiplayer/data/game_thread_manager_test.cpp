/*
 * Exercises a registry that hands out one work queue per name and a default queue for the empty
 * name. Starting a race holds the suspendable queues and takes both store locks, and going back to
 * the menu releases the locks and resumes the queues. The fixture plugs in two recording locks
 * that share one log, so the order across stores can be compared. Operations made by Log append
 * their label when they run, which turns execution order into a list. Tests hold queues with gates
 * or suspension and must wait for the outstanding work before reading that list.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "multiplayer/data/GameThreadManager.hpp"
#include "support/Gate.hpp"

namespace velkor {
namespace {
using platform::BlockOperation;

// A store that records what the registry told it and on which thread.
struct RecordingLock : RaceStoreLock {
  // Keeps a reference to the log, so the vector has to outlive the lock. The fixture declares
  // lockLog ahead of both locks for that reason.
  RecordingLock(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void goingToGame() override { note("goingToGame"); }
  void leavingGame() override { note("leavingGame"); }
  void note(const std::string& what) {
    log.push_back(name + "." + what);
    threads.push_back(std::this_thread::get_id());
  }
  std::string name;
  std::vector<std::string>& log;
  std::vector<std::thread::id> threads;
};

struct Log {
  std::mutex mutex;
  std::vector<std::string> entries;
  // The label is copied into the operation but the Log is reached through its pointer, so a test
  // has to let its operations finish before its Log goes out of scope.
  std::shared_ptr<BlockOperation> op(std::string entry) {
    return BlockOperation::make([this, entry] {
      std::lock_guard lock(mutex);
      entries.push_back(entry);
    });
  }
  std::vector<std::string> get() {
    std::lock_guard lock(mutex);
    return entries;
  }
};

struct GameThreadManagerTest : ::testing::Test {
  GameThreadManager manager;
  std::vector<std::string> lockLog;
  RecordingLock database{"db", lockLog};
  RecordingLock cache{"fb", lockLog};
  void SetUp() override {
    manager.setDatabaseLock(&database);
    manager.setFacebookCacheLock(&cache);
  }
  // Waits until everything queued on `name` so far has run.
  void drain(const std::string& name) { manager.getOperationById(name).operationQueue().waitUntilAllOperationsAreFinished(); }
};

TEST(GameThreadUnit, PrioritiesOutsideZeroToOneAreRecordedAsPointTwo) {
  // Both ends belong to the valid range: 0.0 and 1.0 are kept, while -0.5 and 1.5 fall outside and
  // are recorded as 0.2 instead of being clamped to the nearer end.
  const std::pair<double, double> cases[] = {{0.0, 0.0}, {0.1, 0.1}, {1.0, 1.0}, {-0.5, 0.2}, {1.5, 0.2}};
  for (const auto& [given, recorded] : cases) {
    EXPECT_DOUBLE_EQ(GameThreadUnit(given).getOperationPriority(), recorded) << given;
  }
  GameThreadUnit unit;
  EXPECT_DOUBLE_EQ(unit.getOperationPriority(), 1.0);
  EXPECT_TRUE(unit.canSuspend());
  // A width of one makes a queue serial. The ordering tests below depend on it, because one
  // blocked operation then holds back the ready ones behind it.
  EXPECT_EQ(unit.operationQueue().maxConcurrentOperationCount(), 1);
}

TEST_F(GameThreadManagerTest, AnEmptyNameIsTheDefaultQueueWhichRacesNeverHold) {
  EXPECT_EQ(&manager.getOperationById(""), &manager.getOperationById(std::string()));
  // The race starts before the block is added, so the wait below would hang if the default queue
  // were held.
  manager.isGoingToGame();
  Log log;
  auto work = log.op("default");
  manager.addBlock(work, "");
  work->waitUntilFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"default"}));
  EXPECT_EQ(manager.namedQueueCount(), 0u);
  manager.isGoingBackToMenu();
}

TEST_F(GameThreadManagerTest, FirstMentionCreatesTheQueueWhateverTheCall) {
  manager.setCanSuspendThread(false, "sync_all_games");
  manager.setThreadPriority("GameSyncronizerThreadId", 0.1);
  // The operation is only something for queued work to wait on. It is not put in the queue itself,
  // which is why the queue is still empty below.
  manager.addDependencyFrom(BlockOperation::make([] {}), "com.dravix.multiplayer.db.thread");
  // Counted before the lookups below, since a lookup would create a missing queue and hide the
  // failure.
  EXPECT_EQ(manager.namedQueueCount(), 3u);
  EXPECT_FALSE(manager.getOperationById("sync_all_games").canSuspend());
  EXPECT_DOUBLE_EQ(manager.getOperationById("GameSyncronizerThreadId").getOperationPriority(), 0.1);
  EXPECT_TRUE(manager.getOperationById("com.dravix.multiplayer.db.thread").operationQueue().operations().empty());
  EXPECT_EQ(&manager.getOperationById("sync_all_games"), &manager.getOperationById("sync_all_games"));
}

TEST_F(GameThreadManagerTest, ANameIsNeverGivenTwoQueuesWhateverTheThreads) {
  // Each thread writes only its own slot and the slots are read after the joins, so the vector
  // needs no lock.
  std::vector<GameThreadUnit*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&, i] { seen[i] = &manager.getOperationById("GameSyncronizerThreadId"); });
  }
  for (auto& t : threads) t.join();
  for (auto* unit : seen) EXPECT_EQ(unit, seen.front());
  EXPECT_EQ(manager.namedQueueCount(), 1u);
}

TEST_F(GameThreadManagerTest, ARaceHoldsSuspendableQueuesAndTakesEachStoreOnce) {
  Log log;
  // Naming the queues here creates them before the race. A queue first named during a race would
  // not be held by it.
  manager.setCanSuspendThread(true, "achievements_queue");
  manager.setCanSuspendThread(false, "sync_all_games");
  manager.isGoingToGame();
  manager.isGoingToGame();  // a resume while already in the race: queues again, stores not again
  EXPECT_TRUE(manager.isInGame());
  EXPECT_EQ(lockLog, (std::vector<std::string>{"db.goingToGame", "fb.goingToGame"}));
  for (auto id : database.threads) EXPECT_EQ(id, std::this_thread::get_id());

  manager.addBlock(log.op("achievements"), "achievements_queue");
  auto sync = log.op("sync");
  manager.addBlock(sync, "sync_all_games");
  // Only the sync operation can be waited for here. Draining the achievements queue before the
  // race ends would block forever.
  sync->waitUntilFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"sync"}));
  EXPECT_EQ(manager.getOperationById("achievements_queue").operationQueue().operationCount(), 1u);

  manager.isGoingBackToMenu();
  drain("achievements_queue");
  EXPECT_EQ(log.get(), (std::vector<std::string>{"sync", "achievements"}));
  EXPECT_FALSE(manager.isInGame());
  // The stores are released in the order they were taken, database first, not in reverse.
  EXPECT_EQ(lockLog, (std::vector<std::string>{"db.goingToGame", "fb.goingToGame", "db.leavingGame",
                                               "fb.leavingGame"}));
}

TEST_F(GameThreadManagerTest, GoingBackWithoutARaceReleasesNothingButResumesEveryQueue) {
  auto& unit = manager.getOperationById("tour_http_response_queue");
  // A race would leave this queue running, yet the return to the menu resumes it all the same:
  // resuming ignores the flag that decides about holding.
  unit.setCanSuspend(false);
  unit.operationQueue().setSuspended(true);  // held by someone else
  manager.isGoingBackToMenu();
  EXPECT_TRUE(lockLog.empty());
  EXPECT_FALSE(unit.operationQueue().isSuspended());
  EXPECT_FALSE(manager.getOperationById("").operationQueue().isSuspended());
}

TEST_F(GameThreadManagerTest, AQueueFirstNamedMidRaceRunsUntilTheNextRace) {
  manager.isGoingToGame();
  Log log;
  auto late = log.op("late");
  manager.addBlock(late, "gad_refresh_queue");
  late->waitUntilFinished();
  manager.isGoingBackToMenu();
  manager.isGoingToGame();
  // The queue kept its default of being suspendable, so the second race, which finds it already
  // registered, holds it.
  EXPECT_TRUE(manager.getOperationById("gad_refresh_queue").operationQueue().isSuspended());
  manager.isGoingBackToMenu();
}

TEST_F(GameThreadManagerTest, AnUploadOvertakesTheSyncsAlreadyWaitingButNotLaterOnes) {
  const std::string sync = "GameSyncronizerThreadId", send = "GameSyncronizerSendPointsThreadId";
  Log log;
  test::Gate syncBusy, sendBusy;
  manager.addBlock(BlockOperation::make([&] { syncBusy.waitFor(); }), sync);
  manager.addBlock(log.op("sync-queued-before"), sync);
  manager.addBlock(BlockOperation::make([&] { sendBusy.waitFor(); }), send);
  auto upload = log.op("upload");
  manager.addBlock(upload, send);
  // Makes the work waiting in the sync queue at this moment depend on the upload. The sync added
  // on the next line gets no such dependency.
  manager.addDependencyFrom(upload, sync);
  manager.addBlock(log.op("sync-queued-after"), sync);

  syncBusy.open();  // the sync queue moves on: only the later sync is free to run
  // Once the marker is done, the later sync queued ahead of it is done too. Draining the queue
  // here would deadlock, because the earlier sync waits for the upload and the upload is still
  // behind sendBusy.
  auto marker = BlockOperation::make([] {});
  manager.addBlock(marker, sync);
  marker->waitUntilFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"sync-queued-after"}));

  sendBusy.open();
  drain(send);
  drain(sync);
  EXPECT_EQ(log.get(), (std::vector<std::string>{"sync-queued-after", "upload", "sync-queued-before"}));
}

TEST_F(GameThreadManagerTest, AnOperationGivenItsOwnQueueDoesNotWaitForItself) {
  Log log;
  auto upload = log.op("upload");
  manager.setCanSuspendThread(true, "q");
  // Suspension keeps the upload in the queue while the dependency is added. If the upload were
  // made to depend on itself, it could never start and the wait below would hang.
  manager.getOperationById("q").operationQueue().setSuspended(true);
  manager.addBlock(upload, "q");
  manager.addDependencyFrom(upload, "q");
  manager.getOperationById("q").operationQueue().setSuspended(false);
  upload->waitUntilFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"upload"}));
}

// A store guarded the way the local database is: a recursive lock the race thread holds.
struct GuardedStore : RaceStoreLock {
  // A recursive mutex has to be unlocked by the thread that locked it, so the race must begin and
  // end on the same thread.
  std::recursive_mutex mutex;
  void goingToGame() override { mutex.lock(); }
  void leavingGame() override { mutex.unlock(); }
};

TEST(GameThreadManagerStores, BackgroundWorkReachingAHeldStoreWaitsForTheRaceToEnd) {
  GameThreadManager manager;
  GuardedStore store;
  manager.setDatabaseLock(&store);
  manager.isGoingToGame();
  {
    std::lock_guard mainStillUsesIt(store.mutex);  // recursive: the race thread is not held up
  }
  std::atomic<bool> wrote{false};
  auto write = BlockOperation::make([&] {
    std::lock_guard lock(store.mutex);
    wrote = true;
  });
  manager.addBlock(write, "");  // the default queue runs during the race, then waits at the store
  test::Gate ran;
  manager.addBlock(BlockOperation::make([&] { ran.open(); }), "other");  // other queues are not blocked
  EXPECT_TRUE(ran.waitFor());
  // Holds whether or not the write has started yet, since the test thread still owns the mutex.
  EXPECT_FALSE(wrote.load());
  manager.isGoingBackToMenu();
  write->waitUntilFinished();
  EXPECT_TRUE(wrote.load());
  // The store was declared after the manager and is destroyed first, so it is unplugged before it
  // goes.
  manager.setDatabaseLock(nullptr);
}

TEST_F(GameThreadManagerTest, StoresSwappedMidRaceAreNeitherReleasedUntakenNorLeftHeld) {
  manager.setDatabaseLock(nullptr);
  manager.isGoingToGame();
  manager.setDatabaseLock(&database);  // plugged in mid-race: not taken, so not released
  manager.setFacebookCacheLock(nullptr);  // unplugged mid-race: released now
  manager.isGoingBackToMenu();
  EXPECT_EQ(lockLog, (std::vector<std::string>{"fb.goingToGame", "fb.leavingGame"}));
}

}  // namespace
}  // namespace velkor
