/*
 * Exercises queues that run operations on background threads, ordered by priority, dependencies,
 * suspension and cancellation. The tests hold work back with a suspended queue or a closed gate,
 * look at the state while it is held, then let it go and wait for it to finish. A shared log
 * gathers the order in which blocks ran. The last test ties the queues to the run loop, whose
 * manual clock may move on only when no background work can proceed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/OperationQueue.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "support/Gate.hpp"

namespace velkor::platform {
namespace {

// Records the order operations ran in, from any thread.
struct Log {
  std::mutex mutex;
  std::vector<std::string> entries;
  // The returned block keeps a pointer to this Log and its own copy of the entry. The tests
  // declare the Log after their queues, so it is destroyed first; they must wait for the logging
  // work before they return.
  std::function<void()> add(std::string entry) {
    return [this, entry] {
      std::lock_guard lock(mutex);
      entries.push_back(entry);
    };
  }
  // Hands out a copy made under the lock, so a test can compare it while workers may still be
  // appending.
  std::vector<std::string> get() {
    std::lock_guard lock(mutex);
    return entries;
  }
};

// Sets the priority before the operation reaches a queue, so the queue sees the final value when
// it chooses what to run.
std::shared_ptr<BlockOperation> op(std::function<void()> block, int priority = Operation::kNormal) {
  auto o = BlockOperation::make(std::move(block));
  o->setQueuePriority(priority);
  return o;
}

TEST(OperationQueue, ReadyOperationsRunByPriorityThenInOrder) {
  OperationQueue queue("test.priority");
  Log log;
  // Suspending first makes all five operations ready together. On a running queue normal-1 could
  // start before the higher priorities were even added.
  queue.setSuspended(true);
  queue.addOperation(op(log.add("normal-1")));
  queue.addOperation(op(log.add("lowest"), -8));
  queue.addOperation(op(log.add("high"), Operation::kHigh));
  queue.addOperation(op(log.add("normal-2")));
  // Added last with a priority of 100, it still runs ahead of kHigh.
  queue.addOperation(op(log.add("clamped-high"), 100));
  EXPECT_EQ(queue.operationCount(), 5u);
  queue.setSuspended(false);
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"clamped-high", "high", "normal-1", "normal-2", "lowest"}));
}

TEST(OperationQueue, DependenciesAcrossQueuesHoldOnlyTheOperationsThatHaveThem) {
  OperationQueue first("test.first"), second("test.second");
  Log log;
  test::Gate release;
  // The upload blocks on the gate, which keeps the waiter's dependency unfinished while the checks
  // in the middle of the test look at it.
  auto upload = op([&] {
    release.waitFor();
    log.add("upload")();
  });
  auto waiter = op(log.add("after-upload"));
  waiter->addDependency(upload);
  waiter->addDependency(waiter);  // ignored: nothing waits for itself
  second.addOperation(waiter);
  second.addOperation(op(log.add("independent")));
  first.addOperation(upload);
  // This has the same priority as "independent" and was queued after it, so once it has finished,
  // "independent" has run too, although the waiter queued ahead of both is still held.
  auto independentDone = op([] {});
  second.addOperation(independentDone);
  independentDone->waitUntilFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"independent"}));
  EXPECT_FALSE(waiter->isReady());
  release.open();
  waiter->waitUntilFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"independent", "upload", "after-upload"}));
}

TEST(OperationQueue, SuspensionCancellationCompletionAndThrowingWork) {
  OperationQueue queue("test.misc");
  test::Gate running, release;
  Log log;
  queue.addOperation(op([&] {
    running.open();
    release.waitFor();
    log.add("first")();
  }));
  ASSERT_TRUE(running.waitFor());
  queue.setSuspended(true);  // the running operation finishes, the next one waits
  auto held = op(log.add("held"));
  held->setCompletionBlock(log.add("held-completion"));
  queue.addOperation(held);
  auto cancelled = op(log.add("never"));
  cancelled->setCompletionBlock(log.add("cancelled-completion"));
  queue.addOperation(cancelled);
  // The exception must end only this operation; "still-running" at the end shows that the queue
  // goes on working after it.
  queue.addOperation(op([] { throw std::runtime_error("boom"); }));
  release.open();
  // Cancelled while still queued, the operation never runs its block, yet it ends as finished and
  // runs its completion block. Without that, waiting for the whole queue would not return.
  cancelled->cancel();
  EXPECT_TRUE(queue.isSuspended());
  EXPECT_FALSE(held->isFinished());
  queue.setSuspended(false);
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(log.get(), (std::vector<std::string>{"first", "held", "held-completion", "cancelled-completion"}));
  EXPECT_TRUE(cancelled->isFinished());
  queue.addOperation(op(log.add("still-running")));
  queue.waitUntilAllOperationsAreFinished();
  EXPECT_EQ(log.get().back(), "still-running");
}

TEST(OperationQueue, CurrentNamesTheQueueRunningTheOperation) {
  OperationQueue queue("test.current");
  OperationQueue* seen = nullptr;
  auto o = op([&] { seen = OperationQueue::current(); });
  queue.addOperation(o);
  o->waitUntilFinished();
  EXPECT_EQ(seen, &queue);
  // The test's own thread runs no operation, so there is no current queue to name.
  EXPECT_EQ(OperationQueue::current(), nullptr);
}

TEST(OperationQueue, ManualTimeDoesNotWaitForWorkThatCannotStart) {
  auto clock = std::make_shared<ManualClock>();
  RunLoop loop(clock);
  OperationQueue held("test.held"), waiting("test.waiting");
  held.setSuspended(true);
  auto upload = op([] {});
  held.addOperation(upload);
  auto sync = op([] {});
  waiting.addOperation(sync);
  sync->addDependency(upload);  // after it was queued: the queue must stop counting as busy
  bool fired = false;
  Timer::scheduled(1.0, false, [&](Timer&) { fired = true; }, loop);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(loop.runUntil([&] { return fired; }, 10.0));
  // The timer's second is on the manual clock and costs no real time. If the blocked sync still
  // counted as work under way, the loop would wait for it in real time instead of moving the
  // clock.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Lets the upload and then the sync run, so neither queue is destroyed with an operation that
  // cannot start.
  held.setSuspended(false);
  sync->waitUntilFinished();
}

}  // namespace
}  // namespace velkor::platform
