#include "shop/GiftCard.hpp"

namespace velkor {

void GiftCard::forceExpire() {
  state_ = kWithdrawn;
  if (useBlock_) useBlock_();
}

std::string GiftCard::imageFileName(bool dollars) const {
  if (dollars) return std::to_string(discount_) + "bucks";
  return discount_ == 10 ? "SSbucks" : "Sbucks";
}

}  // namespace velkor
