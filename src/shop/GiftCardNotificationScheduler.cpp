/*
 * Chooses at most one reminder per call and hands it to the send callback as a delay. The base
 * class settles whether and when to send, and a subclass settles the wording. schedule() works
 * from the public card and date as they stand at the call, so both must be set first.
 */
#include "shop/GiftCardNotificationScheduler.hpp"

namespace velkor {

void GiftCardNotificationScheduler::schedule() {
  // A null card means one not earned yet, and notificationDate is then the day it falls due.
  if (!giftCard) {
    sendUnlockGiftCardNotification();
    return;
  }
  if (giftCard->isExpired() || giftCard->isUsed()) return;
  sendExpireGiftCardNotification();
}

void GiftCardNotificationScheduler::sendNotification(const std::string& text) {
  // Turns an absolute date into a delay: a date of 1000 with now at 400 gives 600 seconds. A date
  // equal to now gives 0 and is dropped, and an empty send_ is skipped too.
  const double after = notificationDate - env_.now();
  if (after > 0 && send_) send_(text, "Claim", after);
}

void GiftCard5NotificationScheduler::sendUnlockGiftCardNotification() {
  sendNotification(dollars() ? "Congratulations! You've just earned a 5 DOLLAR gift card to use in the Shop. "
                               "Don't let it expire!"
                             : "Congratulations! You've just earned a GIFT CARD to use as money in the Shop. "
                               "Don't let it expire!");
}

void GiftCard5NotificationScheduler::sendExpireGiftCardNotification() {
  sendNotification(dollars() ? "You're wasting MONEY! You have only a couple of hours before your 5 DOLLAR gift "
                               "card expires!"
                             : "You're wasting MONEY! You have only a couple of hours before your GIFT CARD expires!");
}

void GiftCard10NotificationScheduler::sendUnlockGiftCardNotification() {
  sendNotification(dollars() ? "Congratulations! You've just earned a 10 DOLLAR gift card to use in the Shop. "
                               "Don't let it expire!"
                             : "Congratulations! You've just earned a double GIFT CARD to use as money in the Shop. "
                               "Don't let it expire!");
}

void GiftCard10NotificationScheduler::sendExpireGiftCardNotification() {
  sendNotification(dollars() ? "Don't waste MONEY! You have only a couple of hours before your 10 DOLLAR gift card "
                               "expires!"
                             : "Don't waste MONEY! You have only a couple of hours before your double GIFT CARD "
                               "expires!");
}

}  // namespace velkor
