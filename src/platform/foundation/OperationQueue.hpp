// Runs operations on its own threads, at most `maxConcurrent` at a time: among the operations
// that are ready, the highest queue priority first, then first in, first out. A suspended queue
// starts nothing new; operations already running finish.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/Operation.hpp"
#include "platform/foundation/ThreadOwners.hpp"

namespace velkor::platform {

class OperationQueue final : public ThreadOwners::Owner {
 public:
  explicit OperationQueue(std::string name = "velkor.operations", int maxConcurrent = 1);
  /// Lets running operations finish; operations not yet started are dropped.
  ~OperationQueue() override;
  OperationQueue(const OperationQueue&) = delete;
  OperationQueue& operator=(const OperationQueue&) = delete;

  /// Once the queue has stopped (`stopThreads`) the operation is dropped.
  void addOperation(std::shared_ptr<Operation> operation);
  void addOperation(std::function<void()> block);

  /// Operations waiting or running, in the order they were added.
  std::vector<std::shared_ptr<Operation>> operations() const;
  std::size_t operationCount() const;
  /// Makes every operation waiting or running here wait for `dependency` (never itself), all in
  /// one step: adding them one by one would let the queue start a later one in between.
  void addDependencyToAll(const std::shared_ptr<Operation>& dependency);

  void setSuspended(bool suspended);
  bool isSuspended() const;
  int maxConcurrentOperationCount() const { return maxConcurrent_; }
  const std::string& name() const { return name_; }

  void cancelAllOperations();
  /// Blocks until no operation is waiting or running (a suspended queue with work never returns).
  void waitUntilAllOperationsAreFinished();

  /// The queue running the calling operation, or nullptr outside any operation queue.
  static OperationQueue* current();

  /// Wakes every queue to look again at which operations are ready (an operation finished or
  /// lost a dependency).
  static void operationStateChanged();
  /// Lets running operations finish, drops the others and joins the threads.
  void stopThreads() override;

 private:
  void run();
  std::shared_ptr<Operation> takeReadyLocked();
  void noteActivityLocked();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::vector<std::shared_ptr<Operation>> waiting_;
  std::vector<std::shared_ptr<Operation>> running_;
  bool suspended_ = false;
  bool stopping_ = false;
  bool busy_ = false;
  int maxConcurrent_;
  std::vector<std::thread> workers_;  // started with the first operation
};

}  // namespace velkor::platform
