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
};

}  // namespace velkor::platform
