/*
 * Owns the list of earned cards and runs the saver, the factories and the reminder schedulers
 * around it. The constructor recovers the list, production appends to it, and each card made here
 * carries a block that writes the whole list back. The A/B gate limits what is handed out,
 * produced and announced, not what is held or saved.
 */
#include "shop/GiftCardStorage.hpp"

#include "common/LocalNotification.hpp"
#include "shop/GiftCardFactory.hpp"
#include "shop/GiftCardSaverRecover.hpp"

namespace velkor {

GiftCardStorage::GiftCardStorage(Collaborators collaborators) : c_(std::move(collaborators)) {
  GiftCardSaverRecover saver(c_.timeInstalledApp, saveBlock(), settings(), c_.environment, backing());
  cards_ = saver.recover();
}

OrbFileSaver::Backing GiftCardStorage::backing() const {
  // Both pointers are needed; with just one set, the standard backing is used.
  if (c_.defaults && c_.udid) return {*c_.defaults, *c_.udid};
  return OrbFileSaver::Backing::standard();
}

std::function<void()> GiftCardStorage::saveBlock() {
  // Cards may outlive the storage (a screen still holds one): their block then saves nothing.
  std::weak_ptr<bool> alive = alive_;
  return [this, alive] {
    // The block holds a plain this, so the flag has to be tested before save() touches any member.
    if (alive.lock()) save();
  };
}

bool GiftCardStorage::save() const {
  // An empty use block is enough here, because saving builds no cards.
  return GiftCardSaverRecover(c_.timeInstalledApp, {}, settings(), c_.environment, backing()).save(cards_);
}

bool GiftCardStorage::gateOpen() const {
  const int group = c_.abGroup ? c_.abGroup() : 0;
  return group != 0 && group != 1;
}

std::vector<std::shared_ptr<GiftCard>> GiftCardStorage::giftCards() const {
  std::vector<std::shared_ptr<GiftCard>> usable;
  if (!gateOpen()) return usable;
  for (const auto& card : cards_) {
    if (!card->isExpired() && !card->isUsed()) usable.push_back(card);
  }
  return usable;
}

std::shared_ptr<GiftCard> GiftCardStorage::getAvailableGiftCard() const {
  std::shared_ptr<GiftCard> best;
  for (const auto& card : giftCards()) {
    if (!best || card->discount() < best->discount()) best = card;
  }
  return best;
}

std::shared_ptr<GiftCard> GiftCardStorage::produceGiftCardAtLevel(int level, int world,
                                                                  const std::vector<int>& bikesBought) {
  const GiftCardSettings s = settings();
  const double now = c_.environment.now();
  std::unique_ptr<GiftCardFactory> factory;
  // The number of cards held picks the next factory. Used, expired and withdrawn cards still
  // count, so none is earned twice, and with two cards the factory stays null.
  if (cards_.empty()) {
    factory = std::make_unique<GiftCard5Factory>(GiftCard::kNotUsed, now, c_.timeInstalledApp, saveBlock(), s,
                                                 c_.environment);
  } else if (cards_.size() == 1) {
    factory = std::make_unique<GiftCard10Factory>(GiftCard::kNotUsed, now, cards_.front()->creationDate(),
                                                  saveBlock(), s, c_.environment);
  }
  if (!factory || !gateOpen()) return nullptr;
  auto card = factory->generateNewGiftCardAtLevel(level, world);
  if (!card) return nullptr;
  // The card joins the list before forceExpire(), whose save writes cards_ and would otherwise
  // miss it. The withdrawn card then keeps its place and is not produced again.
  cards_.push_back(card);
  if (!GiftCard::hasBikesToBuy(bikesBought)) {
    card->forceExpire();  // saves, with the card withdrawn
    return nullptr;
  }
  save();
  return card;
}

void GiftCardStorage::updateGiftCardsAvailability(const std::vector<int>& bikesBought) {
  if (GiftCard::hasBikesToBuy(bikesBought)) return;
  // giftCards() returns a separate list, so withdrawing cards does not disturb the loop. With the
  // gate closed it is empty and nothing is withdrawn.
  for (const auto& card : giftCards()) {
    if (card->giftState() == GiftCard::kNotUsed) card->forceExpire();
  }
}

void GiftCardStorage::scheduleNotificationsWithCurrentBikes(const std::vector<int>& bikesBought) {
  const GiftCardSettings s = settings();
  GiftCardNotificationScheduler::Send send = c_.sendNotification;
  if (!send) {
    send = [](const std::string& text, const std::string& button, double after) {
      LocalNotification::sendNotification(text, button, after);
    };
  }
  GiftCard5NotificationScheduler five(nullptr, c_.timeInstalledApp + s.give5, c_.environment, send);
  // With the default settings this is 259200 + 345600 = 604800 seconds, seven days after the
  // installation.
  GiftCard10NotificationScheduler ten(nullptr, c_.timeInstalledApp + s.give5 + s.give10, c_.environment, send);
  if (!cards_.empty()) {
    const double created = cards_[0]->creationDate();
    // Setting the card switches schedule() from the earned text to the expiring one, so the date
    // must change with it.
    five.giftCard = cards_[0];
    // The 7200 seconds are the couple of hours the text speaks of: a default life of 604800 puts
    // the reminder 597600 seconds after creation.
    five.notificationDate = created + s.expire5 - 7200;
    ten.notificationDate = created + s.expire5 + s.give10;
  }
  if (cards_.size() >= 2) {
    ten.giftCard = cards_[1];
    ten.notificationDate = cards_[1]->creationDate() + s.expire10 - 7200;
  }
  // A player the A/B test keeps without cards would be told of a card that never comes.
  if (!gateOpen() || !GiftCard::hasBikesToBuy(bikesBought)) return;
  // Each scheduler judges its own card and date, so a used first card does not hold back the
  // second reminder.
  five.schedule();
  ten.schedule();
}

}  // namespace velkor
