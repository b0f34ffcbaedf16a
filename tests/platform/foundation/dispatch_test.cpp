/*
 * Exercises the serial, concurrent and main queues and DispatchGroup with real threads. The test
 * thread plays the main thread: blocks posted to loop.queue() wait until it pumps the loop. Gates
 * and groups hold blocks at known points, so the checks do not depend on how threads happen to be
 * scheduled. Plain variables are shared with blocks where a sync, a join or the pumping thread
 * itself orders the access; the others are atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/ConcurrentQueue.hpp"
#include "platform/foundation/DispatchGroup.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/Gate.hpp"

namespace velkor::platform {
namespace {

using test::Gate;

// The loop belongs to the test thread that builds it. Tests declare their queues as locals, so
// these are gone before the loop they point to.
struct DispatchTest : ::testing::Test {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000.0, 50.0);
  RunLoop loop{clock};
};

TEST_F(DispatchTest, SerialQueueRunsBlocksInOrderOnItsOwnThread) {
  SerialQueue queue("test.serial", &loop);
  // Needs no lock: the queue runs one block at a time, and the sync below returns after all
  // hundred have finished.
  std::vector<int> order;
  std::thread::id worker;
  for (int i = 0; i < 100; ++i) {
    queue.async([&, i] {
      order.push_back(i);
      worker = std::this_thread::get_id();
    });
  }
  bool inline_ = false;
  queue.sync([&] { queue.sync([&] { inline_ = queue.isCurrent(); }); });
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_TRUE(inline_) << "sync from the queue's own thread must run inline, not deadlock";
}

TEST_F(DispatchTest, SuspendIsCountedAndTakesEffectBetweenBlocks) {
  SerialQueue queue("test.suspend", &loop);
  // started proves that the first block is running and release keeps it there, so the suspensions
  // are sure to arrive in the middle of a block.
  Gate started, release;
  DispatchGroup first;
  first.enter();
  std::vector<int> ran;
  queue.async([&] {
    started.open();
    release.waitFor();
    ran.push_back(1);
    first.leave();
  });
  queue.async([&] { ran.push_back(2); });
  ASSERT_TRUE(started.waitFor());
  queue.suspend();  // the running block finishes; the next one waits
  // The count is now 2. The first resume lowers it to 1 and the queue stays suspended; the second
  // lowers it to 0 and lets the next block run.
  queue.suspend();
  release.open();
  // Waits on the group because a sync would queue behind the suspension and not return.
  ASSERT_TRUE(first.waitFor(5.0));
  EXPECT_EQ(queue.pendingCount(), 1u);
  queue.resume();
  EXPECT_TRUE(queue.isSuspended());
  EXPECT_EQ(queue.pendingCount(), 1u);
  queue.resume();
  queue.resume();  // one too many: ignored, the queue stays usable
  // An empty sync waits for everything queued before it, here the block that adds 2.
  queue.sync([] {});
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_FALSE(queue.isSuspended());
  // Had the extra resume taken the count to -1, this suspend would bring it to 0 and the queue
  // would go on running.
  queue.suspend();
  EXPECT_TRUE(queue.isSuspended()) << "an extra resume must not bank a suspension";
  queue.resume();
}

TEST_F(DispatchTest, ABlockThatThrowsDoesNotStopTheQueue) {
  SerialQueue queue("test.throw", &loop);
  // An exception that escapes a thread ends the whole process, so the queue must catch it around
  // each block.
  queue.async([] { throw std::runtime_error("boom"); });
  bool after = false;
  queue.sync([&] { after = true; });
  EXPECT_TRUE(after);
}

TEST_F(DispatchTest, MainQueueRunsPostsFromAnyThreadInOrderWhenPumped) {
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offMain{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        loop.queue().async([&, t, i] {
          if (!loop.isOwnerThread()) ++offMain;
          seen[t].push_back(i);
        });
      }
    });
  }
  // After the joins all 4 * 50 = 200 blocks are queued, which makes the number returned by pump
  // exact. Order is checked for each posting thread, not between threads.
  for (auto& th : threads) th.join();
  for (const auto& s : seen) EXPECT_TRUE(s.empty()) << "nothing runs before the loop pumps";
  EXPECT_EQ(loop.pump(), static_cast<std::size_t>(kThreads * kEach));
  EXPECT_EQ(offMain.load(), 0);
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kEach));
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[i], i);
  }
}

TEST_F(DispatchTest, SyncOntoTheMainQueueFromABackgroundQueue) {
  SerialQueue queue("test.hop", &loop);
  std::atomic<bool> done{false};
  bool ranOnMain = false;
  // The block waits for the main queue, so the test thread has to keep running the loop; blocking
  // in queue.sync here would leave each side waiting for the other.
  queue.async([&] {
    loop.queue().sync([&] { ranOnMain = loop.isOwnerThread(); });
    done = true;
  });
  ASSERT_TRUE(loop.runUntil([&] { return done.load(); }, 5.0));
  EXPECT_TRUE(ranOnMain);
}

TEST_F(DispatchTest, CurrentNamesTheQueueRunningTheCaller) {
  SerialQueue serial("test.current", &loop);
  ConcurrentQueue concurrent("test.current.pool", 2, &loop);
  DispatchQueue* onSerial = nullptr;
  DispatchQueue* onPool = nullptr;
  DispatchQueue* onMain = nullptr;
  serial.sync([&] { onSerial = DispatchQueue::current(); });
  concurrent.sync([&] { onPool = DispatchQueue::current(); });
  loop.queue().async([&] { onMain = DispatchQueue::current(); });
  loop.pump();
  EXPECT_EQ(onSerial, &serial);
  EXPECT_EQ(onPool, &concurrent);
  EXPECT_EQ(onMain, &loop.queue());
  EXPECT_EQ(DispatchQueue::current(), nullptr) << "outside a pump the test thread runs no queue";
  // Starts as a non-null pointer, so the null seen afterwards proves that the thread wrote it.
  DispatchQueue* onPlainThread = &serial;
  std::thread([&] { onPlainThread = DispatchQueue::current(); }).join();
  EXPECT_EQ(onPlainThread, nullptr);
}

TEST_F(DispatchTest, ConcurrentQueueRunsBlocksSideBySide) {
  ConcurrentQueue queue("test.concurrent", 2, &loop);
  Gate a, b;
  std::atomic<bool> aSawB{false}, bSawA{false};
  DispatchGroup group;
  // Each block opens its own gate and then waits for the other's. Run one after the other, the
  // first would wait in vain, so both results are true just when the two overlap.
  group.async(queue, [&] { a.open(); aSawB = b.waitFor(); });
  group.async(queue, [&] { b.open(); bSawA = a.waitFor(); });
  ASSERT_TRUE(group.waitFor(10.0));
  EXPECT_TRUE(aSawB && bSawA);
}

// Threads start only as blocks wait for one, up to the queue's limit, so a queue nobody uses
// costs none; blocks that wait for each other still each get a thread.
TEST_F(DispatchTest, ConcurrentQueueStartsThreadsAsBlocksNeedThem) {
  ConcurrentQueue queue("test.lazy", 3, &loop);
  EXPECT_EQ(queue.threadCount(), 0u);
  Gate release;
  std::atomic<int> started{0};
  DispatchGroup held;
  // Five blocks meet a limit of three: three start and hold their threads, the other two wait
  // until release opens.
  for (int i = 0; i < 5; ++i) {
    held.async(queue, [&] {
      ++started;
      release.waitFor();
    });
  }
  // Measured on the real clock, since the fixture's manual clock does not move by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (started.load() < 3 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(started.load(), 3);
  EXPECT_EQ(queue.threadCount(), 3u);
  release.open();
  ASSERT_TRUE(held.waitFor(10.0));
  EXPECT_EQ(started.load(), 5);
}

TEST_F(DispatchTest, GroupNotifiesOnItsQueueOnceEveryMemberLeft) {
  ConcurrentQueue workers("test.workers", 3, &loop);
  DispatchGroup group;
  std::atomic<int> finished{0};
  for (int i = 0; i < 3; ++i) group.async(workers, [&] { ++finished; });
  // -1 means the notification has not run yet; any count from 0 up ends the wait below.
  int finishedAtNotify = -1;
  bool notifiedOnMain = false;
  group.notify(loop.queue(), [&] {
    finishedAtNotify = finished.load();
    notifiedOnMain = loop.isOwnerThread();
  });
  // Returns when the members have left, but the notification is a block on the main queue and
  // still needs the loop to run.
  group.wait();
  ASSERT_TRUE(loop.runUntil([&] { return finishedAtNotify >= 0; }, 5.0));
  EXPECT_EQ(finishedAtNotify, 3);
  EXPECT_TRUE(notifiedOnMain);

  // An empty group notifies at once; an unmatched leave is ignored.
  group.leave();
  EXPECT_EQ(group.count(), 0);
  bool immediate = false;
  group.notify(loop.queue(), [&] { immediate = true; });
  loop.pump();
  EXPECT_TRUE(immediate);
}

}  // namespace
}  // namespace velkor::platform
