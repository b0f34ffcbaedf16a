#include "shop/ShopViewController.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shell/base/BaseViewController.hpp"
#include "shop/AchievementGroupBike.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"
#include "social/VelkorCloud.hpp"

namespace velkor {

ShopViewController::ShopViewController() : BaseViewController("ShopViewController") { registerShopInterfaceClasses(); }

AchievementsManager& ShopViewController::achievements() const {
  return announce_.achievements ? *announce_.achievements : AchievementsManager::sharedAchievementsManager();
}

void ShopViewController::gameOverFase(int, int) {
  ++gameOvers_;
  const int m = levelsPlayed_;
  levelsPlayed_ = m + 1;
  // A failed level never lands the counter on an offer point of its own.
  static const int kPoints[] = {13, 25, 35, 45, 65, 90};
  bool stepBack = m >= 100 && (m + 1) % 40 == 20;
  for (int p : kPoints) stepBack = stepBack || m + 1 == p;
  if (stepBack) levelsPlayed_ = m;
}

void ShopViewController::clearedFase(int, int, bool canShowOffer) {
  gameOvers_ = 0;
  ++levelsPlayed_;
  if (!canShowOffer && hasOfferToShow()) --levelsPlayed_;
}

std::string ShopViewController::getOfferToShow() const {
  const int n = levelsPlayed_;
  switch (n) {
    case 13: return "superBike";
    case 25: return "ultraBike";
    case 35: return "multiplayer_offer";
    case 45: return "ghostBike";
    case 65: return "kidsMode";
    case 90: return "any_product";
    default: break;
  }
  if (n > 100 && n % 40 == 0) return "any_product";
  if (n > 100 && n % 40 == 20) return "multiplayer_offer";
  return {};
}

bool ShopViewController::showClearedLevelOffers() {
  const std::string o = getOfferToShow();
  if (o == "multiplayer_offer") {
    return multiplayerOffer_ && multiplayerOffer_();
  }
  // The bike offers are not sold yet: the point is passed by rather than held, so the counter
  // goes on to the offers that exist.
  return false;
}

void ShopViewController::hasCompletedAchievementGroup(AchievementGroup& group) {
  const std::string id = group.getGroupId();
  if (isDoingAnimation_) {
    pendingAnimationList_.push_back(id);
  } else {
    announceCompletedGroup(id);
  }
  // Reported at once, also for a group that waits its turn: a reinstall gets the bike back.
  if (const AchievementGroupBike* bike = AchievementGroupBike::forGroup(id); bike && wiring_.c.cloud) {
    wiring_.c.cloud->earnedItem(bike->cloudItem, "bikes");
    wiring_.c.cloud->sync();
  }
  update(false);
}

bool ShopViewController::holidayWindowShowsCard(int bikeType) const {
  switch (bikeType) {
    case 17: return HalloweenBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 18: return ThanksgivingBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 19: return XmasBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 20: return EasterBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 72:
      return SpecialBikeAvailabilityManager::managerTouchdown([this] { return comprouTouchdownBike(); }).isBikeAvailableToShow() == 0;
    case 73:
      return SpecialBikeAvailabilityManager::manager4thJuly([this] { return comprou4thJulyBike(); }).isBikeAvailableToShow() == 0;
    default: return false;
  }
}

void ShopViewController::announceCompletedGroup(const std::string& groupId) {
  const AchievementGroupBike* bike = AchievementGroupBike::forGroup(groupId);
  if (!bike) return;
  // Holiday bikes are given only while their cards are on sale.
  if (!isOwned(bike->bikeType) && (!bike->holiday || holidayWindowShowsCard(bike->bikeType))) {
    if (wiring_.c.bikeUnlocked) {
      wiring_.c.bikeUnlocked(*bike->analyticsName ? bike->analyticsName : BikeCatalogue::getBikeName(bike->bikeType),
                             bike->holiday ? 1 : 0);
    }
    if (bike->setsOwnedFlag) setOwned(bike->bikeType, true);
    callBikeUnlockAnimation(platform::ui::Image::named(bike->image),
                            platform::LocalizedStrings::shared().text(bike->titleKey), groupId);
    if (*bike->completedEvent) generalEvent(bike->completedEvent);
  }
  if (*bike->unlockCountId) {
    for (const auto& a : achievements().getPendingAchievement(bike->unlockCountId)) a->addNumber();
  }
}

void ShopViewController::callBikeUnlockAnimation(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                                                 const std::string& identifier) {
  if (!announce_.announcer) return;
  isDoingAnimation_ = true;
  announce_.announcer->announceNewBike(std::move(image), title, identifier, announce_.window, announce_.achievements,
                                       *this);
}

void ShopViewController::hasPressedUseIt(const std::string& groupId) { shouldUseItem(groupId, true); }

void ShopViewController::pressedShowShop(const std::string& groupId) {
  shouldUseItem(groupId, true);
  platform::NotificationCenter& center =
      announce_.center ? *announce_.center : platform::NotificationCenter::defaultCenter();
  center.post(BaseViewController::kPressedUseItOfShop, this);
  pendingAnimationToItem_ = groupId;
}

void ShopViewController::hasFinishedAnimation() {
  isDoingAnimation_ = false;
  // A queued group that shows nothing (its bike owned meanwhile) must not hold back the groups
  // behind it: they would wait for an announcement that may never come, and their bikes with them.
  while (!isDoingAnimation_ && !pendingAnimationList_.empty()) {
    const std::string next = pendingAnimationList_.front();
    pendingAnimationList_.pop_front();
    announceCompletedGroup(next);
  }
}

}  // namespace velkor
