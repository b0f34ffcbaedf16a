#include "platform/foundation/QueueActivity.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velkor::platform {
namespace {
std::atomic<int> gBusy{0};
std::mutex gIdleMutex;
std::condition_variable gIdle;
}  // namespace

void QueueActivity::becameBusy() { gBusy.fetch_add(1); }

void QueueActivity::becameIdle() {
  if (gBusy.fetch_sub(1) != 1) return;
  // Taken after the count fell, so a waiter that saw it busy is already waiting and hears this.
  std::lock_guard lock(gIdleMutex);
  gIdle.notify_all();
}

bool QueueActivity::anyBusy() { return gBusy.load() > 0; }

bool QueueActivity::waitUntilIdle(double maxSeconds) {
  std::unique_lock lock(gIdleMutex);
  return gIdle.wait_for(lock, std::chrono::duration<double>(maxSeconds), [] { return gBusy.load() <= 0; });
}

}  // namespace velkor::platform
