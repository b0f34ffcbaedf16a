#include "shop/ShopViewController.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/Records.hpp"
#include "shell/base/BaseViewController.hpp"
#include "shop/AchievementGroupBike.hpp"

namespace velkor {

namespace {

constexpr std::size_t kArrayEntries = 43;
constexpr std::size_t kCountersRead = 11;
enum Entry : std::size_t { kNoAds = 3, kRetries = 4, kBonusStars = 5, kSpent = 9, kLevelsPlayed = 10, kPrices = 33 };

platform::PlistValue placeholder(std::size_t entry) {
  switch (entry) {
    case kRetries:
    case kBonusStars:
    case kSpent:
    case kLevelsPlayed: return platform::PlistValue(0);
    case kPrices: return platform::PlistValue(platform::PlistValue::Dictionary{});
    default: return platform::PlistValue(false);
  }
}

}  // namespace

void ShopViewController::setInUse(int bikeType, bool inUse) {
  if (bikeType >= 0 && bikeType < kBikeTypeSlots) inUse_[static_cast<std::size_t>(bikeType)] = inUse;
}

void ShopViewController::setOwned(int bikeType, bool owned) {
  if (bikeType >= 0 && bikeType < kBikeTypeSlots) owned_[static_cast<std::size_t>(bikeType)] = owned;
}

std::vector<int> ShopViewController::ownedBikes() const {
  std::vector<int> bikes;
  for (int t = 0; t < kBikeTypeSlots; ++t) {
    if (isOwned(t)) bikes.push_back(t);
  }
  return bikes;
}

platform::PlistValue::Array ShopViewController::toArray() const {
  platform::PlistValue::Array a = saved_;
  for (std::size_t i = a.size(); i < kArrayEntries; ++i) a.push_back(placeholder(i));
  a[kNoAds] = comprouNoAds_;
  a[kRetries] = estoqueDeRetry_;
  a[kBonusStars] = estrelasBonus_;
  a[kSpent] = gasto_;
  a[kLevelsPlayed] = levelsPlayed_;
  return a;
}

void ShopViewController::inicia(const platform::PlistValue::Array& array, int versaoDoArquivo) {
  saved_ = array;
  // An array too short for its counters changes no field.
  if (array.size() < kCountersRead) return;
  comprouNoAds_ = array[kNoAds].boolValue();
  // A counter that is not a number in its range keeps its value, as a missing one does.
  auto count = [&array](std::size_t entry, int& field) {
    if (const auto v = array[entry].integerIn(0, Records::kMaxCount)) field = static_cast<int>(*v);
  };
  count(kRetries, estoqueDeRetry_);
  count(kBonusStars, estrelasBonus_);
  count(kSpent, gasto_);
  count(kLevelsPlayed, levelsPlayed_);
  if (versaoDoArquivo < 18 && estoqueDeRetry_ == 0) estoqueDeRetry_ = 3;
}

void ShopViewController::reset() { estoqueDeRetry_ = 3; }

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
}

void ShopViewController::announceCompletedGroup(const std::string& groupId) {
  const AchievementGroupBike* bike = AchievementGroupBike::forGroup(groupId);
  if (!bike) return;
  // Holiday bikes wait for their availability windows, which the shop does not keep yet.
  if (!bike->holiday && !isOwned(bike->bikeType)) {
    if (bike->setsOwnedFlag) setOwned(bike->bikeType, true);
    callBikeUnlockAnimation(platform::ui::Image::named(bike->image),
                            platform::LocalizedStrings::shared().text(bike->titleKey), groupId);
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

void ShopViewController::shouldUseItem(const std::string& groupId, bool use) {
  inUse_.reset();
  if (const AchievementGroupBike* bike = AchievementGroupBike::forGroup(groupId); bike && bike->bikeType != 72) {
    setInUse(bike->bikeType, use);
  }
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
