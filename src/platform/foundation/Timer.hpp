// A one-shot or repeating timer that fires on its run loop's thread when the run loop's clock says
// it is due. The run loop keeps a valid timer alive; `invalidate` cancels it from any thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace velkor::platform {

class RunLoop;

class Timer {
 public:
  using Block = std::function<void(Timer&)>;

  /// Schedules a timer on `loop` (the main run loop by default) that first fires `interval`
  /// seconds from now; a repeating one then fires every `interval` seconds.
  static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Block block);
  static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Block block,
                                          RunLoop& loop);

  /// Stops the timer for good; it will not fire again. Safe from any thread and from its block.
  void invalidate() { valid_.store(false); }
  bool isValid() const { return valid_.load(); }
  double interval() const { return interval_; }
  bool repeats() const { return repeats_; }

  Timer(double interval, bool repeats, Block block, double firstFire);

 private:
  friend class RunLoop;
  double interval_;
  bool repeats_;
  Block block_;       // touched only by the run loop's thread
  double fireTime_;   // monotonic seconds; guarded by the run loop's lock
  std::atomic<bool> valid_{true};
};

}  // namespace velkor::platform
