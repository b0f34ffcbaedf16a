/*
 * Captures one borrowed queue pointer and leaves the other null, so post can choose between them
 * by testing operations_ alone.
 */
#include "platform/foundation/CallerQueue.hpp"

#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/OperationQueue.hpp"

namespace velkor::platform {

CallerQueue CallerQueue::current(DispatchQueue& fallback) {
  CallerQueue queue;
  queue.operations_ = OperationQueue::current();
  if (!queue.operations_) {
    queue.dispatch_ = DispatchQueue::current();
    // Ensures dispatch_ is set whenever operations_ is null, since post dereferences it unchecked.
    if (!queue.dispatch_) queue.dispatch_ = &fallback;
  }
  return queue;
}

void CallerQueue::post(std::function<void()> block) const {
  if (operations_) {
    operations_->addOperation(std::move(block));
  } else {
    dispatch_->async(std::move(block));
  }
}

}  // namespace velkor::platform
