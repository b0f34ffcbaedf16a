#include "shop/GiftCardStorage.hpp"

#include <algorithm>
#include <climits>

namespace velkor {

namespace {
bool meetsRequirement(const std::vector<int>& requirement, double give, double created, double reference, int level,
                      int world) {
  const int needWorld = requirement.size() == 2 ? requirement[0] : INT_MAX;
  const int needLevel = requirement.size() == 2 ? requirement[1] : INT_MAX;
  if (created - reference > give) return true;
  return world > needWorld || (world == needWorld && level >= needLevel);
}
}  // namespace

bool GiftCardStorage::hasBikesToBuy(const std::vector<int>& owned) {
  auto has = [&owned](int bike) { return std::find(owned.begin(), owned.end(), bike) != owned.end(); };
  return !(has(14) && has(1) && has(2) && has(3));
}

bool GiftCardStorage::gateOpen() const {
  const int group = c_.abGroup ? c_.abGroup() : 0;
  return group != 0 && group != 1;
}

std::vector<std::shared_ptr<GiftCard>> GiftCardStorage::giftCards() const {
  std::vector<std::shared_ptr<GiftCard>> usable;
  if (!gateOpen()) return usable;
  const double t = now();
  for (const auto& card : cards_) {
    if (!card->isExpired(t) && !card->isUsed()) usable.push_back(card);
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
  if (cards_.size() >= 2 || !gateOpen()) return nullptr;
  const Settings& s = c_.settings;
  const double created = now();
  const bool first = cards_.empty();
  const double reference = first ? c_.timeInstalledApp : cards_.front()->creationDate();
  if (!meetsRequirement(first ? s.requirement5 : s.requirement10, first ? s.give5 : s.give10, created, reference,
                        level, world)) {
    return nullptr;
  }
  auto card = std::make_shared<GiftCard>(GiftCard::kNotUsed, created, first ? s.expire5 : s.expire10, first ? 5 : 10);
  cards_.push_back(card);
  if (!hasBikesToBuy(bikesBought)) {
    card->forceExpire();
    return nullptr;
  }
  return card;
}

}  // namespace velkor
