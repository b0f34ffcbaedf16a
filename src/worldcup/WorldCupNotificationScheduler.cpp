/*
 * Turns the state machine's current state and the seconds to a coming milestone into local
 * notifications, one for each reminder.
 */
#include "worldcup/WorldCupNotificationScheduler.hpp"

#include "common/LocalNotification.hpp"
#include "worldcup/WorldCupStateMachine.hpp"

namespace velkor {

void WorldCupNotificationScheduler::scheduleFirstUnlockNotification() const {
  if (!stateMachine_ || stateMachine_->state() != WorldCupStateMachine::Locked) return;
  const double after = stateMachine_->timeUntil(1);
  // Zero also stands for no install date, so nothing is scheduled in that case either.
  if (after <= 0) return;
  LocalNotification::sendNotification("World Tour is AVAILABLE with awesome NEW BIKES! Collect them all!", "Collect",
                                      after);
}

void WorldCupNotificationScheduler::scheduleSecondChanceNotification() const {
  // state() is read without walking the machine, so the answer is that of its last update.
  if (!stateMachine_ || stateMachine_->state() != WorldCupStateMachine::Intermission) return;
  const double after = stateMachine_->timeUntil(3);
  if (after <= 0) return;
  LocalNotification::sendNotification("World Tour is BACK! Don\u2019t miss your last chance!", "Play", after);
}

}  // namespace velkor
