#include "platform/foundation/MainThreadHoldMutex.hpp"

#include "platform/foundation/QueueActivity.hpp"

namespace velkor::platform {

// The wait is a retry on each unlock rather than a blocking lock, so a thread that first waited
// for another background thread still parks when the hold is taken in front of it.
void MainThreadHoldMutex::lock() {
  if (mutex_.try_lock()) return;
  std::unique_lock guard(parking_);
  bool parked = false;
  std::uint64_t parkedAt = 0;
  while (!mutex_.try_lock()) {
    // A release since this thread parked has already counted it as busy again.
    if (parked && releases_ != parkedAt) parked = false;
    if (held_ && !parked) {
      parked = true;
      parkedAt = releases_;
      ++parked_;
      QueueActivity::becameIdle();
    }
    freed_.wait(guard);
  }
}

void MainThreadHoldMutex::unlock() {
  mutex_.unlock();
  // Taken before the notice, so a waiter that failed to lock is already waiting and hears it.
  { std::lock_guard guard(parking_); }
  freed_.notify_all();
}

void MainThreadHoldMutex::hold() {
  lock();
  std::lock_guard guard(parking_);
  held_ = true;
}

void MainThreadHoldMutex::release() {
  {
    std::lock_guard guard(parking_);
    held_ = false;
    ++releases_;
    for (; parked_ > 0; --parked_) QueueActivity::becameBusy();
  }
  unlock();
}

int MainThreadHoldMutex::waitingForHold() const {
  std::lock_guard guard(parking_);
  return parked_;
}

}  // namespace velkor::platform
