/*
 * Keeps one process-wide clock, made on first use and replaceable later. An owning pointer guarded
 * by a mutex keeps it alive, while an atomic raw pointer mirrors it so that ordinary reads skip
 * the lock.
 */
#include "platform/foundation/Clock.hpp"

#include <atomic>
#include <chrono>
#include <mutex>

namespace velkor::platform {
namespace {
std::mutex gClockMutex;
std::shared_ptr<Clock> gClock;
// The clock gClock holds, for reading without the lock: the race asks for the time every frame.
std::atomic<Clock*> gCurrentClock{nullptr};
}  // namespace

double RealClock::now() const {
  using namespace std::chrono;
  const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
  // Unix time 978307260 becomes 60, one minute past the reference date.
  return unix - kReferenceDateUnixOffset;
}

double RealClock::monotonic() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Clock::shared() {
  if (Clock* current = gCurrentClock.load(std::memory_order_acquire)) return *current;
  return *sharedPointer();
}

std::shared_ptr<Clock> Clock::sharedPointer() {
  std::lock_guard lock(gClockMutex);
  if (!gClock) {
    gClock = std::make_shared<RealClock>();
    gCurrentClock.store(gClock.get(), std::memory_order_release);
  }
  return gClock;
}

void Clock::setShared(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(gClockMutex);
  gClock = std::move(clock);
  // Storing null here sends the next shared() call to sharedPointer, which makes a RealClock.
  gCurrentClock.store(gClock.get(), std::memory_order_release);
}

}  // namespace velkor::platform
