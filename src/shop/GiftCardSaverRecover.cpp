/*
 * Flattens the card list into one dictionary and rebuilds the cards from it through the factories.
 * Position decides the keys, so the list must be passed in the order earned.
 */
#include "shop/GiftCardSaverRecover.hpp"

#include "shop/GiftCardFactory.hpp"

namespace velkor {

namespace {
using platform::PlistValue;

GiftCard::State stateFrom(const PlistValue& value) {
  const auto n = value.intValue();
  // A number that matches neither the used nor the withdrawn state reads as not used.
  return n == GiftCard::kUsed ? GiftCard::kUsed : n == GiftCard::kWithdrawn ? GiftCard::kWithdrawn : GiftCard::kNotUsed;
}

double dateFrom(const PlistValue& value) {
  // Takes a stored date or a plain number, both as seconds.
  return value.is(PlistValue::Type::Date) ? value.dateValue().seconds : value.doubleValue();
}
}  // namespace

bool GiftCardSaverRecover::save(const std::vector<std::shared_ptr<GiftCard>>& cards) const {
  PlistValue::Dictionary stored;
  if (!cards.empty()) {
    stored["gift_card5_date"] = PlistValue(PlistValue::Date{cards.front()->creationDate()});
    stored["gift_card5_state"] = PlistValue(static_cast<long long>(cards.front()->giftState()));
  }
  if (cards.size() >= 2) {
    stored["gift_card10_date"] = PlistValue(PlistValue::Date{cards.back()->creationDate()});
    stored["gift_card10_state"] = PlistValue(static_cast<long long>(cards.back()->giftState()));
  }
  return OrbFileSaver::saveValue(PlistValue(std::move(stored)), kKey, true, backing());
}

std::vector<std::shared_ptr<GiftCard>> GiftCardSaverRecover::recover() const {
  std::vector<std::shared_ptr<GiftCard>> cards;
  const auto stored = OrbFileSaver::recoverValueWithKey(kKey, true, backing());
  // Without the first card's date nothing is recovered, even if a second card is stored, because
  // the second factory needs that date as its base.
  if (!stored || !stored->is(PlistValue::Type::Dictionary) || !stored->contains("gift_card5_date")) return cards;
  const double first = dateFrom((*stored)["gift_card5_date"]);
  GiftCard5Factory five(stateFrom((*stored)["gift_card5_state"]), first, timeInstalledApp_, useBlock_, settings_, env_);
  auto card5 = five.generateGiftCard();
  // Stopping here also leaves out the second card, so the 10 card never lands at index 0, where
  // the 5 card is expected.
  if (!card5) return cards;
  cards.push_back(card5);
  if (stored->contains("gift_card10_date")) {
    GiftCard10Factory ten(stateFrom((*stored)["gift_card10_state"]), dateFrom((*stored)["gift_card10_date"]), first,
                          useBlock_, settings_, env_);
    if (auto card10 = ten.generateGiftCard()) cards.push_back(card10);
  }
  return cards;
}

}  // namespace velkor
