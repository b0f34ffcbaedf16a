// The player's gift cards, in the order earned (the 5-dollar card, then the 10-dollar card), and
// the rules that earn them: after a time since installation (or since the first card) or on
// reaching a world and level. Cards exist only for the A/B groups that switch them on.
// So far the cards live for the run; keeping them in the encrypted store comes with the shop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shop/GiftCard.hpp"

namespace velkor {

class GiftCardStorage {
 public:
  struct Settings {
    double give5 = 259200, expire5 = 604800, give10 = 345600, expire10 = 172800;
    /// [world, level] a card is earned at; any other length never grants by position.
    std::vector<int> requirement5{2, 8}, requirement10{3, 8};
  };
  struct Collaborators {
    /// The network-corrected now.
    std::function<double()> now;
    /// The group of the A/B test "kABTest_gift_cards"; none means group 0.
    std::function<int()> abGroup;
    double timeInstalledApp = 0;
    Settings settings;
  };

  explicit GiftCardStorage(Collaborators collaborators) : c_(std::move(collaborators)) {}

  /// The premium bikes a card buys: Super bike, Kids Mode, Ghost bike, Ultra bike.
  static bool hasBikesToBuy(const std::vector<int>& ownedBikes);

  /// The cards neither expired nor used; none while the A/B test keeps them off.
  std::vector<std::shared_ptr<GiftCard>> giftCards() const;
  /// The usable card of smallest value (the first on a tie), or none.
  std::shared_ptr<GiftCard> getAvailableGiftCard() const;
  /// A newly earned card at this level and world, or none (see the class comment); a card due
  /// while nothing is left to buy is stored withdrawn and none is answered.
  std::shared_ptr<GiftCard> produceGiftCardAtLevel(int level, int world, const std::vector<int>& bikesBought);
  const std::vector<std::shared_ptr<GiftCard>>& arrayOfGiftCards() const { return cards_; }
  /// Puts a card already earned back (restored cards, tests).
  void addGiftCard(std::shared_ptr<GiftCard> card) { cards_.push_back(std::move(card)); }

 private:
  bool gateOpen() const;
  double now() const { return c_.now ? c_.now() : 0; }
  Collaborators c_;
  std::vector<std::shared_ptr<GiftCard>> cards_;
};

}  // namespace velkor
