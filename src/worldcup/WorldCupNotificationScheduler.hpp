// The event's unlock reminders: the first unlock while the event has never opened, and the second
// chance once it has closed the first time, each only while its moment is still ahead.
#pragma once

namespace velkor {

class WorldCupAvailabilityManager;

class WorldCupNotificationScheduler {
 public:
  /// `stateMachine` is the manager's state number.
  WorldCupNotificationScheduler(const WorldCupAvailabilityManager& manager, int stateMachine)
      : manager_(manager), state_(stateMachine) {}
  void scheduleFirstUnlockNotification() const;
  void scheduleSecondChanceNotification() const;

 private:
  const WorldCupAvailabilityManager& manager_;
  int state_;
};

}  // namespace velkor
