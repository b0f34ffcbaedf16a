// A small background runner for thumbnail downloads: blocks added while the stack is draining
// start newest first (the card the player scrolled to last is fetched first), each on the global
// concurrent queue; nothing waits for a block to finish. Blocks must hand interface work to the
// main queue themselves.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velkor {

namespace platform {
class DispatchQueue;
}

class SYNStackController {
 public:
  using Block = std::function<void()>;
  /// `queue` runs the drain and the blocks (default: the global concurrent queue).
  explicit SYNStackController(platform::DispatchQueue* queue = nullptr);
  /// Blocks not yet started are dropped; a drain under way finds the stack empty.
  ~SYNStackController();
  SYNStackController(const SYNStackController&) = delete;
  SYNStackController& operator=(const SYNStackController&) = delete;

  /// Stacks the block; the first block on an empty stack starts the drain.
  void addBlock(Block block);
  /// Runs the block in a scope of its own.
  static void performBlock(const Block& block);

  std::size_t pending() const;

 private:
  // Shared with a drain under way, which may outlive the controller (its screen gone meanwhile).
  struct Stack {
    mutable std::mutex lock;
    std::vector<Block> blocks;
  };
  static void drain(Stack& stack, platform::DispatchQueue& queue);

  platform::DispatchQueue& queue_;
  std::shared_ptr<Stack> stack_ = std::make_shared<Stack>();
};

}  // namespace velkor
