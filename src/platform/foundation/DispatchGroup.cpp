/*
 * Counts outstanding work under one mutex; the leave that brings the count to zero wakes the
 * waiting threads and posts the stored notifications. The group can be reused afterwards.
 */
#include "platform/foundation/DispatchGroup.hpp"

#include <chrono>

namespace velkor::platform {

void DispatchGroup::enter() {
  std::lock_guard lock(mutex_);
  ++count_;
}

void DispatchGroup::leave() {
  std::vector<std::pair<DispatchQueue*, DispatchQueue::Block>> ready;
  {
    std::lock_guard lock(mutex_);
    if (count_ == 0) return;
    if (--count_ > 0) return;
    // Swapping empties the list, so each notification is posted once even if the group fills
    // again. Posting happens after unlocking, so a queue's async never runs under mutex_.
    ready.swap(notifications_);
    emptied_.notify_all();
  }
  for (auto& [queue, block] : ready) queue->async(std::move(block));
}

void DispatchGroup::notify(DispatchQueue& queue, DispatchQueue::Block block) {
  {
    std::lock_guard lock(mutex_);
    if (count_ > 0) {
      notifications_.emplace_back(&queue, std::move(block));
      return;
    }
  }
  queue.async(std::move(block));
}

void DispatchGroup::async(DispatchQueue& queue, DispatchQueue::Block block) {
  enter();
  queue.async([this, &queue, block = std::move(block)] {
    // invoke catches whatever the block throws, so leave is still reached. The group and the queue
    // must outlive this block.
    queue.invoke(block);
    leave();
  });
}

void DispatchGroup::wait() {
  std::unique_lock lock(mutex_);
  emptied_.wait(lock, [&] { return count_ == 0; });
}

bool DispatchGroup::waitFor(double seconds) {
  std::unique_lock lock(mutex_);
  return emptied_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return count_ == 0; });
}

int DispatchGroup::count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

}  // namespace velkor::platform
