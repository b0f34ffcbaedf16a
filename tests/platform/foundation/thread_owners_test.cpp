#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/foundation/ConcurrentQueue.hpp"
#include "platform/foundation/OperationQueue.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/foundation/ThreadOwners.hpp"

namespace velkor::platform {
namespace {

// Stopping every owner is a once-per-process step, so it runs in a child process of its own.
TEST(ThreadOwnersDeathTest, StoppingAllRunsWhatWasQueuedJoinsTheThreadsAndLeavesTheQueuesUsable) {
  EXPECT_EXIT(
      {
        // Never destroyed, as the shared queues of the program are.
        auto* serial = new SerialQueue("test.serial");
        auto* concurrent = new ConcurrentQueue("test.concurrent", 2);
        auto* operations = new OperationQueue("test.operations");
        std::atomic<int> ran{0};
        serial->async([&] { ++ran; });
        concurrent->async([&] { ++ran; });
        operations->addOperation([&] { ++ran; });
        operations->waitUntilAllOperationsAreFinished();
        const bool allRegistered = ThreadOwners::running() >= 3;
        ThreadOwners::stopAll();
        bool ok = allRegistered && ThreadOwners::running() == 0 && ran == 3;
        // Afterwards: a sync runs on the caller, later async work is dropped, nothing hangs.
        int inline_ = 0;
        serial->sync([&] { ++inline_; });
        concurrent->sync([&] { ++inline_; });
        serial->async([&] { ++ran; });
        operations->addOperation([&] { ++ran; });
        operations->waitUntilAllOperationsAreFinished();
        ok = ok && inline_ == 2 && ran == 3 && serial->pendingCount() == 0;
        // A queue destroyed after the stop leaves quietly.
        delete serial;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkor::platform
