/*
 * Holds what all queues share: the thread's current-queue mark, delayed posting through a run
 * loop, blocking calls and exception reporting. Subclasses supply async and mark their threads
 * with CurrentScope.
 */
#include "platform/foundation/DispatchQueue.hpp"

#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>

#include "platform/foundation/ConcurrentQueue.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor::platform {

namespace {
thread_local const DispatchQueue* tCurrentQueue = nullptr;
}

// Saves the previous mark so that nested scopes restore the outer queue when they end.
DispatchQueue::CurrentScope::CurrentScope(const DispatchQueue* queue) : previous_(tCurrentQueue) {
  tCurrentQueue = queue;
}

DispatchQueue::CurrentScope::~CurrentScope() { tCurrentQueue = previous_; }

DispatchQueue* DispatchQueue::current() { return const_cast<DispatchQueue*>(tCurrentQueue); }

DispatchQueue::DispatchQueue(std::string label, RunLoop* timers)
    : label_(std::move(label)), timers_(timers) {}

void DispatchQueue::after(double seconds, Block block) {
  RunLoop& loop = timers_ ? *timers_ : RunLoop::main();
  loop.after(seconds, *this, std::move(block));
}

void DispatchQueue::sync(const Block& block) {
  if (isCurrent() || hasStopped()) {
    runInline(block);
    return;
  }
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  bool done = false;
  // Capturing the locals by reference works because the caller stays in this function until `done`
  // is set, and invoke lets no exception skip that step.
  async([&] {
    invoke(block);
    std::lock_guard lock(doneMutex);
    done = true;
    // Signalling under the lock keeps the waiter from returning and destroying doneSignal during
    // the call.
    doneSignal.notify_all();
  });
  std::unique_lock lock(doneMutex);
  doneSignal.wait(lock, [&] { return done; });
}

// Catching here also protects worker threads: an exception leaving a std::thread's function would
// terminate the process.
void DispatchQueue::invoke(const Block& block) const {
  try {
    block();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velkor: a block on queue '%s' threw: %s\n", label_.c_str(), e.what());
  } catch (...) {
    std::fprintf(stderr, "velkor: a block on queue '%s' threw a non-standard exception\n",
                 label_.c_str());
  }
}

DispatchQueue& DispatchQueue::main() { return RunLoop::main().queue(); }

DispatchQueue& DispatchQueue::global() {
  // Never destroyed: blocks may still be queued from other threads while the process exits.
  static auto* queue = new ConcurrentQueue("velkor.global");
  return *queue;
}

}  // namespace velkor::platform
