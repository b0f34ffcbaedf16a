/*
 * Turns completed achievement groups into owned bikes and shows their announcements one after
 * another. A completed group is announced at once or, while isDoingAnimation_ is set, queued by id
 * in pendingAnimationList_; the announcer's call to hasFinishedAnimation then works through the
 * queue. A queued bike is granted when its turn comes, not when its group completes, while the
 * cloud hears of it immediately.
 */
#include "shop/ShopViewController.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "screenbase/BaseViewController.hpp"
#include "shop/AchievementGroupBike.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"
#include "social/VelkorCloud.hpp"

namespace velkor {

ShopViewController::ShopViewController() : BaseViewController("ShopViewController") { registerShopInterfaceClasses(); }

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
  // Reported at once, also for a group that waits its turn: a reinstall gets the bike back.
  if (const AchievementGroupBike* bike = AchievementGroupBike::forGroup(id); bike && wiring_.c.cloud) {
    // This report checks neither ownership nor the holiday window, unlike the grant in
    // announceCompletedGroup.
    wiring_.c.cloud->earnedItem(bike->cloudItem, "bikes");
    wiring_.c.cloud->sync();
  }
  update(false);
}

bool ShopViewController::holidayWindowShowsCard(int bikeType) const {
  return isSpecialTimeLimitedBikeAvailable(bikeType);
}

void ShopViewController::announceCompletedGroup(const std::string& groupId) {
  const AchievementGroupBike* bike = AchievementGroupBike::forGroup(groupId);
  if (!bike) return;
  // Holiday bikes are given only while their cards are on sale.
  if (!isOwned(bike->bikeType) && (!bike->holiday || holidayWindowShowsCard(bike->bikeType))) {
    // An empty analytics name falls back to the catalogue's name for the bike type.
    bikeUnlocked(*bike->analyticsName ? bike->analyticsName : BikeCatalogue::getBikeName(bike->bikeType),
                 bike->holiday ? 1 : 0);
    // Ownership is set apart from the announcement, so the bike is granted even when no announcer
    // is there to show it.
    if (bike->setsOwnedFlag) setOwned(bike->bikeType, true);
    callBikeUnlockAnimation(platform::ui::Image::named(bike->image),
                            platform::LocalizedStrings::shared().text(bike->titleKey), groupId);
    if (*bike->completedEvent) generalEvent(bike->completedEvent);
  }
  // Outside the grant's condition on purpose of counting: an owned bike or a closed holiday window
  // still adds to the pending unlock achievements.
  if (*bike->unlockCountId) {
    for (const auto& a : achievements().getPendingAchievement(bike->unlockCountId)) a->addNumber();
  }
}

void ShopViewController::callBikeUnlockAnimation(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                                                 const std::string& identifier) {
  // Returning before the flag is set matters: with no announcer nothing would call
  // hasFinishedAnimation, and later groups would queue for good.
  if (!announce_.announcer) return;
  // Set before the announcer runs, so that if it finishes within the call, the flag it clears
  // stays cleared.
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
  // Cleared first, or the loop below would not start. With A, B and C queued and A already owned,
  // A shows nothing, B sets the flag again and C waits for the next call.
  isDoingAnimation_ = false;
  // A queued group that shows nothing (its bike owned meanwhile) must not hold back the groups
  // behind it: they would wait for an announcement that may never come, and their bikes with them.
  while (!isDoingAnimation_ && !pendingAnimationList_.empty()) {
    // Copied, not referenced, because pop_front destroys the string.
    const std::string next = pendingAnimationList_.front();
    pendingAnimationList_.pop_front();
    announceCompletedGroup(next);
  }
}

}  // namespace velkor
