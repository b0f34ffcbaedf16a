// The player's gift cards, in the order earned (the $5 card, then the $10 card), kept in the
// encrypted store, and the rules that earn them: after a time since installation (or since the
// first card) or on reaching a world and level. Cards exist only for the groups of the A/B test
// "kABTest_gift_cards" other than 0 and 1; cards stored earlier stay stored while the test keeps
// them off. Every change of a card's state saves all cards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/OrbFileSaver.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardNotificationScheduler.hpp"
#include "shop/GiftCardSettings.hpp"

namespace velkor {

class GiftCardStorage {
 public:
  struct Collaborators {
    GiftCardEnvironment environment;
    /// The group of "kABTest_gift_cards"; none means group 0.
    std::function<int()> abGroup;
    double timeInstalledApp = 0;
    /// The remote tuning, read at each use; none: the built-in values.
    std::function<GiftCardSettings()> settings;
    /// The encrypted store's backing; none: the application's defaults and identifier.
    platform::UserDefaults* defaults = nullptr;
    OrbSecureUDID* udid = nullptr;
    /// Where reminders go; none: `LocalNotification.sendNotification:Button:afterTime:`.
    GiftCardNotificationScheduler::Send sendNotification;
  };

  /// Keeps the collaborators and reads back the stored cards.
  explicit GiftCardStorage(Collaborators collaborators);

  /// The cards neither expired nor used; none while the A/B test keeps them off.
  std::vector<std::shared_ptr<GiftCard>> giftCards() const;
  /// The usable card of smallest value (the first on a tie), or none.
  std::shared_ptr<GiftCard> getAvailableGiftCard() const;
  /// A newly earned card at this level and world (0 and 0 from the menus), or none; a card due
  /// while nothing is left to buy is stored withdrawn and none is answered.
  std::shared_ptr<GiftCard> produceGiftCardAtLevel(int level, int world, const std::vector<int>& bikesBought);
  /// Withdraws the usable cards not yet used once every premium bike is owned.
  void updateGiftCardsAvailability(const std::vector<int>& bikesBought);
  /// The "earned" and "expiring" reminders of both cards, unless nothing is left to buy or the
  /// A/B test keeps cards off.
  void scheduleNotificationsWithCurrentBikes(const std::vector<int>& bikesBought);

  const std::vector<std::shared_ptr<GiftCard>>& arrayOfGiftCards() const { return cards_; }
  double timeInstalledApp() const { return c_.timeInstalledApp; }
  /// Puts a card earned elsewhere after the stored ones (tests, a restore), without saving.
  void addGiftCard(std::shared_ptr<GiftCard> card) { cards_.push_back(std::move(card)); }
  /// Saves every card now (each change of state does so already).
  bool save() const;

 private:
  bool gateOpen() const;
  GiftCardSettings settings() const { return c_.settings ? c_.settings() : GiftCardSettings{}; }
  OrbFileSaver::Backing backing() const;
  std::function<void()> saveBlock();

  Collaborators c_;
  std::vector<std::shared_ptr<GiftCard>> cards_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
