/*
 * Passes a message on to the push queue unless the same text went out shortly before.
 */
#include "rankings/SPRankingNotificationSender.hpp"

#include "multiplayer/data/SQSUtilities.hpp"
#include "platform/foundation/Clock.hpp"

namespace velkor {

SPRankingNotificationSender::SPRankingNotificationSender() : SPRankingNotificationSender(Collaborators()) {}

SPRankingNotificationSender::SPRankingNotificationSender(Collaborators collaborators) : collaborators_(collaborators) {}

void SPRankingNotificationSender::sendPush(const std::string& message) {
  const platform::Clock& clock = collaborators_.clock ? *collaborators_.clock : platform::Clock::shared();
  const double now = clock.now();
  {
    // The time is noted under the lock before sending, so two threads with one text cannot both
    // pass.
    std::lock_guard lock(mutex_);
    const auto it = sentMessages_.find(message);
    // Sent at 1000, a text is dropped up to and including 1300. A dropped one does not restart the
    // period.
    if (it != sentMessages_.end() && now - it->second <= kRepeatSeconds) return;
    sentMessages_[message] = now;
  }
  SQSUtilities::sendPushNotification(message, collaborators_.manager, collaborators_.settings, collaborators_.queue);
}

}  // namespace velkor
