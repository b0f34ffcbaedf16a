#include "platform/foundation/MainQueue.hpp"

#include <condition_variable>
#include <mutex>

#include "platform/foundation/RunLoop.hpp"

namespace velkor::platform {

MainQueue::MainQueue(RunLoop& loop) : DispatchQueue("velkor.main", &loop), loop_(loop) {}

void MainQueue::async(Block block) { loop_.post(std::move(block)); }

void MainQueue::runInline(const Block& block) {
  // The main thread may call in while no pumped block is running; name the queue for the call.
  const CurrentScope current(this);
  invoke(block);
}

bool MainQueue::isCurrent() const { return loop_.isOwnerThread(); }

void MainQueue::runAsCurrent(const std::function<void()>& work) {
  const CurrentScope current(this);
  work();
}

}  // namespace velkor::platform
