// A recursive lock that the main thread may keep across frames (a race keeps its stores from
// background writes until it is paused or over). A background thread that has to wait for that
// hold stops counting as work under way (QueueActivity) until the hold is given back: a headless
// run, which lets background work finish before each frame, would otherwise wait for a thread that
// itself waits for the frames to go on. Giving the hold back counts the waiting threads as busy
// again before any of them can run, so the next frame waits for what they do.
//
// Meant for threads of the queues, which count themselves as busy while they run a block.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace velkor::platform {

class MainThreadHoldMutex {
 public:
  void lock();
  bool try_lock() { return mutex_.try_lock(); }
  void unlock();

  /// Takes the lock on the calling thread and keeps it until `release`, across frames.
  void hold();
  /// Gives back what `hold` took (same thread).
  void release();

  /// Threads waiting for the hold right now (for tests).
  int waitingForHold() const;

 private:
  std::recursive_mutex mutex_;
  mutable std::mutex parking_;
  std::condition_variable freed_;
  bool held_ = false;
  int parked_ = 0;
  std::uint64_t releases_ = 0;
};

}  // namespace velkor::platform
