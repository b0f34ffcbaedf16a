// The reminders of one card: the "earned" text while the card is still to come, the "expiring"
// text once it exists (not for a used or expired card), each scheduled only when its date lies
// ahead of the network-corrected now, with the button "Claim". The base sends nothing;
// GiftCard5NotificationScheduler and GiftCard10NotificationScheduler have the texts of their card,
// the dollar texts for players paying in US dollars.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shop/GiftCard.hpp"

namespace velkor {

class GiftCardNotificationScheduler {
 public:
  /// Schedules a reminder (text, button, seconds from now); the application's is
  /// `LocalNotification.sendNotification:Button:afterTime:`.
  using Send = std::function<void(const std::string& text, const std::string& button, double afterSeconds)>;

  GiftCardNotificationScheduler(std::shared_ptr<GiftCard> giftCard, double notificationDate,
                                GiftCardEnvironment environment, Send send)
      : giftCard(std::move(giftCard)), notificationDate(notificationDate), env_(environment), send_(std::move(send)) {}
  virtual ~GiftCardNotificationScheduler() = default;

  void schedule();
  void sendNotification(const std::string& text);
  virtual void sendUnlockGiftCardNotification() {}
  virtual void sendExpireGiftCardNotification() {}

  std::shared_ptr<GiftCard> giftCard;
  double notificationDate;

 protected:
  bool dollars() const { return env_.dollars; }

 private:
  GiftCardEnvironment env_;
  Send send_;
};

class GiftCard5NotificationScheduler final : public GiftCardNotificationScheduler {
 public:
  using GiftCardNotificationScheduler::GiftCardNotificationScheduler;
  void sendUnlockGiftCardNotification() override;
  void sendExpireGiftCardNotification() override;
};

class GiftCard10NotificationScheduler final : public GiftCardNotificationScheduler {
 public:
  using GiftCardNotificationScheduler::GiftCardNotificationScheduler;
  void sendUnlockGiftCardNotification() override;
  void sendExpireGiftCardNotification() override;
};

}  // namespace velkor
