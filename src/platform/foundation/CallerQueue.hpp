// The queue a request came from, taken when the request is made, so that its answer goes back
// there: the operation queue running the caller, else the dispatch queue running it (the main
// queue while its run loop pumps), else the given fallback. The queue must outlive the answer.
#pragma once

#include <functional>

namespace velkor::platform {

class DispatchQueue;
class OperationQueue;

class CallerQueue {
 public:
  static CallerQueue current(DispatchQueue& fallback);
  /// Runs `block` there: as an operation, or as a block of the dispatch queue.
  void post(std::function<void()> block) const;
  OperationQueue* operationQueue() const { return operations_; }
  DispatchQueue* dispatchQueue() const { return dispatch_; }

 private:
  OperationQueue* operations_ = nullptr;
  DispatchQueue* dispatch_ = nullptr;
};

}  // namespace velkor::platform
