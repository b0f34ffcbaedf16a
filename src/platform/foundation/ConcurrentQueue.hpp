// A queue whose blocks start in order but run side by side on a small pool of threads.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/ThreadOwners.hpp"

namespace velkor::platform {

class ConcurrentQueue final : public DispatchQueue, public ThreadOwners::Owner {
 public:
  /// `threads` 0 picks one per core, between 2 and 8.
  explicit ConcurrentQueue(std::string label = "velkor.concurrent", unsigned threads = 0,
                           RunLoop* timers = nullptr);
  /// Runs the blocks still queued, then stops the threads.
  ~ConcurrentQueue() override;

  /// Once the queue has stopped (`stopThreads`) the block is dropped.
  void async(Block block) override;
  bool isCurrent() const override;
  std::size_t threadCount() const { return threads_.size(); }
  /// Runs the blocks still queued, then stops and joins the threads.
  void stopThreads() override;

 protected:
  bool hasStopped() const override;

 private:
  void run();
  void noteActivityLocked();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Block> blocks_;
  int running_ = 0;
  bool stopping_ = false;
  bool stopped_ = false;  // the threads have been joined
  bool busy_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace velkor::platform
