// Tracks a set of pieces of work: `notify` hands a block to a queue once every `enter` has been
// matched by a `leave`, and `wait` blocks the calling thread until then.
#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor::platform {

class DispatchGroup {
 public:
  void enter();
  /// Matches one `enter`; a `leave` without one is ignored.
  void leave();
  /// Runs `block` on `queue` when the group is (or next becomes) empty. `queue` must outlive it.
  void notify(DispatchQueue& queue, DispatchQueue::Block block);
  /// Enters, runs `block` on `queue`, leaves when it has finished.
  void async(DispatchQueue& queue, DispatchQueue::Block block);
  /// Blocks until the group is empty.
  void wait();
  /// Blocks until the group is empty or `seconds` of real time pass; true when it emptied.
  bool waitFor(double seconds);
  int count() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable emptied_;
  int count_ = 0;
  std::vector<std::pair<DispatchQueue*, DispatchQueue::Block>> notifications_;
};

}  // namespace velkor::platform
