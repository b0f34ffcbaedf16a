// Whether the World Cup event is available now. The event's state machine (time left, the
// multiplayer and machine conditions, the states' own availability) is not built yet: until it
// is, a manager answers what it was told, and none is made before the start barrier completes.
#pragma once

namespace velkor {

class WorldCupAvailabilityManager {
 public:
  virtual ~WorldCupAvailabilityManager() = default;
  virtual bool isAvailable() const { return available_; }
  void setAvailable(bool available) { available_ = available; }
  /// Seconds left in the event for this player.
  virtual double timeLeft() const { return timeLeft_; }
  void setTimeLeft(double seconds) { timeLeft_ = seconds; }

  /// The state machine's state number (0 before the first unlock, 2 once it has closed the first time).
  virtual int state() const { return state_; }
  void setState(int state) { state_ = state; }
  /// Seconds until the event first unlocks, and until its second chance opens; 0 or less once past.
  virtual double timeUntilFirstUnlock() const { return untilFirstUnlock_; }
  virtual double timeUntilSecondChance() const { return untilSecondChance_; }
  void setTimesUntilUnlocks(double firstUnlock, double secondChance) {
    untilFirstUnlock_ = firstUnlock;
    untilSecondChance_ = secondChance;
  }

 private:
  bool available_ = false;
  double timeLeft_ = 0;
  int state_ = 0;
  double untilFirstUnlock_ = 0;
  double untilSecondChance_ = 0;
};

}  // namespace velkor
