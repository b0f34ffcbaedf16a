#include "platform/foundation/ConcurrentQueue.hpp"

#include <algorithm>

#include "platform/foundation/QueueActivity.hpp"

namespace velkor::platform {

ConcurrentQueue::ConcurrentQueue(std::string label, unsigned threads, RunLoop* timers)
    : DispatchQueue(std::move(label), timers) {
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::lock_guard lock(mutex_);  // workers must not look at threads_ while it grows
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
  ThreadOwners::add(*this, ThreadOwners::Stage::Queue);
}

ConcurrentQueue::~ConcurrentQueue() {
  ThreadOwners::remove(*this);
  stopThreads();
}

void ConcurrentQueue::stopThreads() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    wake_.notify_all();
  }
  for (auto& t : threads_) t.join();
  std::lock_guard lock(mutex_);
  stopped_ = true;
}

bool ConcurrentQueue::hasStopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void ConcurrentQueue::async(Block block) {
  std::lock_guard lock(mutex_);
  if (stopped_) return;
  blocks_.push_back(std::move(block));
  noteActivityLocked();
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
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QueueActivity::becameBusy();
  else QueueActivity::becameIdle();
}

void ConcurrentQueue::run() {
  const CurrentScope current(this);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return !blocks_.empty() || stopping_; });
    if (blocks_.empty()) return;
    Block block = std::move(blocks_.front());
    blocks_.pop_front();
    ++running_;
    noteActivityLocked();
    lock.unlock();
    invoke(block);
    block = nullptr;
    lock.lock();
    --running_;
    noteActivityLocked();
  }
}

}  // namespace velkor::platform
