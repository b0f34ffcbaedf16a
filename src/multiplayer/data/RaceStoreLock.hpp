// A store that is held by the race for as long as it runs, so background work that reaches it
// waits until the race is paused or over. The work-queue registry calls both on the main thread,
// once per race.
#pragma once

namespace velkor {

class RaceStoreLock {
 public:
  virtual ~RaceStoreLock() = default;
  /// The race is starting or resuming: take the store's lock on this thread.
  virtual void goingToGame() = 0;
  /// The race is paused or over: release what `goingToGame` took.
  virtual void leavingGame() = 0;
};

}  // namespace velkor
