#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/foundation/MainThreadHoldMutex.hpp"
#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/Gate.hpp"

namespace velkor::platform {
namespace {

// A frame of a headless run waits until no background work is under way. Work that waits for the
// main thread's hold must not count, or the frame that would give the hold back never comes; once
// the hold is given back, the frame must wait for that work to finish.
TEST(MainThreadHoldMutex, WorkWaitingForTheHoldIsNotWaitedForUntilTheHoldIsGivenBack) {
  MainThreadHoldMutex mutex;
  SerialQueue queue("hold-test");
  std::atomic<bool> ran{false};
  mutex.hold();
  queue.async([&] {
    std::lock_guard lock(mutex);
    ran = true;
  });
  ASSERT_TRUE(QueueActivity::waitUntilIdle(10.0)) << "the frame waited for work that waits for it";
  EXPECT_EQ(mutex.waitingForHold(), 1);
  EXPECT_FALSE(ran);
  {
    std::lock_guard again(mutex);  // the holder's own use does not wait
  }
  mutex.release();
  ASSERT_TRUE(QueueActivity::waitUntilIdle(10.0));
  EXPECT_TRUE(ran) << "the frame went on before the released work ran";
  EXPECT_EQ(mutex.waitingForHold(), 0);
}

// A thread already waiting behind another background thread parks when the hold is taken in front
// of it, and a hold taken again before it woke parks it again.
TEST(MainThreadHoldMutex, AWaiterBehindAnotherWorkerParksWhenTheHoldComesFirst) {
  MainThreadHoldMutex mutex;
  SerialQueue first("hold-first");
  SerialQueue second("hold-second");
  test::Gate firstHolds, letFirstGo, giveBack;
  std::atomic<bool> secondRan{false};
  first.async([&] {
    std::lock_guard lock(mutex);
    firstHolds.open();
    letFirstGo.waitFor();
  });
  ASSERT_TRUE(firstHolds.waitFor());
  second.async([&] {
    std::lock_guard lock(mutex);
    secondRan = true;
  });
  std::thread holder([&] {
    mutex.hold();
    // Given back and taken again at once: the waiter may not have woken in between.
    mutex.release();
    mutex.hold();
    giveBack.waitFor();
    mutex.release();
  });
  letFirstGo.open();
  // Either the holder or the second worker gets the lock after the first; when the holder does,
  // the second worker parks and nothing is under way.
  EXPECT_TRUE(QueueActivity::waitUntilIdle(10.0));
  giveBack.open();
  holder.join();
  ASSERT_TRUE(QueueActivity::waitUntilIdle(10.0));
  EXPECT_TRUE(secondRan);
  EXPECT_EQ(mutex.waitingForHold(), 0);
}

}  // namespace
}  // namespace velkor::platform
