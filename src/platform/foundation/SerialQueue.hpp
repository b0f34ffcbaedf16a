// A queue with its own thread that runs its blocks one at a time, first in first out.
// `suspend`/`resume` are counted: the queue runs again only when every suspend has been resumed.
// A suspension takes effect between blocks; the block already running finishes.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/ThreadOwners.hpp"

namespace velkor::platform {

class SerialQueue final : public DispatchQueue, public ThreadOwners::Owner {
 public:
  explicit SerialQueue(std::string label = "velkor.serial", RunLoop* timers = nullptr);
  /// Runs the blocks still queued (unless suspended, when they are dropped), then stops the thread.
  ~SerialQueue() override;

  /// Once the queue has stopped (`stopThreads`) the block is dropped.
  void async(Block block) override;
  bool isCurrent() const override;

  void suspend();
  /// Undoes one `suspend`; extra calls are ignored.
  void resume();
  bool isSuspended() const;
  /// Blocks queued and not yet started.
  std::size_t pendingCount() const;
  /// Runs the blocks still queued (unless suspended), then stops and joins the thread.
  void stopThreads() override;

 protected:
  bool hasStopped() const override;

 private:
  void run();
  void noteActivityLocked();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Block> blocks_;
  int suspendCount_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  bool stopped_ = false;  // the thread has been joined
  bool busy_ = false;
  std::thread thread_;
};

}  // namespace velkor::platform
