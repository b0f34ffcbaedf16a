// A small background runner for thumbnail downloads: blocks added while the stack is draining
// start newest first (the card the player scrolled to last is fetched first), each on the global
// concurrent queue; nothing waits for a block to finish. Blocks must hand interface work to the
// main queue themselves.
#pragma once

#include <functional>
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

  /// Stacks the block; the first block on an empty stack starts the drain.
  void addBlock(Block block);
  /// Runs the block in a scope of its own.
  static void performBlock(const Block& block);

  std::size_t pending() const;

 private:
  void drain();

  platform::DispatchQueue& queue_;
  mutable std::mutex lock_;
  std::vector<Block> stack_;
};

}  // namespace velkor
