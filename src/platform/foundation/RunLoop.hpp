// The run loop of one thread (the main one in the game): each `pump` fires the timers that are due
// on the clock, then runs the blocks posted to its queue. `runUntil` pumps until a condition holds;
// on a manual clock it moves time forward to the next timer instead of waiting for real, but only
// once no background queue has work under way.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Timer.hpp"

namespace velkor::platform {

class MainQueue;

class RunLoop {
 public:
  /// `clock` nullptr follows the process clock (`Clock::shared`), also after it is replaced.
  /// The constructing thread owns the loop until another thread pumps it.
  explicit RunLoop(std::shared_ptr<Clock> clock = nullptr);
  ~RunLoop();
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  /// The main thread's run loop, made on first use and never destroyed. It belongs to the
  /// process's first thread even when another thread mentions it first.
  static RunLoop& main();

  DispatchQueue& queue();
  std::shared_ptr<Clock> clock() const;

  std::shared_ptr<Timer> scheduleTimer(double interval, bool repeats, Timer::Block block);
  /// Hands `block` to `queue` once `seconds` have passed, unless the queue is gone by then.
  void after(double seconds, DispatchQueue& queue, DispatchQueue::Block block);

  /// One frame's worth of work: due timers, then the blocks queued so far. Returns how many ran.
  std::size_t pump();
  /// Pumps until `predicate` holds (true) or `timeoutSeconds` pass on the clock (false).
  bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds);
  /// Sleeps until a block is posted, a timer is due or `maxSeconds` of real time pass.
  void waitForWork(double maxSeconds);

  bool isOwnerThread() const { return owner_.load() == std::this_thread::get_id(); }
  /// Timers still scheduled.
  std::size_t timerCount() const;

 private:
  friend class MainQueue;
  void post(DispatchQueue::Block block);
  std::optional<double> nextFireLocked() const;
  std::size_t fireDueTimers();

  std::shared_ptr<Clock> fixedClock_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<DispatchQueue::Block> blocks_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::atomic<std::thread::id> owner_;
  std::unique_ptr<MainQueue> queue_;
};

}  // namespace velkor::platform
