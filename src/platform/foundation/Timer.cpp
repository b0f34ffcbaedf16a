/*
 * Building a Timer only stores its settings; the scheduled overloads pass interval, repeat flag
 * and block to a run loop's scheduleTimer, using the main loop when the caller names none.
 */
#include "platform/foundation/Timer.hpp"

#include "platform/foundation/RunLoop.hpp"

namespace velkor::platform {

Timer::Timer(double interval, bool repeats, Block block, double firstFire)
    : interval_(interval), repeats_(repeats), block_(std::move(block)), fireTime_(firstFire) {}

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Block block) {
  return RunLoop::main().scheduleTimer(interval, repeats, std::move(block));
}

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Block block,
                                        RunLoop& loop) {
  return loop.scheduleTimer(interval, repeats, std::move(block));
}

}  // namespace velkor::platform
