#include "worldcup/WorldCupNotificationScheduler.hpp"

#include "common/LocalNotification.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {

void WorldCupNotificationScheduler::scheduleFirstUnlockNotification() const {
  const double after = manager_.timeUntilFirstUnlock();
  if (state_ != 0 || after <= 0) return;
  LocalNotification::sendNotification("World Tour is AVAILABLE with awesome NEW BIKES! Collect them all!", "Collect",
                                      after);
}

void WorldCupNotificationScheduler::scheduleSecondChanceNotification() const {
  const double after = manager_.timeUntilSecondChance();
  if (state_ != 2 || after <= 0) return;
  LocalNotification::sendNotification("World Tour is BACK! Don\u2019t miss your last chance!", "Play", after);
}

}  // namespace velkor
