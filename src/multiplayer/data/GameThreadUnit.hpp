// One named work queue of the registry: a serial operation queue, whether races hold it, and a
// recorded priority (kept for callers to read back; it does not change scheduling).
#pragma once

#include <atomic>

#include "platform/foundation/OperationQueue.hpp"

namespace velkor {

class GameThreadUnit {
 public:
  /// A unit with priority 1.0.
  GameThreadUnit();
  explicit GameThreadUnit(double operationPriority);
  GameThreadUnit(const GameThreadUnit&) = delete;
  GameThreadUnit& operator=(const GameThreadUnit&) = delete;

  /// Values outside 0…1 are recorded as 0.2.
  void setOperationPriority(double priority);
  double getOperationPriority() const { return operationPriority_.load(); }
  void setCanSuspend(bool maySuspend) { maySuspend_.store(maySuspend); }
  bool canSuspend() const { return maySuspend_.load(); }
  platform::OperationQueue& operationQueue() { return operationQueue_; }

 private:
  platform::OperationQueue operationQueue_;
  std::atomic<bool> maySuspend_{true};
  std::atomic<double> operationPriority_{1.0};
};

}  // namespace velkor
