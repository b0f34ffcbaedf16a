/*
 * Hands operations to worker threads and reports when the queue turns busy or idle. addOperation()
 * fills waiting_, each worker loops in run(), moving one operation at a time to running_ and
 * starting it, and a finished operation calls operationStateChanged() so that the workers of every
 * live queue test readiness again. Locks are taken in the order gQueuesMutex, a queue's mutex_, an
 * operation's mutex; code holding a queue's mutex_ must therefore not call
 * operationStateChanged().
 */
#include "platform/foundation/OperationQueue.hpp"

#include <algorithm>
#include <set>

#include "platform/foundation/QueueActivity.hpp"

namespace velkor::platform {
namespace {

// Every live queue, so that an operation finishing on one queue can wake the others whose
// operations depend on it.
std::mutex gQueuesMutex;
std::set<OperationQueue*>& liveQueues() {
  // Never deleted, so a queue destroyed during static destruction can still take itself off the
  // set.
  static auto* queues = new std::set<OperationQueue*>();
  return *queues;
}

thread_local OperationQueue* tCurrentQueue = nullptr;

}  // namespace

OperationQueue* OperationQueue::current() { return tCurrentQueue; }

// The workers start with the first operation: queues are made at launch, and making a thread
// waits on the loader's lock while another thread loads a library (the GL driver at launch).
OperationQueue::OperationQueue(std::string name, int maxConcurrent)
    : name_(std::move(name)), maxConcurrent_(std::max(1, maxConcurrent)) {
  {
    std::lock_guard lock(gQueuesMutex);
    liveQueues().insert(this);
  }
  ThreadOwners::add(*this, ThreadOwners::Stage::Queue);
}

OperationQueue::~OperationQueue() {
  ThreadOwners::remove(*this);
  {
    std::lock_guard lock(gQueuesMutex);
    liveQueues().erase(this);
  }
  stopThreads();
}

void OperationQueue::stopThreads() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    wake_.notify_all();
  }
  // Joined without mutex_, which the workers need to finish their last operation. A worker must
  // not get here itself, as it would join its own thread.
  for (auto& w : workers_) w.join();  // none starts once stopping
  std::lock_guard lock(mutex_);
  waiting_.clear();
  noteActivityLocked();
  drained_.notify_all();
}

void OperationQueue::operationStateChanged() {
  std::lock_guard registry(gQueuesMutex);
  for (OperationQueue* q : liveQueues()) {
    std::lock_guard lock(q->mutex_);
    q->noteActivityLocked();
    q->wake_.notify_all();
  }
}

void OperationQueue::addOperation(std::shared_ptr<Operation> operation) {
  if (!operation || operation->isFinished()) return;
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  if (workers_.empty()) {
    for (int i = 0; i < maxConcurrent_; ++i) workers_.emplace_back([this] { run(); });
  }
  waiting_.push_back(std::move(operation));
  noteActivityLocked();
  wake_.notify_all();
}

void OperationQueue::addOperation(std::function<void()> block) {
  addOperation(BlockOperation::make(std::move(block)));
}

std::vector<std::shared_ptr<Operation>> OperationQueue::operations() const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<Operation>> all = running_;
  all.insert(all.end(), waiting_.begin(), waiting_.end());
  return all;
}

void OperationQueue::addDependencyToAll(const std::shared_ptr<Operation>& dependency) {
  {
    std::lock_guard lock(mutex_);
    // The quiet form is needed here: addDependency() would lock this mutex_ again through
    // operationStateChanged().
    for (auto& op : running_) op->addDependencyQuietly(dependency);
    for (auto& op : waiting_) op->addDependencyQuietly(dependency);
    noteActivityLocked();
  }
  operationStateChanged();
}

std::size_t OperationQueue::operationCount() const {
  std::lock_guard lock(mutex_);
  return running_.size() + waiting_.size();
}

void OperationQueue::setSuspended(bool suspended) {
  std::lock_guard lock(mutex_);
  suspended_ = suspended;
  noteActivityLocked();
  wake_.notify_all();
}

bool OperationQueue::isSuspended() const {
  std::lock_guard lock(mutex_);
  return suspended_;
}

void OperationQueue::cancelAllOperations() {
  std::lock_guard lock(mutex_);
  // A cancelled operation counts as ready, so workers still take it and run its completion block;
  // a suspended queue keeps it waiting until resumed.
  for (auto& op : waiting_) op->cancel();
  for (auto& op : running_) op->cancel();
  noteActivityLocked();
  wake_.notify_all();
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
  std::unique_lock lock(mutex_);
  // An operation of this queue must not wait here, since it stays in running_ until it returns.
  drained_.wait(lock, [&] { return waiting_.empty() && running_.empty(); });
}

std::shared_ptr<Operation> OperationQueue::takeReadyLocked() {
  if (suspended_) return nullptr;
  auto best = waiting_.end();
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (!(*it)->isReady()) continue;
    // Strictly greater keeps the earliest among equals: with ready priorities 0, 4, 4 the second
    // is taken.
    if (best == waiting_.end() || (*it)->queuePriority() > (*best)->queuePriority()) best = it;
  }
  if (best == waiting_.end()) return nullptr;
  auto op = *best;
  waiting_.erase(best);
  return op;
}

void OperationQueue::noteActivityLocked() {
  // Waiting work counts only if it could start now, so a queue that is suspended or blocked on
  // dependencies is idle once nothing runs. Only changes are reported, which keeps becameBusy()
  // and becameIdle() alternating.
  bool busy = !running_.empty();
  if (!busy && !suspended_) {
    busy = std::any_of(waiting_.begin(), waiting_.end(), [](const auto& op) { return op->isReady(); });
  }
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QueueActivity::becameBusy();
  else QueueActivity::becameIdle();
}

void OperationQueue::run() {
  tCurrentQueue = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    std::shared_ptr<Operation> op;
    // Taking the operation inside the condition makes test and removal one step under the lock, so
    // two workers cannot get the same entry. When stopping, op stays null and the loop ends.
    wake_.wait(lock, [&] { return stopping_ || (op = takeReadyLocked()) != nullptr; });
    if (!op) return;
    running_.push_back(op);
    noteActivityLocked();
    // start() ends in operationStateChanged(), which locks this mutex_ too.
    lock.unlock();
    op->start();
    lock.lock();
    std::erase(running_, op);
    lock.unlock();
    op.reset();  // whatever the operation captured is released outside the lock
    lock.lock();
    noteActivityLocked();
    if (waiting_.empty() && running_.empty()) drained_.notify_all();
  }
}

}  // namespace velkor::platform
