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
  /// At most `threads` threads (0: one per core, between 2 and 8), started as blocks wait for one.
  explicit ConcurrentQueue(std::string label = "velkor.concurrent", unsigned threads = 0,
                           RunLoop* timers = nullptr);
  /// Runs the blocks still queued, then stops the threads.
  ~ConcurrentQueue() override;

  /// Once the queue has stopped (`stopThreads`) the block is dropped.
  void async(Block block) override;
  bool isCurrent() const override;
  /// Threads started so far.
  std::size_t threadCount() const;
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
  unsigned maxThreads_ = 0;
  std::size_t waiting_ = 0;  // threads waiting for a block
  bool stopping_ = false;
  bool stopped_ = false;  // the threads have been joined
  bool busy_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace velkor::platform
