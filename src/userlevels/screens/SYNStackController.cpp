#include "userlevels/screens/SYNStackController.hpp"

#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

SYNStackController::SYNStackController(platform::DispatchQueue* queue)
    : queue_(queue ? *queue : platform::DispatchQueue::global()) {}

SYNStackController::~SYNStackController() {
  std::lock_guard lock(stack_->lock);
  stack_->blocks.clear();
}

void SYNStackController::addBlock(Block block) {
  bool first = false;
  {
    std::lock_guard lock(stack_->lock);
    stack_->blocks.push_back(std::move(block));
    first = stack_->blocks.size() == 1;
  }
  // The drain holds the stack, not the controller: a screen closed while its thumbnails are
  // still being handed out must not be read after it is gone.
  if (first) queue_.async([stack = stack_, &queue = queue_] { drain(*stack, queue); });
}

void SYNStackController::performBlock(const Block& block) {
  if (block) block();
}

std::size_t SYNStackController::pending() const {
  std::lock_guard lock(stack_->lock);
  return stack_->blocks.size();
}

void SYNStackController::drain(Stack& stack, platform::DispatchQueue& queue) {
  while (true) {
    Block newest;
    {
      std::lock_guard lock(stack.lock);
      if (stack.blocks.empty()) return;
      newest = std::move(stack.blocks.back());
      stack.blocks.pop_back();
    }
    queue.async([newest = std::move(newest)] { performBlock(newest); });
  }
}

}  // namespace velkor
