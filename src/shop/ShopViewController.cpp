#include "shop/ShopViewController.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "raceflow/Achievement.hpp"
#include "raceflow/AchievementGroup.hpp"
#include "raceflow/AchievementsManager.hpp"
#include "raceflow/NewBikeAnimationViewController.hpp"
#include "shell/BaseViewController.hpp"
#include "shop/AchievementGroupBike.hpp"

namespace velkor {

void ShopViewController::setInUse(int bikeType, bool inUse) {
  if (bikeType >= 0 && bikeType < kTipos) inUse_[static_cast<std::size_t>(bikeType)] = inUse;
}

void ShopViewController::setOwned(int bikeType, bool owned) {
  if (bikeType >= 0 && bikeType < kTipos) owned_[static_cast<std::size_t>(bikeType)] = owned;
}

void ShopViewController::reset() {
  saved_.clear();
  owned_.reset();
}

AchievementsManager& ShopViewController::achievements() const {
  return announce_.achievements ? *announce_.achievements : AchievementsManager::sharedAchievementsManager();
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
  auto screen = std::make_shared<NewBikeAnimationViewController>();
  screen->setWindow(announce_.window);
  screen->setAchievementsManager(announce_.achievements);
  isDoingAnimation_ = true;
  screen->showNewBike(std::move(image), title, identifier, this);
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
