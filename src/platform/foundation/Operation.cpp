/*
 * Carries an operation from waiting to finished. A queue polls isReady() under its own lock, then
 * a worker calls start(), which runs main() unless cancelled, calls the completion block, marks
 * the operation finished and tells the queues to look again. One mutex guards the dependencies and
 * the completion block, while the state flags are atomic. Queues lock an operation's mutex while
 * holding their own, so operationStateChanged() must be called here with mutex_ released.
 */
#include "platform/foundation/Operation.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/foundation/OperationQueue.hpp"

namespace velkor::platform {

void Operation::addDependency(const std::shared_ptr<Operation>& operation) {
  if (!addDependencyQuietly(operation)) return;
  OperationQueue::operationStateChanged();  // a queue waiting on it may have nothing ready now
}

bool Operation::addDependencyQuietly(const std::shared_ptr<Operation>& operation) {
  if (!operation || operation.get() == this) return false;
  std::lock_guard lock(mutex_);
  if (std::find(dependencies_.begin(), dependencies_.end(), operation) != dependencies_.end()) return false;
  dependencies_.push_back(operation);
  return true;
}

void Operation::removeDependency(const std::shared_ptr<Operation>& operation) {
  {
    std::lock_guard lock(mutex_);
    std::erase(dependencies_, operation);
  }
  OperationQueue::operationStateChanged();
}

std::vector<std::shared_ptr<Operation>> Operation::dependencies() const {
  std::lock_guard lock(mutex_);
  return dependencies_;
}

void Operation::setQueuePriority(int priority) {
  priority_.store(std::clamp(priority, static_cast<int>(kVeryLow), static_cast<int>(kVeryHigh)));
}

bool Operation::isReady() const {
  // Lets a queue take a cancelled operation at once, so that start() can finish it and free
  // whatever depends on it.
  if (isCancelled()) return true;
  std::lock_guard lock(mutex_);
  return std::all_of(dependencies_.begin(), dependencies_.end(),
                     [](const auto& d) { return d->isFinished(); });
}

void Operation::setCompletionBlock(std::function<void()> block) {
  std::lock_guard lock(mutex_);
  completion_ = std::move(block);
}

void Operation::start() {
  if (started_.exchange(true)) return;
  if (!isCancelled()) {
    executing_.store(true);
    try {
      main();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "velkor: operation '%s' threw: %s\n", name.c_str(), e.what());
    } catch (...) {
      std::fprintf(stderr, "velkor: operation '%s' threw a non-standard exception\n", name.c_str());
    }
    executing_.store(false);
  }
  std::function<void()> completion;
  {
    std::lock_guard lock(mutex_);
    completion.swap(completion_);
    dependencies_.clear();  // finished work no longer needs what it waited for
  }
  // Called without the lock, so the block may use this operation's setters, and before finished_
  // is set, so waiters and dependents find its effects in place.
  if (completion) completion();
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex: otherwise a waiter that has just read false could miss the signal and
    // sleep on.
    finished_.store(true);
    finishedSignal_.notify_all();
  }
  OperationQueue::operationStateChanged();
}

void Operation::waitUntilFinished() {
  std::unique_lock lock(mutex_);
  finishedSignal_.wait(lock, [&] { return finished_.load(); });
}

BlockOperation::BlockOperation(std::function<void()> block) { blocks_.push_back(std::move(block)); }

void BlockOperation::addExecutionBlock(std::function<void()> block) {
  std::lock_guard lock(blocksMutex_);
  blocks_.push_back(std::move(block));
}

void BlockOperation::main() {
  std::vector<std::function<void()>> blocks;
  {
    std::lock_guard lock(blocksMutex_);
    // Taken out first so that no block runs under the lock.
    blocks.swap(blocks_);
  }
  for (auto& block : blocks) {
    if (block) block();
  }
}

}  // namespace velkor::platform
