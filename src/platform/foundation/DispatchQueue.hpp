// A queue of blocks: the common face of the main queue, serial queues and the concurrent queue.
// Blocks run in the order given on serial queues; `after` goes through the run loop's timers, so a
// manual clock drives delayed work too.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkor::platform {

class RunLoop;

class DispatchQueue {
 public:
  using Block = std::function<void()>;

  /// `timers` is the run loop whose clock releases delayed work; nullptr means the main one.
  explicit DispatchQueue(std::string label, RunLoop* timers = nullptr);
  virtual ~DispatchQueue() = default;
  DispatchQueue(const DispatchQueue&) = delete;
  DispatchQueue& operator=(const DispatchQueue&) = delete;

  /// Runs `block` later on this queue; returns at once.
  virtual void async(Block block) = 0;
  /// Runs `block` on this queue and returns when it has finished. From the queue's own thread, or
  /// once the queue's threads have stopped (see `ThreadOwners`), the block runs inline instead of
  /// deadlocking.
  void sync(const Block& block);
  /// True on a thread that runs this queue's blocks.
  virtual bool isCurrent() const = 0;
  /// Runs `block` on this queue once `seconds` have passed on the run loop's clock (dropped if
  /// the queue is destroyed first).
  void after(double seconds, Block block);

  const std::string& label() const { return label_; }
  /// Expires when the queue is destroyed, so delayed work can tell that its queue is gone.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

  /// The main thread's queue, pumped by the main run loop.
  static DispatchQueue& main();
  /// A process-wide concurrent queue for independent background work.
  static DispatchQueue& global();
  /// The queue running the calling code (the main queue while its run loop pumps), or nullptr
  /// on a thread that is none of ours: where to send an answer "on the queue the request came
  /// from".
  static DispatchQueue* current();

  /// Runs one block as this queue does: an exception it lets escape is reported, not propagated.
  void invoke(const Block& block) const;

 protected:
  /// Runs a `sync` block on the calling thread, which already belongs to this queue.
  virtual void runInline(const Block& block) { invoke(block); }
  /// Whether the queue's threads have stopped for good.
  virtual bool hasStopped() const { return false; }

  /// Marks the calling thread as running `queue`'s blocks until the scope ends.
  class CurrentScope {
   public:
    explicit CurrentScope(const DispatchQueue* queue);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    const DispatchQueue* previous_;
  };

 private:
  std::string label_;
  RunLoop* timers_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace velkor::platform
