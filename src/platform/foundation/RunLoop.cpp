/*
 * Keeps timers and posted blocks under one mutex and runs them on whichever thread calls `pump`.
 * Scheduling and posting only append to the lists and signal `wake_`. Callbacks run with the mutex
 * released, so they may schedule or post in turn. `runUntil` alternates pumping with a wait on a
 * real clock, or with a jump forward on a manual one.
 */
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/QueueActivity.hpp"

namespace velkor::platform {
namespace {
using RealClockType = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A repeating timer never fires more often than this, whatever interval it was given.
constexpr double kMinimumRepeat = 0.0001;
// How long a manual-clock loop with nothing scheduled keeps listening for threads it cannot see
// (plain threads posting to the main queue) before it lets the clock run out.
constexpr auto kIdleGrace = std::chrono::milliseconds(20);
constexpr auto kPollSlice = std::chrono::milliseconds(1);
// However long a manual-clock timeout is, stuck background work is waited for at most this long.
constexpr double kManualRealWaitLimit = 60.0;

// Set during static initialisation, which runs on the process's first thread.
const std::thread::id kFirstThread = std::this_thread::get_id();
}  // namespace

RunLoop::RunLoop(std::shared_ptr<Clock> clock)
    : fixedClock_(std::move(clock)),
      owner_(std::this_thread::get_id()),
      queue_(std::make_unique<MainQueue>(*this)) {}

// Defined here because destroying `queue_` needs the complete MainQueue type, which the header
// only declares.
RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() {
  static auto* loop = [] {
    auto* l = new RunLoop();
    l->owner_.store(kFirstThread);
    return l;
  }();
  return *loop;
}

DispatchQueue& RunLoop::queue() { return *queue_; }

std::shared_ptr<Clock> RunLoop::clock() const {
  return fixedClock_ ? fixedClock_ : Clock::sharedPointer();
}

std::shared_ptr<Timer> RunLoop::scheduleTimer(double interval, bool repeats, Timer::Block block) {
  auto timer = std::make_shared<Timer>(std::max(interval, 0.0), repeats, std::move(block),
                                       clock()->monotonic() + std::max(interval, 0.0));
  std::lock_guard lock(mutex_);
  timers_.push_back(timer);
  wake_.notify_all();
  return timer;
}

void RunLoop::after(double seconds, DispatchQueue& queue, DispatchQueue::Block block) {
  // The queue is captured by reference, so it is touched only while its lifetime token can still
  // be locked.
  scheduleTimer(seconds, false, [&queue, alive = queue.lifetime(), block = std::move(block)](Timer&) {
    if (auto keep = alive.lock()) queue.async(block);
  });
}

void RunLoop::post(DispatchQueue::Block block) {
  std::lock_guard lock(mutex_);
  blocks_.push_back(std::move(block));
  wake_.notify_all();
}

// The caller holds `mutex_`. Cancelled timers are skipped, so they neither cut a wait short nor
// stop a manual clock on its way.
std::optional<double> RunLoop::nextFireLocked() const {
  std::optional<double> next;
  for (const auto& t : timers_) {
    if (t->isValid() && (!next || t->fireTime_ < *next)) next = t->fireTime_;
  }
  return next;
}

std::size_t RunLoop::timerCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->isValid(); }));
}

std::size_t RunLoop::fireDueTimers() {
  // Read once, so the whole pass judges timers against one moment. A timer scheduled by a callback
  // is not in `due` and waits for the next pump, even with a zero interval.
  const double now = clock()->monotonic();
  std::vector<std::shared_ptr<Timer>> due;
  {
    std::lock_guard lock(mutex_);
    for (const auto& t : timers_) {
      if (t->isValid() && t->fireTime_ <= now) due.push_back(t);
    }
  }
  // Timers due at the same time fire in the order they were scheduled, which `timers_` preserves.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a->fireTime_ < b->fireTime_; });
  std::size_t fired = 0;
  for (const auto& t : due) {
    // A callback earlier in this pass may have cancelled this one.
    if (!t->isValid()) continue;
    queue_->invoke([&] { t->block_(*t); });
    ++fired;
    std::lock_guard lock(mutex_);
    if (!t->repeats_) {
      t->invalidate();
    } else if (t->isValid()) {
      // A late repeating timer fires once, then keeps its original phase.
      const double step = std::max(t->interval_, kMinimumRepeat);
      // With interval 1, a fire time of 10 and now at 12.5, this is 3 and the next fire is at 13.
      // Exactly on time it is 1, so the next fire always lies after `now`.
      const double missed = std::floor((now - t->fireTime_) / step) + 1.0;
      t->fireTime_ += missed * step;
    }
  }
  std::vector<std::shared_ptr<Timer>> dropped;
  {
    std::lock_guard lock(mutex_);
    auto firstDead = std::stable_partition(timers_.begin(), timers_.end(),
                                           [](const auto& t) { return t->isValid(); });
    dropped.assign(std::make_move_iterator(firstDead), std::make_move_iterator(timers_.end()));
    timers_.erase(firstDead, timers_.end());
  }
  // Release what the blocks captured outside the lock: it may schedule or cancel other timers.
  for (auto& t : dropped) t->block_ = nullptr;
  return fired;
}

std::size_t RunLoop::pump() {
  owner_.store(std::this_thread::get_id());
  std::size_t ran = 0;
  queue_->runAsCurrent([&] {
    ran = fireDueTimers();
    std::deque<DispatchQueue::Block> blocks;
    {
      std::lock_guard lock(mutex_);
      // Swapped after the timers ran, so blocks they post here run in this pump. Blocks posted by
      // these blocks wait for the next one, so a block that reposts itself cannot trap the loop.
      blocks.swap(blocks_);
    }
    for (auto& block : blocks) {
      queue_->invoke(block);
      // Frees the captures before the next block runs.
      block = nullptr;
      ++ran;
    }
  });
  return ran;
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
  const auto clk = clock();
  auto* manual = dynamic_cast<ManualClock*>(clk.get());
  const double deadline = clk->monotonic() + timeoutSeconds;
  // On a manual clock a timeout of 3600 may take at most 60 real seconds, while one of 5 may take
  // 5.
  const double realLimit = manual ? std::min(timeoutSeconds, kManualRealWaitLimit) : timeoutSeconds;
  const auto realDeadline = RealClockType::now() + std::chrono::duration_cast<RealClockType::duration>(
                                                       Seconds(std::max(realLimit, 0.0)));
  auto quietSince = RealClockType::now();
  for (;;) {
    if (pump() > 0) quietSince = RealClockType::now();
    // Tested before the deadline, so a condition met by the last pump still counts, and a zero
    // timeout gets one pump and one test.
    if (predicate()) return true;
    const double now = clk->monotonic();
    if (now >= deadline) return false;

    std::unique_lock lock(mutex_);
    // A block may have arrived since the pump. It must run before the clock moves or the thread
    // sleeps.
    if (!blocks_.empty()) continue;
    const std::optional<double> next = nextFireLocked();
    if (next && *next <= now) continue;
    auto posted = [&] { return !blocks_.empty(); };
    if (!manual) {
      // With now at 10, a timer at 10.5 and the deadline at 12, this waits 0.5; without timers it
      // waits 2.
      const double wait = std::min(next.value_or(deadline), deadline) - now;
      wake_.wait_for(lock, Seconds(wait), posted);
      continue;
    }
    if (RealClockType::now() >= realDeadline) {
      // Background work has not settled within the timeout even in real time.
      lock.unlock();
      pump();
      return predicate();
    }
    if (QueueActivity::anyBusy()) {
      // A queue falling idle does not signal `wake_`, so its state is polled in short slices.
      // Resetting the quiet time gives its results the full grace period to arrive.
      wake_.wait_for(lock, kPollSlice, posted);
      quietSince = RealClockType::now();
      continue;
    }
    if (next) {
      lock.unlock();
      // Stops at the nearest timer instead of jumping past it: from 0, with timers at 3 and 8 and
      // the deadline at 5, the clock visits 3, then 5.
      manual->advance(std::min(*next, deadline) - now);
      continue;
    }
    if (RealClockType::now() - quietSince < kIdleGrace) {
      wake_.wait_for(lock, kPollSlice, posted);
      continue;
    }
    lock.unlock();
    manual->advance(deadline - now);
    // Runs whatever was posted during the last jump, before the final test.
    pump();
    return predicate();
  }
}

void RunLoop::waitForWork(double maxSeconds) {
  const double now = clock()->monotonic();
  std::unique_lock lock(mutex_);
  double wait = maxSeconds;
  // An overdue timer makes the wait negative, which returns at once below.
  if (const auto next = nextFireLocked()) wait = std::min(wait, *next - now);
  if (wait <= 0 || !blocks_.empty()) return;
  wake_.wait_for(lock, Seconds(wait), [&] { return !blocks_.empty(); });
}

}  // namespace velkor::platform
