// The World Tour's reminders of the personal windows: the first unlock (7 days after install) while
// the event is still locked, and the second chance (day 35) during the intermission, each only
// while its moment is ahead.
#pragma once

#include <memory>

namespace velkor {

class WorldCupAvailabilityManager;
class WorldCupStateMachine;

class WorldCupNotificationScheduler {
 public:
  WorldCupNotificationScheduler(WorldCupAvailabilityManager& manager, std::shared_ptr<WorldCupStateMachine> stateMachine)
      : manager_(manager), stateMachine_(std::move(stateMachine)) {}
  void scheduleFirstUnlockNotification() const;
  void scheduleSecondChanceNotification() const;
  WorldCupAvailabilityManager& worldCupManager() const { return manager_; }

 private:
  WorldCupAvailabilityManager& manager_;
  std::shared_ptr<WorldCupStateMachine> stateMachine_;
};

}  // namespace velkor
