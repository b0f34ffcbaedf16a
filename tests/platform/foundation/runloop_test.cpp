/*
 * Exercises a loop that runs timers and posted blocks on its own thread, mostly against a manual
 * clock so that hours pass at once. With pump a test moves the clock itself; runUntil moves it to
 * the next due timer, until its condition holds or the timeout is used up. The clock must stand
 * still while background work is under way, or timers would overtake results still to come. Other
 * cases cover delayed work on queues, the shared main loop and the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/foundation/Timer.hpp"

namespace velkor::platform {
namespace {

// The clock starts at 1000 for now and 50 for monotonic, so a mix-up of the two shows in the
// numbers. It is declared before the loop because members are initialised in that order and the
// loop takes it.
struct RunLoopTest : ::testing::Test {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000.0, 50.0);
  RunLoop loop{clock};
};

TEST_F(RunLoopTest, OneShotTimerFiresOnceWhenDue) {
  int fired = 0;
  auto timer = Timer::scheduled(1.0, false, [&](Timer&) { ++fired; }, loop);
  clock->advance(0.99);
  loop.pump();
  EXPECT_EQ(fired, 0);
  clock->advance(0.01);
  loop.pump();
  // A further five seconds and another pump show that the timer does not fire a second time.
  clock->advance(5.0);
  loop.pump();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->isValid());
  EXPECT_EQ(loop.timerCount(), 0u);
}

TEST_F(RunLoopTest, RepeatingTimerKeepsItsPhaseAndFiresOnceWhenLate) {
  std::vector<double> firedAt;
  auto timer = Timer::scheduled(1.0, true, [&](Timer&) { firedAt.push_back(clock->monotonic()); }, loop);
  for (int i = 0; i < 3; ++i) {
    clock->advance(1.0);
    loop.pump();
  }
  clock->advance(2.5);  // three ticks missed: one catch-up fire
  loop.pump();
  clock->advance(0.5);  // back on the original phase at 56.0
  loop.pump();
  // Due times stay at 50 plus whole seconds. The ticks at 54 and 55 fall together into one fire at
  // 55.5, and the next comes at 56.0, not a full second later at 56.5.
  EXPECT_EQ(firedAt, (std::vector<double>{51.0, 52.0, 53.0, 55.5, 56.0}));
  timer->invalidate();
  clock->advance(10.0);
  loop.pump();
  EXPECT_EQ(firedAt.size(), 5u);
}

TEST_F(RunLoopTest, TimerCancelledFromItsOwnBlockOrBeforeItIsDue) {
  int repeats = 0, cancelled = 0;
  // The returned timer is not kept here, so the loop itself must keep it alive until it
  // invalidates itself on its second fire.
  Timer::scheduled(0.5, true, [&](Timer& t) { if (++repeats == 2) t.invalidate(); }, loop);
  auto never = Timer::scheduled(0.7, false, [&](Timer&) { ++cancelled; }, loop);
  never->invalidate();
  // The condition never holds, so the loop runs on to its timeout; the repeating timer would fire
  // up to 20 times in those 10 seconds if invalidate did not stop it.
  EXPECT_FALSE(loop.runUntil([] { return false; }, 10.0));
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(RunLoopTest, RunUntilMovesAManualClockToTheNextTimerWithoutWaiting) {
  bool fired = false;
  Timer::scheduled(3600.0, false, [&](Timer&) { fired = true; }, loop);
  const auto realStart = std::chrono::steady_clock::now();
  EXPECT_TRUE(loop.runUntil([&] { return fired; }, 7200.0));
  EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(2));
  // Both readings moved by the same 3600 seconds: 50 to 3650 and 1000 to 4600.
  EXPECT_DOUBLE_EQ(clock->monotonic(), 3650.0);
  EXPECT_DOUBLE_EQ(clock->now(), 4600.0);

  // Nothing left to happen: the timeout passes on the clock, not in real time.
  EXPECT_FALSE(loop.runUntil([] { return false; }, 600.0));
  EXPECT_DOUBLE_EQ(clock->monotonic(), 4250.0);
}

TEST_F(RunLoopTest, AfterDeliversOnTheChosenQueueWhenTheClockSaysSo) {
  SerialQueue queue("test.after", &loop);
  std::atomic<bool> ran{false};
  std::atomic<bool> onQueue{false};
  double mainAt = 0;
  queue.after(5.0, [&] {
    onQueue = queue.isCurrent();
    ran = true;
  });
  // This block runs on the loop's own thread, so mainAt can be a plain double, while the flags set
  // on the queue's thread are atomic.
  loop.queue().after(2.0, [&] { mainAt = clock->monotonic(); });
  clock->advance(4.0);
  loop.pump();
  EXPECT_FALSE(ran.load());
  // The block was due at 52, but the clock went from 50 to 54 in one step, so it runs at the
  // pump's time.
  EXPECT_DOUBLE_EQ(mainAt, 54.0);
  ASSERT_TRUE(loop.runUntil([&] { return ran.load(); }, 10.0));
  EXPECT_TRUE(onQueue.load());
  // The clock stops at the due time of 50 + 5 rather than using up the 10 seconds allowed.
  EXPECT_DOUBLE_EQ(clock->monotonic(), 55.0);
}

TEST_F(RunLoopTest, DelayedWorkForAQueueDestroyedMeanwhileIsDropped) {
  auto queue = std::make_unique<SerialQueue>("test.gone", &loop);
  bool ran = false;
  queue->after(1.0, [&] { ran = true; });
  queue.reset();
  clock->advance(2.0);
  EXPECT_EQ(loop.pump(), 1u) << "the timer fires and finds its queue gone";
  EXPECT_FALSE(ran);
}

TEST(RunLoopMain, FollowsTheSharedClockWhenATestInstallsAManualOne) {
  auto manual = std::make_shared<ManualClock>(10.0, 10.0);
  Clock::setShared(manual);
  bool fired = false;
  // No loop is given, so the timer goes to the main loop, which must read the manual clock: 10 +
  // 30 gives the 40 checked below.
  Timer::scheduled(30.0, false, [&](Timer&) { fired = true; });
  EXPECT_TRUE(RunLoop::main().runUntil([&] { return fired; }, 60.0));
  EXPECT_DOUBLE_EQ(manual->monotonic(), 40.0);
  // The shared clock is global to the process; leaving the manual one in place would affect later
  // tests.
  Clock::setShared(nullptr);
}

TEST(RunLoopMain, BelongsToTheFirstThreadWhoeverMentionsItFirst) {
  // Starts as true so that the false checked below can only come from the other thread's answer.
  bool ownerThere = true;
  std::thread other([&] { ownerThere = RunLoop::main().isOwnerThread(); });
  other.join();
  EXPECT_FALSE(ownerThere);
  EXPECT_TRUE(RunLoop::main().isOwnerThread());
}

TEST_F(RunLoopTest, ManualTimeWaitsForBackgroundWorkUnderWay) {
  SerialQueue queue("test.busy", &loop);
  std::vector<std::string> order;
  // The timer is due after 1 ms of manual time while the work takes 30 ms of real time, so "timer"
  // would come first if the clock did not wait.
  Timer::scheduled(0.001, false, [&](Timer&) { order.push_back("timer"); }, loop);
  queue.async([&] {
    // Slow work in real time; the manual clock must not run ahead of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    loop.queue().async([&] { order.push_back("background"); });
  });
  ASSERT_TRUE(loop.runUntil([&] { return order.size() == 2; }, 10.0));
  EXPECT_EQ(order, (std::vector<std::string>{"background", "timer"}));
}

TEST_F(RunLoopTest, APlainThreadHoldingAnActivityScopeIsWaitedFor) {
  std::vector<std::string> order;
  Timer::scheduled(0.5, false, [&](Timer&) { order.push_back("timer"); }, loop);
  // Taken before the thread starts, so there is no moment at which the loop could find nothing
  // under way and move the clock on.
  auto busy = std::make_unique<QueueActivity::Scope>();
  std::thread worker([&, scope = std::move(busy)]() mutable {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    loop.queue().async([&] { order.push_back("worker"); });
    // The scope ends only after the result is posted. Ending it earlier would let the clock reach
    // the timer before "worker" was queued.
    scope.reset();
  });
  ASSERT_TRUE(loop.runUntil([&] { return order.size() == 2; }, 10.0));
  worker.join();
  EXPECT_EQ(order, (std::vector<std::string>{"worker", "timer"}));
}

TEST(RunLoopRealClock, RunUntilWaitsForAPostFromAnotherThread) {
  RunLoop loop(std::make_shared<RealClock>());
  bool done = false;
  // The flag is set by a block on the loop's thread, not by the poster, so a plain bool is enough.
  std::thread poster([&] { loop.queue().async([&] { done = true; }); });
  EXPECT_TRUE(loop.runUntil([&] { return done; }, 10.0));
  poster.join();
}

}  // namespace
}  // namespace velkor::platform
