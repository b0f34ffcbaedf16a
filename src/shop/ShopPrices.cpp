// The prices the cards show and the promotion discounts laid over them.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/store/PriceFormatter.hpp"
#include "shop/FRPromoCampaign.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/ShopDefaultCardProtocol.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

std::string decimalText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string ShopViewController::formattedPriceFromLocale(const std::string& locale, double value) {
  return platform::store::PriceFormatter::format(decimalText(value), locale);
}

double ShopViewController::oldPriceBeforeDiscount(double price, float discount) {
  // The stamp's old price has always been worked out from the single-precision remainder; keep it
  // so the cents match what players were shown before.
  const float remainder = 1.0f - discount;
  return std::round((price / static_cast<double>(remainder)) * 100.0) / 100.0;
}

std::string ShopViewController::getPriceForProductIdentifier(const std::string& productId) const {
  return getPriceForShopIdentifier(productId).value_or("Buy it");
}

void ShopViewController::setAchievementCard(const std::string& groupId, ShopDefaultCardProtocol* card) {
  if (card) wiring_.achievementCards[groupId] = card;
  else wiring_.achievementCards.erase(groupId);
}

void ShopViewController::setSpecialBikeCard(const std::string& productId, ShopDefaultCardProtocol* card) {
  if (card) wiring_.specialBikeCards[productId] = card;
  else wiring_.specialBikeCards.erase(productId);
}

ShopDefaultCardProtocol* ShopViewController::getControllerRelatedToProductId(const std::string& productId) const {
  if (const auto group = getAchievementGroupBasedOnProductId(productId); group && !group->empty()) {
    const auto it = wiring_.achievementCards.find(*group);
    return it == wiring_.achievementCards.end() ? nullptr : it->second;
  }
  const auto it = wiring_.specialBikeCards.find(productId);
  return it == wiring_.specialBikeCards.end() ? nullptr : it->second;
}

void ShopViewController::checkForDiscounts() {
  FRPromoManager& promotions = wiring_.c.promotions ? *wiring_.c.promotions : FRPromoManager::getInstance();
  const auto campaigns = promotions.getRunningCampaings();
  // Only the achievement cards are cleared: a special card keeps the stamp it was last given.
  for (const auto& [group, card] : wiring_.achievementCards) card->clearDiscount();
  double highestPrice = 0;
  for (const auto& [id, price] : dictionaryOfRawPrices_) highestPrice = std::max(highestPrice, price);
  for (const auto& campaign : campaigns) {
    if (!campaign || !campaign->isRunning()) continue;
    ShopDefaultCardProtocol* card = getControllerRelatedToProductId(campaign->productId());
    std::string newPrice = "Buy it";
    std::string oldPrice = "off";
    if (const auto raw = dictionaryOfRawPrices_.find(campaign->productId()); raw != dictionaryOfRawPrices_.end()) {
      const double before = oldPriceBeforeDiscount(raw->second, campaign->exactDiscountInPercentage());
      // A discount so deep that the price it was taken from is dearer than anything the store
      // sells was never a price of this product: the card keeps its plain price.
      if (!(before <= highestPrice)) continue;
      newPrice = formattedPriceFromLocale(localeOfUser_, raw->second);
      oldPrice = formattedPriceFromLocale(localeOfUser_, before);
    }
    if (card) card->setDiscountWithNewPrice(newPrice, oldPrice, campaign->percentageOffToShow());
  }
}

}  // namespace velkor
