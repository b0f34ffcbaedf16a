/*
 * Feeds one locked deque of blocks to a pool of threads that grows on demand up to maxThreads_.
 * async adds a block and may start a thread; run takes blocks from the front and executes them
 * unlocked. stopThreads lets the pool drain the deque before joining it.
 */
#include "platform/foundation/ConcurrentQueue.hpp"

#include <algorithm>

#include "platform/foundation/QueueActivity.hpp"

namespace velkor::platform {

// Threads start as blocks wait for one rather than all at once: the global queue is made at
// launch, and making a thread waits on the loader's lock while another thread loads a library
// (the GL driver at launch).
ConcurrentQueue::ConcurrentQueue(std::string label, unsigned threads, RunLoop* timers)
    : DispatchQueue(std::move(label), timers),
      maxThreads_(threads == 0 ? std::clamp(std::thread::hardware_concurrency(), 2u, 8u) : threads) {
  ThreadOwners::add(*this, ThreadOwners::Stage::Queue);
}

std::size_t ConcurrentQueue::threadCount() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

ConcurrentQueue::~ConcurrentQueue() {
  ThreadOwners::remove(*this);
  stopThreads();
}

void ConcurrentQueue::stopThreads() {
  {
    std::lock_guard lock(mutex_);
    // The destructor lands here after an explicit stopThreads; a thread can be joined only once.
    if (stopping_) return;
    stopping_ = true;
    wake_.notify_all();
  }
  for (auto& t : threads_) t.join();  // none starts once stopping
  std::lock_guard lock(mutex_);
  stopped_ = true;
}

bool ConcurrentQueue::hasStopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void ConcurrentQueue::async(Block block) {
  std::lock_guard lock(mutex_);
  if (stopped_ || (stopping_ && threads_.empty())) return;
  blocks_.push_back(std::move(block));
  noteActivityLocked();
  // A thread starts only when queued blocks outnumber waiting threads: with two waiting, a second
  // queued block starts none and a third starts one.
  if (!stopping_ && blocks_.size() > waiting_ && threads_.size() < maxThreads_) threads_.emplace_back([this] { run(); });
  wake_.notify_one();
}

bool ConcurrentQueue::isCurrent() const {
  std::lock_guard lock(mutex_);
  const auto self = std::this_thread::get_id();
  return std::any_of(threads_.begin(), threads_.end(),
                     [&](const std::thread& t) { return t.get_id() == self; });
}

void ConcurrentQueue::noteActivityLocked() {
  const bool busy = running_ > 0 || !blocks_.empty();
  // Only changes are reported, so busy and idle calls alternate however many blocks overlap.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QueueActivity::becameBusy();
  else QueueActivity::becameIdle();
}

void ConcurrentQueue::run() {
  const CurrentScope current(this);
  std::unique_lock lock(mutex_);
  for (;;) {
    ++waiting_;
    wake_.wait(lock, [&] { return !blocks_.empty() || stopping_; });
    --waiting_;
    // Empty after the wait means stopping_ is set, so a thread leaves only when no block is
    // queued.
    if (blocks_.empty()) return;
    Block block = std::move(blocks_.front());
    blocks_.pop_front();
    ++running_;
    noteActivityLocked();
    lock.unlock();
    invoke(block);
    // Frees the captures while unlocked, since their destructors may call back into this queue and
    // mutex_ is not recursive.
    block = nullptr;
    lock.lock();
    --running_;
    noteActivityLocked();
  }
}

}  // namespace velkor::platform
