// A one-shot signal between threads with a real-time bound, so a broken queue fails its test
// instead of hanging it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velkor::test {

class Gate {
 public:
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }
  /// True once opened; false if `seconds` of real time passed first.
  bool waitFor(double seconds = 10.0) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return open_; });
  }
  bool isOpen() {
    std::lock_guard lock(mutex_);
    return open_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

}  // namespace velkor::test
