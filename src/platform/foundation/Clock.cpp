#include "platform/foundation/Clock.hpp"

#include <chrono>
#include <mutex>

namespace velkor::platform {
namespace {
std::mutex gClockMutex;
std::shared_ptr<Clock> gClock;
}  // namespace

double RealClock::now() const {
  using namespace std::chrono;
  const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
  return unix - kReferenceDateUnixOffset;
}

double RealClock::monotonic() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Clock::shared() { return *sharedPointer(); }

std::shared_ptr<Clock> Clock::sharedPointer() {
  std::lock_guard lock(gClockMutex);
  if (!gClock) gClock = std::make_shared<RealClock>();
  return gClock;
}

void Clock::setShared(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(gClockMutex);
  gClock = std::move(clock);
}

}  // namespace velkor::platform
