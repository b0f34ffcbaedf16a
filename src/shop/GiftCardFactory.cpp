/*
 * Decides whether a card is earned and builds it; subclasses supply the thresholds and value.
 */
#include "shop/GiftCardFactory.hpp"

#include <climits>

namespace velkor {

std::shared_ptr<GiftCard> GiftCardFactory::generateNewGiftCardAtLevel(int level, int world) {
  return meetsRequirementsForLevel(level, world) ? generateGiftCard() : nullptr;
}

bool GiftCardFactory::meets(const std::vector<int>& requirement, double give, int level, int world) const {
  const int needWorld = requirement.size() == 2 ? requirement[0] : INT_MAX;
  const int needLevel = requirement.size() == 2 ? requirement[1] : INT_MAX;
  if (creationDate - referenceDate > give) return true;
  // With {2, 5}, world 2 level 5 and world 3 level 1 pass, but world 2 level 4 fails. A malformed
  // requirement practically leaves only elapsed time.
  return world > needWorld || (world == needWorld && level >= needLevel);
}

std::shared_ptr<GiftCard> GiftCardFactory::make(double lifeSpan, int discount) const {
  return std::make_shared<GiftCard>(giftCardState, creationDate, lifeSpan, discount, useBlock, environment);
}

}  // namespace velkor
