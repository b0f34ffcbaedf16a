#include "platform/foundation/SerialQueue.hpp"

#include "platform/foundation/QueueActivity.hpp"

namespace velkor::platform {

// The thread starts with the first block: a queue made at launch and not used then costs no
// thread, and making a thread waits on the loader's lock while another thread loads a library
// (the GL driver at launch).
SerialQueue::SerialQueue(std::string label, RunLoop* timers) : DispatchQueue(std::move(label), timers) {
  ThreadOwners::add(*this, ThreadOwners::Stage::Queue);
}

SerialQueue::~SerialQueue() {
  ThreadOwners::remove(*this);
  stopThreads();
}

void SerialQueue::stopThreads() {
  bool started = false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    wake_.notify_all();
    started = thread_.joinable();  // no thread starts once stopping
  }
  if (started) thread_.join();
  std::lock_guard lock(mutex_);
  stopped_ = true;
  blocks_.clear();
  noteActivityLocked();
}

bool SerialQueue::hasStopped() const {
  std::lock_guard lock(mutex_);
  return stopped_;
}

void SerialQueue::async(Block block) {
  std::lock_guard lock(mutex_);
  if (stopped_) return;
  if (!thread_.joinable()) {
    if (stopping_) return;  // as after the stop
    thread_ = std::thread([this] { run(); });
  }
  blocks_.push_back(std::move(block));
  noteActivityLocked();
  wake_.notify_all();
}

bool SerialQueue::isCurrent() const {
  std::lock_guard lock(mutex_);
  return std::this_thread::get_id() == thread_.get_id();
}

void SerialQueue::suspend() {
  std::lock_guard lock(mutex_);
  ++suspendCount_;
  noteActivityLocked();
}

void SerialQueue::resume() {
  std::lock_guard lock(mutex_);
  if (suspendCount_ == 0) return;
  --suspendCount_;
  noteActivityLocked();
  wake_.notify_all();
}

bool SerialQueue::isSuspended() const {
  std::lock_guard lock(mutex_);
  return suspendCount_ > 0;
}

std::size_t SerialQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return blocks_.size();
}

void SerialQueue::noteActivityLocked() {
  const bool busy = running_ || (!blocks_.empty() && suspendCount_ == 0);
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QueueActivity::becameBusy();
  else QueueActivity::becameIdle();
}

void SerialQueue::run() {
  const CurrentScope current(this);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return (!blocks_.empty() && suspendCount_ == 0) || stopping_; });
    if (blocks_.empty() || suspendCount_ > 0) return;  // stopping with nothing runnable
    Block block = std::move(blocks_.front());
    blocks_.pop_front();
    running_ = true;
    noteActivityLocked();
    lock.unlock();
    invoke(block);
    block = nullptr;  // release captures before the queue looks idle
    lock.lock();
    running_ = false;
    noteActivityLocked();
  }
}

}  // namespace velkor::platform
