// One gift card: a 5- or 10-dollar value earned once per installation, valid for a life span from
// its creation, then used (its gift product was bought), withdrawn (nothing left to buy) or expired.
#pragma once

#include <functional>
#include <string>

namespace velkor {

class GiftCard {
 public:
  enum State : long long { kNotUsed = 0, kUsed = 1, kWithdrawn = 2 };

  GiftCard(State state, double creationDate, double lifeSpan, int discount, std::function<void()> useBlock = {})
      : state_(state), creationDate_(creationDate), lifeSpan_(lifeSpan), discount_(discount),
        useBlock_(std::move(useBlock)) {}

  int discount() const { return discount_; }
  double creationDate() const { return creationDate_; }
  double expirationDate() const { return creationDate_ + lifeSpan_; }
  State giftState() const { return state_; }
  bool isUsed() const { return state_ == kUsed; }
  /// Past its expiry, created after `now` (a clock set back) or withdrawn.
  bool isExpired(double now) const { return expirationDate() < now || creationDate_ > now || state_ == kWithdrawn; }
  /// Withdraws the card and tells its owner.
  void forceExpire();
  /// "5bucks" / "10bucks" where the player pays in dollars, else "S" / "SS" marks.
  std::string imageFileName(bool dollars = true) const;
  std::string thumbnailName(bool dollars = true) const { return imageFileName(dollars) + "small"; }

 private:
  State state_;
  double creationDate_;
  double lifeSpan_;
  int discount_;
  std::function<void()> useBlock_;
};

}  // namespace velkor
