#include "platform/foundation/MainQueue.hpp"

#include <condition_variable>
#include <mutex>

#include "platform/foundation/RunLoop.hpp"

namespace velkor::platform {

MainQueue::MainQueue(RunLoop& loop) : DispatchQueue("velkor.main", &loop), loop_(loop) {}

void MainQueue::async(Block block) { loop_.post(std::move(block)); }

void MainQueue::sync(const Block& block) {
  if (isCurrent()) {
    const CurrentScope current(this);
    invoke(block);
    return;
  }
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  bool done = false;
  loop_.post([&] {
    invoke(block);
    std::lock_guard lock(doneMutex);
    done = true;
    doneSignal.notify_all();
  });
  std::unique_lock lock(doneMutex);
  doneSignal.wait(lock, [&] { return done; });
}

bool MainQueue::isCurrent() const { return loop_.isOwnerThread(); }

void MainQueue::runAsCurrent(const std::function<void()>& work) {
  const CurrentScope current(this);
  work();
}

}  // namespace velkor::platform
