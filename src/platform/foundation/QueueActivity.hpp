// Counts the background queues that can make progress right now (a block running, or blocks
// waiting on a queue that is not suspended). A run loop on a manual clock moves time forward only
// when this is zero, so delayed work never overtakes background work already under way.
#pragma once

namespace velkor::platform {

class QueueActivity {
 public:
  static void becameBusy();
  static void becameIdle();
  static bool anyBusy();
  /// Blocks, in real time, until nothing is under way or `maxSeconds` have passed; true when idle.
  /// Never call it from a queue's own thread: its block would count as under way.
  static bool waitUntilIdle(double maxSeconds);

  /// Counts as work under way for as long as it lives: for threads of one's own (a test server,
  /// a blocking read) whose results the main queue waits for.
  class Scope {
   public:
    Scope() { becameBusy(); }
    ~Scope() { becameIdle(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };
};

}  // namespace velkor::platform
