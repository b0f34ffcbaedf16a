// A unit of work for an `OperationQueue`: it starts only once every operation it depends on has
// finished (on any queue), and among ready operations a queue starts higher queue priorities
// first. Cancelling an operation that has not started makes it finish without running.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velkor::platform {

class Operation : public std::enable_shared_from_this<Operation> {
 public:
  /// The usual queue priorities; any value from -8 to 8 may be used.
  enum QueuePriority : int { kVeryLow = -8, kLow = -4, kNormal = 0, kHigh = 4, kVeryHigh = 8 };

  virtual ~Operation() = default;

  void addDependency(const std::shared_ptr<Operation>& operation);
  void removeDependency(const std::shared_ptr<Operation>& operation);
  std::vector<std::shared_ptr<Operation>> dependencies() const;

  /// Clamped to -8…8.
  void setQueuePriority(int priority);
  int queuePriority() const { return priority_.load(); }

  /// Every dependency has finished (or this operation was cancelled).
  bool isReady() const;
  bool isExecuting() const { return executing_.load(); }
  bool isFinished() const { return finished_.load(); }
  bool isCancelled() const { return cancelled_.load(); }
  void cancel() { cancelled_.store(true); }

  /// Runs after the work (or the cancellation), on the thread that ran the operation.
  void setCompletionBlock(std::function<void()> block);
  /// Runs the operation on the calling thread (queues call this); a second call does nothing.
  void start();
  /// Blocks until the operation has finished.
  void waitUntilFinished();

  std::string name;

 protected:
  friend class OperationQueue;
  /// Adds the dependency without waking any queue; false when it was already there or is itself.
  bool addDependencyQuietly(const std::shared_ptr<Operation>& operation);

  /// The work itself.
  virtual void main() = 0;

 private:
  mutable std::mutex mutex_;
  std::condition_variable finishedSignal_;
  std::vector<std::shared_ptr<Operation>> dependencies_;
  std::function<void()> completion_;
  std::atomic<int> priority_{kNormal};
  std::atomic<bool> started_{false};
  std::atomic<bool> executing_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> cancelled_{false};
};

/// An operation that runs one or more blocks, in the order they were added.
class BlockOperation final : public Operation {
 public:
  explicit BlockOperation(std::function<void()> block);
  static std::shared_ptr<BlockOperation> make(std::function<void()> block) {
    return std::make_shared<BlockOperation>(std::move(block));
  }
  void addExecutionBlock(std::function<void()> block);

 protected:
  void main() override;

 private:
  std::mutex blocksMutex_;
  std::vector<std::function<void()>> blocks_;
};

}  // namespace velkor::platform
