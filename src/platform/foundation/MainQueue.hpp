// The queue of a run loop's thread: blocks posted from any thread run there, in order, when the
// run loop pumps.
#pragma once

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor::platform {

class MainQueue final : public DispatchQueue {
 public:
  explicit MainQueue(RunLoop& loop);
  void async(Block block) override;
  /// From another thread, waits until the run loop has run the block (it must be pumping).
  bool isCurrent() const override;
  /// Runs `work` with this queue as `DispatchQueue::current()`: the run loop's pump.
  void runAsCurrent(const std::function<void()>& work);

 protected:
  void runInline(const Block& block) override;

 private:
  RunLoop& loop_;
};

}  // namespace velkor::platform
