#include "userlevels/screens/SYNStackController.hpp"

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

SYNStackController::SYNStackController(platform::DispatchQueue* queue)
    : queue_(queue ? *queue : platform::DispatchQueue::global()) {}

void SYNStackController::addBlock(Block block) {
  bool first = false;
  {
    std::lock_guard lock(lock_);
    stack_.push_back(std::move(block));
    first = stack_.size() == 1;
  }
  if (first) queue_.async([this] { drain(); });
}

void SYNStackController::performBlock(const Block& block) {
  if (block) block();
}

std::size_t SYNStackController::pending() const {
  std::lock_guard lock(lock_);
  return stack_.size();
}

void SYNStackController::drain() {
  while (true) {
    Block newest;
    {
      std::lock_guard lock(lock_);
      if (stack_.empty()) return;
      newest = std::move(stack_.back());
      stack_.pop_back();
    }
    queue_.async([newest = std::move(newest)] { performBlock(newest); });
  }
}

}  // namespace velkor
