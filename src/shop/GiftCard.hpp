// One gift card: a 5- or 10-dollar value earned once per installation, valid for a life span from
// its creation, then used (a gift product was bought with it), withdrawn (nothing left to buy) or
// expired. Times are the network-corrected clock's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class NetworkClock;

namespace platform::ui {
class Image;
}

/// What every card, factory and storage shares: the clock its times are read on, the edition its
/// product ids carry and whether the player pays in US dollars (the cards' pictures and texts).
struct GiftCardEnvironment {
  const NetworkClock* clock = nullptr;  ///< none: the application's network clock
  bool paidEdition = false;
  bool dollars = true;
  double now() const;
};

class GiftCard {
 public:
  enum State : std::int64_t { kNotUsed = 0, kUsed = 1, kWithdrawn = 2 };

  GiftCard(State state, double creationDate, double lifeSpan, int discount, std::function<void()> useBlock = {},
           GiftCardEnvironment environment = {})
      : state_(state), creationDate_(creationDate), lifeSpan_(lifeSpan), discount_(discount),
        useBlock_(std::move(useBlock)), env_(environment) {}

  /// YES unless the owned bike types hold all four premium bikes (14, 1, 2 and 3).
  static bool hasBikesToBuy(const std::vector<int>& ownedBikes);

  int discount() const { return discount_; }
  double lifeSpan() const { return lifeSpan_; }
  double creationDate() const { return creationDate_; }
  double expirationDate() const { return creationDate_ + lifeSpan_; }
  State giftState() const { return state_; }
  bool isUsed() const { return state_ == kUsed; }
  /// Past its expiry, created after now (a clock set back) or withdrawn.
  bool isExpired() const;
  /// Seconds to the expiry; 0 once expired.
  double remainingTime() const;
  /// "EXPIRED", or the time left as "1d 2h 3m 4s".
  std::string getRemainingTimeString() const;

  /// Marks the card used by buying one of the gift products; NO when it was already used or
  /// withdrawn, or the product is not a gift product. The expiry is the caller's to check.
  bool useWithProductId(const std::string& productId);
  /// Withdraws the card and tells its owner.
  void forceExpire();

  /// The edition's eight gift products: ghost, kids, super, ultra of 5, then of 10.
  std::vector<std::string> giftCardProductIds() const;
  /// The gift product of this card's value for a premium bike's regular product id, or none.
  std::optional<std::string> getGiftCardProductIdForProductId(const std::string& productId) const;

  /// "5bucks" / "10bucks" for dollar players, "Sbucks" / "SSbucks" for others.
  std::string imageFileName() const;
  std::shared_ptr<platform::ui::Image> getImage() const;
  std::shared_ptr<platform::ui::Image> getImageThumbnail() const;
  const GiftCardEnvironment& environment() const { return env_; }

 private:
  State state_;
  double creationDate_;
  double lifeSpan_;
  int discount_;
  std::function<void()> useBlock_;
  GiftCardEnvironment env_;
};

}  // namespace velkor
