/*
 * Holds a gift card's state and answers whether it still counts, which products it buys and which
 * picture shows it. Expiry is worked out from the clock at each call, not stored, so only a use or
 * a withdrawal changes state_, and both then run useBlock_ to tell the owner.
 */
#include "shop/GiftCard.hpp"

#include <algorithm>

#include "platform/ui/Image.hpp"
#include "progress/BikeCatalogue.hpp"
#include "common/NetworkClock.hpp"
#include "common/Utils.hpp"

namespace velkor {

namespace {
// The premium bikes a card buys, as regular product suffix and gift product stem.
struct PremiumBike {
  const char* regular;
  const char* gift;
};
constexpr PremiumBike kPremiumBikes[] = {
    {"ghostBike", "ghostGift"}, {"kidsMode", "kidsGift"}, {"superBike", "superGift"}, {"ultraBike", "ultraGift"}};
}  // namespace

double GiftCardEnvironment::now() const { return (clock ? *clock : NetworkClock::shared()).currentTime(); }

bool GiftCard::hasBikesToBuy(const std::vector<int>& owned) {
  auto has = [&owned](int bike) { return std::find(owned.begin(), owned.end(), bike) != owned.end(); };
  // One missing bike is enough: {14, 1, 2} gives true because 3 is not owned.
  return !(has(14) && has(1) && has(2) && has(3));
}

bool GiftCard::isExpired() const {
  const double now = env_.now();
  // The comparison is strict: a card created at 1000 with a life span of 500 is still valid at
  // 1500 and expired just after.
  return expirationDate() < now || creationDate_ > now || state_ == kWithdrawn;
}

double GiftCard::remainingTime() const { return isExpired() ? 0 : expirationDate() - env_.now(); }

std::string GiftCard::getRemainingTimeString() const {
  if (isExpired()) return "EXPIRED";
  return Utils::getFormattedTimeLeft(remainingTime());
}

bool GiftCard::useWithProductId(const std::string& productId) {
  if (state_ == kUsed || state_ == kWithdrawn) return false;
  const auto ids = giftCardProductIds();
  if (std::find(ids.begin(), ids.end(), productId) == ids.end()) return false;
  // The state changes before the block runs, so a block that saves the card sees it as used.
  state_ = kUsed;
  if (useBlock_) useBlock_();
  return true;
}

void GiftCard::forceExpire() {
  state_ = kWithdrawn;
  if (useBlock_) useBlock_();
}

std::vector<std::string> GiftCard::giftCardProductIds() const {
  const std::string prefix(BikeCatalogue::editionPrefix(env_.paidEdition));
  std::vector<std::string> ids;
  for (const char* value : {"5", "10"}) {
    for (const auto& bike : kPremiumBikes) ids.push_back(prefix + bike.gift + value);
  }
  return ids;
}

std::optional<std::string> GiftCard::getGiftCardProductIdForProductId(const std::string& productId) const {
  const std::string prefix(BikeCatalogue::editionPrefix(env_.paidEdition));
  for (const auto& bike : kPremiumBikes) {
    // Only the exact regular id matches. With a discount of 5, prefix + "superBike" becomes prefix
    // + "superGift5"; a discount other than 5 takes the "10" product.
    if (productId == prefix + bike.regular) return prefix + bike.gift + (discount_ == 5 ? "5" : "10");
  }
  return std::nullopt;
}

std::string GiftCard::imageFileName() const {
  if (env_.dollars) return std::to_string(discount_) + "bucks";
  return discount_ == 10 ? "SSbucks" : "Sbucks";
}

std::shared_ptr<platform::ui::Image> GiftCard::getImage() const {
  return platform::ui::Image::named(imageFileName() + ".png");
}

std::shared_ptr<platform::ui::Image> GiftCard::getImageThumbnail() const {
  // The suffix follows the stem directly: a 5 dollar card gives "5buckssmall.png".
  return platform::ui::Image::named(imageFileName() + "small.png");
}

}  // namespace velkor
